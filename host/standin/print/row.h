#pragma once

#include <string>
#include <vector>

#include "host/api/print/format_state_variables.h"
#include "host/standin/print/pdf_document.h"
#include "host/standin/print/print_template.h"

namespace tavo::standin {

/// The font of a text element: "fontgroesse" (9 when absent), "fett" and "farbe". Throws a `TemplateError` for a
/// colour it does not know.
Font fontOf(const TemplateElement& text);

/// The part of a text that lies before the place to which "ausrichtung" aligns it: 0, one half or 1. Throws a
/// `TemplateError` for an alignment it does not know.
double alignmentOf(const TemplateElement& text);

/// Texts side by side, broken into lines and measured. Each is centred on the height of the tallest.
///
/// A text takes "breite", or the rest of the row, from its "xpos". With "textumbruch" it wraps there; without, it is
/// set smaller when it would not fit. With "rahmen" it stands in a frame.
class Row {
public:
    /// Sets a row element, or a text element as a row of its own, with the present values of the variables. Throws a
    /// `TemplateError` when a row holds anything but texts.
    Row(const TemplateElement& element, double width, const PrintTemplate& printTemplate,
        const print2::FormatStateVariables& variables, const PdfDocument& pdf);

    /// A row without any text takes no room, nor does the space around it.
    bool empty() const { return cells_.empty(); }

    double height() const { return height_; }
    double spaceBefore() const { return spaceBefore_; }
    double spaceAfter() const { return spaceAfter_; }

    void draw(PdfDocument& pdf, Point topLeft) const;

private:
    struct Cell {
        double x = 0;
        double width = 0;
        bool framed = false;
        double alignment = 0;
        Font font{};
        std::vector<std::string> lines{};
    };

    void addCell(const TemplateElement& element, double x, double rowWidth, const std::string& text,
                 const PdfDocument& pdf);
    void drawCell(const Cell& cell, PdfDocument& pdf, Point topLeft) const;

    std::vector<Cell> cells_;
    double height_ = 0;
    double spaceBefore_ = 0;
    double spaceAfter_ = 0;
    bool underlined_ = false;
};

}  // namespace tavo::standin
