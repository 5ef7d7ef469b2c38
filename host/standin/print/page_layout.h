#pragma once

#include <string>
#include <vector>

#include "host/api/print/format_state_variables.h"
#include "host/standin/print/pdf_document.h"
#include "host/standin/print/print_template.h"
#include "host/standin/print/row.h"

namespace tavo::standin {

/// Collects layout elements and makes pages of them. An element goes to one of three places:
/// - A free text, and a rectangle with "istStatischeAusgabe", is repeated beneath all else on the pages of its
///   "druckbereich": "2", "2-", "L" for the last, or "leere" for those left blank. It may refer to the number of the
///   page and of all pages. A free text stands on its point, or hangs from it when it is aligned to the top.
/// - Any other rectangle belongs to the head of the first page. It gives way downwards to those before it, unless it
///   has "druckAbsolut".
/// - A row flows through the data-run area, from below the head. Pages are one-sided: none is shifted or left blank.
class PageLayout {
public:
    explicit PageLayout(const PrintTemplate& printTemplate) : template_(printTemplate) {}

    /// Throws a `DrawingError` when the head grows longer than the page or a row is taller than the page, and a
    /// `TemplateError` for what is amiss with the element.
    void add(const TemplateElement& element, const print2::FormatStateVariables& variables);

    /// Draws the pages and answers the PDF. The repeated elements take their texts from `variables`.
    std::string finish(const print2::FormatStateVariables& variables);

private:
    struct PlacedRow {
        Row row;
        Point topLeft;
    };
    using Page = std::vector<PlacedRow>;

    /// Where a rectangle of the head ends.
    struct Edge {
        double left;
        double right;
        double bottom;
    };

    struct Area {
        double left = 0;
        double right = PdfDocument::pageWidth;
        double top = 0;
        double bottom = PdfDocument::pageHeight;
    };

    void setArea(const TemplateElement& element);
    void addToHead(const TemplateElement& rectangle, const print2::FormatStateVariables& variables);
    void addToFlow(Row row);

    /// The lowest edge of the head between `left` and `right`.
    double headBottom(double left, double right) const;

    /// Appends the rows of a rectangle that begins at `top` to `page`, and answers where it ends.
    double stack(const TemplateElement& rectangle, double top, const print2::FormatStateVariables& variables,
                 Page& page) const;

    void drawRepeated(const TemplateElement& element, const print2::FormatStateVariables& variables);
    void drawFreeText(const TemplateElement& element, const print2::FormatStateVariables& variables);
    void drawRows(const Page& page);

    const PrintTemplate& template_;
    PdfDocument pdf_;
    Area area_;
    std::vector<const TemplateElement*> repeated_;
    std::vector<Edge> head_;
    std::vector<Page> pages_ = std::vector<Page>(1);
    /// Where the flow has got to on the last page.
    double flowBottom_ = 0;
};

}  // namespace tavo::standin
