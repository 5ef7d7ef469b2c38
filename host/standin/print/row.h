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

/// Where "ausrichtung" places a text in its box.
struct Alignment {
    /// The part of the text that lies before the place to which it is aligned: 0, one half or 1.
    double horizontal = 0;
    /// At the top of the box rather than in the middle of its height.
    bool top = false;
};

/// Throws a `TemplateError` for an alignment it does not know.
Alignment alignmentOf(const TemplateElement& text);

/// How far below the top of its line a text's baseline lies.
double baselineDepthOf(const Font& font);

/// Texts side by side, broken into lines and measured. Each is centred on the height of the tallest, or set at its
/// top when it is aligned to the top.
///
/// A text takes "breite", or the rest of the row, from its "xpos". With "textumbruch" it wraps there; without, it is
/// set smaller when it would not fit. With "rahmen" it stands in a frame.
class Row {
public:
    /// Sets a row element, or a text element as a row of its own, with the present values of the variables. Throws a
    /// `TemplateError` when a row holds anything but texts, or a text has no room in it.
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
        Alignment alignment{};
        Font font{};
        std::vector<std::string> lines{};
    };

    void addCell(const TemplateElement& element, double x, double rowWidth, const std::string& text,
                 const PdfDocument& pdf);
    void drawCell(const Cell& cell, PdfDocument& pdf, Point topLeft) const;
    /// Between the cell's text and the top or bottom of the row.
    double verticalPaddingOf(const Cell& cell) const;

    std::vector<Cell> cells_;
    double height_ = 0;
    double spaceBefore_ = 0;
    double spaceAfter_ = 0;
    bool underlined_ = false;
};

}  // namespace tavo::standin
