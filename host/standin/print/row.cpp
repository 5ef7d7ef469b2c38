/*
 * Lays out texts side by side and draws them later at a place the caller chooses. The constructor
 * resolves each text, wraps or shrinks it into a cell, and raises the row's height to that of the
 * tallest cell. Drawing only reads these results, so the height is final before the first frame or
 * line is placed. Lengths are in millimetres; only the font size in the template is in points.
 */
#include "host/standin/print/row.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "host/standin/print/print_failure.h"
#include "host/standin/print/win_ansi.h"

namespace tavo::standin {
namespace {

// In points, as a template writes it; `fontOf` makes 3.175 mm of it.
constexpr double defaultFontSize = 9;

// As multiples of the font size.
constexpr double lineHeight = 1.25;
constexpr double baselineDepth = 0.96;

/// Between a text and its frame or the rule beneath it.
constexpr double horizontalPadding = 1;
constexpr double verticalPadding = 0.6;

/// An attendant sets this to overrule the space before a row.
constexpr std::string_view spaceBeforeVariable = "haru.platzDavor";

Color colorOf(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    if (name == "ROT") {
        return {0.8F, 0, 0};
    }
    if (name == "GRAU90") {
        return {0.9F, 0.9F, 0.9F};
    }
    throw TemplateError("unknown colour '" + std::string(name) + "'");
}

/// A hyphen before a digit may be a minus sign, and stays with its number.
bool mayBreakBefore(std::string_view text, std::size_t i) {
    // "Nord-Ost" may break before the "O", but "A-5" stays whole.
    const bool digit = text[i] >= '0' && text[i] <= '9';
    return text[i] == ' ' || (i > 0 && text[i - 1] == '-' && !digit);
}

/// The length of the first line: up to a blank or behind a hyphen if possible, else as much as fits, and never 0.
std::size_t firstLineLength(std::string_view text, double width, const Font& font, const PdfDocument& pdf) {
    // 0 stands for no break found yet.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Noted before the width is taken off, so a blank that no longer fits still ends the line
        // in front of it.
        if (mayBreakBefore(text, i)) {
            lastBreak = i;
        }
        // The text is WinAnsi, so one byte is one character. `width` is the room still left on the
        // line.
        width -= pdf.widthOf(text.substr(i, 1), font);
        // The first character is accepted even when it is too wide; otherwise `wrap` would never
        // move on.
        if (width < 0 && i > 0) {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return text.size();
}

std::vector<std::string> wrap(std::string_view text, double width, const Font& font, const PdfDocument& pdf) {
    std::vector<std::string> lines;
    // Blanks at the start of each line are skipped, so a break at a blank does not indent the next
    // line. A text with anything but blanks yields at least one line, which `addCell` relies on
    // when it takes the front.
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t length = firstLineLength(text.substr(start), width, font, pdf);
        lines.emplace_back(text.substr(start, length));
        start = text.find_first_not_of(' ', start + length);
    }
    return lines;
}

}  // namespace

// 9 points become 9 * 25.4 / 72 = 3.175 mm.
Font fontOf(const TemplateElement& text) {
    return {text.number("fontgroesse", defaultFontSize) * millimetresPerPoint, text.flag("fett"),
            colorOf(text.text("farbe"))};
}

Alignment alignmentOf(const TemplateElement& text) {
    const struct {
        std::string_view name;
        Alignment alignment;
    } alignments[] = {
        {"", {0, false}},         {"links", {0, false}},          {"zentriert", {0.5, false}}, {"rechts", {1, false}},
        {"LINKSOBEN", {0, true}}, {"ZENTRIERTOBEN", {0.5, true}}, {"RECHTSOBEN", {1, true}},
    };
    const std::string_view name = text.text("ausrichtung");
    for (const auto& [known, alignment] : alignments) {
        if (name == known) {
            return alignment;
        }
    }
    throw TemplateError("unknown alignment '" + std::string(name) + "'");
}

double baselineDepthOf(const Font& font) {
    return baselineDepth * font.size;
}

Row::Row(const TemplateElement& element, double width, const PrintTemplate& printTemplate,
         const print2::FormatStateVariables& variables, const PdfDocument& pdf)
    : spaceBefore_(element.number("platzDavor")),
      spaceAfter_(element.number("platzDanach")),
      underlined_(element.flag("unterstrichen")) {
    // The variable wins over "platzDavor" even when the element sets it. A value that is no
    // number, an empty one included, throws.
    if (const auto space = variables.getStringVariable(spaceBeforeVariable)) {
        spaceBefore_ = parseNumber(*space);
    }
    const auto add = [&](const TemplateElement& text, double indent) {
        if (printTemplate.kindOf(text) != LayoutKind::Text) {
            throw TemplateError('<' + text.name + "> stands where a text is expected");
        }
        addCell(text, indent + text.number("xpos"), width, toWinAnsi(printTemplate.textOf(text, variables)), pdf);
    };
    // A text on its own becomes the only cell. Its "xpos" is added within `add`, so the indent
    // here is 0.
    if (printTemplate.kindOf(element) != LayoutKind::Row) {
        add(element, 0);
        return;
    }
    for (const TemplateElement& text : element.children) {
        // Offsets add up: a row at 10 with a text at 25 puts the cell at 35, wherever the cell
        // before it ends.
        add(text, element.number("xpos"));
    }
}

void Row::addCell(const TemplateElement& element, double x, double rowWidth, const std::string& text,
                  const PdfDocument& pdf) {
    // A blank text leaves no cell, frame or height, and its width, colour and alignment are not
    // looked at.
    if (text.find_first_not_of(' ') == std::string::npos) {
        return;
    }
    // Without "breite", a text at 120 in a row of 180 gets the remaining 60. A frame then leaves
    // 58 of it for the text.
    Cell cell{x, element.number("breite", rowWidth - x), element.flag("rahmen"), alignmentOf(element), fontOf(element)};
    const double room = cell.width - (cell.framed ? 2 * horizontalPadding : 0);
    // A text is set smaller until it fits, and in no room it would vanish.
    if (room <= 0) {
        throw TemplateError('<' + element.name + "> leaves no room for its text");
    }
    cell.lines = element.flag("textumbruch") ? wrap(text, room, cell.font, pdf) : std::vector{text};

    // Measured before the font shrinks, so a shrunken text keeps the height of its full size. Two
    // framed lines of 9 points need 2 * 1.25 * 3.175 + 2 * 0.6 = 9.1375 mm.
    height_ = std::max(height_, cell.lines.size() * lineHeight * cell.font.size + 2 * verticalPaddingOf(cell));

    // An unwrapped text has just this one line. If it needs 80 mm where there are 58, the font
    // size is multiplied by 0.725.
    if (const double needed = pdf.widthOf(cell.lines.front(), cell.font); needed > room) {
        cell.font.size *= room / needed;
    }
    cells_.push_back(std::move(cell));
}

void Row::draw(PdfDocument& pdf, Point topLeft) const {
    // The rule runs from the left edge of the first cell to the right edge of the last, in
    // template order. The check for an empty row guards `front` and `back`.
    if (underlined_ && !empty()) {
        const double start = cells_.front().x;
        pdf.drawRule({topLeft.x + start, topLeft.y + height_}, cells_.back().x + cells_.back().width - start);
    }
    for (const Cell& cell : cells_) {
        drawCell(cell, pdf, {topLeft.x + cell.x, topLeft.y});
    }
}

void Row::drawCell(const Cell& cell, PdfDocument& pdf, Point topLeft) const {
    if (cell.framed) {
        // The frame takes the height of the row, not of its text, so frames side by side end
        // level.
        pdf.drawFrame(topLeft, cell.width, height_);
    }
    const double padding = cell.framed ? horizontalPadding : 0;
    // Based on the font size after shrinking, so a smaller text is centred by the height it really
    // has.
    const double step = lineHeight * cell.font.size;
    const double spareHeight = height_ - cell.lines.size() * step;
    const double above = cell.alignment.top ? verticalPaddingOf(cell) : spareHeight / 2;
    double baseline = topLeft.y + above + baselineDepthOf(cell.font);
    for (const std::string& line : cell.lines) {
        // In a framed cell of 60 mm, a line of 38 leaves 20 spare: centred, it moves 10 to the
        // right, and aligned right, 20. Each line is aligned by itself.
        const double spare = cell.width - 2 * padding - pdf.widthOf(line, cell.font);
        pdf.drawText(line, cell.font, {topLeft.x + padding + cell.alignment.horizontal * spare, baseline});
        baseline += step;
    }
}

double Row::verticalPaddingOf(const Cell& cell) const {
    // The rule lies under the whole row, so underlining pads unframed cells too.
    return cell.framed || underlined_ ? verticalPadding : 0;
}

}  // namespace tavo::standin
