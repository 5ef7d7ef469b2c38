/*
 * Sorts layout elements into repeated ones, the head of the first page and a flow of rows, and
 * draws them all at the end. Positions are in millimetres from the top left corner of the page.
 * `add` measures and places rows but draws nothing, because the number of pages, which the
 * repeated texts may mention, is known only in `finish`. The area must be set before the rows that
 * should use it, and the head before the rows that should give way to it.
 */
#include "host/standin/print/page_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "host/standin/print/print_failure.h"
#include "host/standin/print/win_ansi.h"

namespace tavo::standin {
namespace {

// With three pages, "2-" covers pages 2 and 3, "L" page 3 and "2" page 2. An empty range covers
// every page and is tested before the text is parsed as a number.
bool isInRange(std::string_view range, int page, int pageCount) {
    if (range == "leere") {
        return false;
    }
    if (range == "L") {
        return page == pageCount;
    }
    if (range.ends_with('-')) {
        return page >= parseNumber(range.substr(0, range.size() - 1));
    }
    return range.empty() || page == parseNumber(range);
}

}  // namespace

void PageLayout::add(const TemplateElement& element, const print2::FormatStateVariables& variables) {
    const LayoutKind kind = template_.kindOf(element);
    if (kind == LayoutKind::Area) {
        setArea(element);
    } else if (kind == LayoutKind::FreeText || (kind == LayoutKind::Rectangle && element.flag("istStatischeAusgabe"))) {
        // Only the address is kept, so the template has to stay alive until `finish` has run.
        repeated_.push_back(&element);
    } else if (kind == LayoutKind::Rectangle) {
        addToHead(element, variables);
    } else {
        // The row is as wide as the area is at this moment. A later area does not change it.
        addToFlow(Row(element, area_.right - area_.left, template_, variables, pdf_));
    }
}

std::string PageLayout::finish(const print2::FormatStateVariables& variables) {
    const int pageCount = static_cast<int>(pages_.size());
    // A scope on top of the caller's variables, so the page numbers can be set without touching
    // the caller's store.
    print2::FormatStateVariables pageVariables(&variables);
    pageVariables.setIntVariable("haru.seitengesamt", pageCount);
    for (int page = 1; page <= pageCount; ++page) {
        pageVariables.setIntVariable("haru.seitennummer", page);
        pdf_.addPage();
        // The repeated elements are drawn first because what is drawn later covers them. Since
        // `pages_` starts with one page, they appear even if no row was ever added.
        for (const TemplateElement* element : repeated_) {
            if (isInRange(element->text("druckbereich"), page, pageCount)) {
                drawRepeated(*element, pageVariables);
            }
        }
        drawRows(pages_[page - 1]);
    }
    return pdf_.finish();
}

void PageLayout::setArea(const TemplateElement& element) {
    area_ = {.left = element.number("randLinks"),
             .right = PdfDocument::pageWidth - element.number("randRechts"),
             .top = element.number("randOben"),
             .bottom = PdfDocument::pageHeight - element.number("randUnten")};
    if (area_.left >= area_.right || area_.top >= area_.bottom) {
        throw TemplateError('<' + element.name + "> leaves no room between its margins");
    }
}

void PageLayout::addToHead(const TemplateElement& rectangle, const print2::FormatStateVariables& variables) {
    const double left = rectangle.number("xpos");
    const double right = left + rectangle.number("breite", PdfDocument::pageWidth - left);
    // If "ypos" is 20 and an overlapping rectangle before it ends at 35, this one starts at 35.
    // With "druckAbsolut" it stays at 20, and so it does when the earlier rectangle lies beside
    // it.
    const double top = std::max(rectangle.number("ypos"), rectangle.flag("druckAbsolut") ? 0 : headBottom(left, right));
    const double bottom = stack(rectangle, top, variables, pages_.front());
    if (bottom > PdfDocument::pageHeight) {
        throw DrawingError("the head is longer than the page");
    }
    head_.push_back({left, right, bottom});
}

void PageLayout::addToFlow(Row row) {
    if (row.empty()) {
        return;
    }
    // A row that passes this check fits on a fresh page, so the page break below is needed at most
    // once per row.
    if (row.height() > area_.bottom - area_.top) {
        throw DrawingError("a row is taller than the page");
    }
    const double below = pages_.size() == 1 ? headBottom(area_.left, area_.right) : 0;
    double top = std::max({area_.top, below, flowBottom_}) + row.spaceBefore();
    if (top + row.height() > area_.bottom) {
        pages_.emplace_back();
        // The space before a row is dropped at the top of a new page. In an area from 30 to 100,
        // with the flow at 90, a row of height 10 with 2 before it would end at 102, so it moves
        // to the next page and starts at 30.
        top = area_.top;
    }
    // Has to come before the move, which takes the row's contents away.
    flowBottom_ = top + row.height() + row.spaceAfter();
    pages_.back().push_back({std::move(row), {area_.left, top}});
}

double PageLayout::headBottom(double left, double right) const {
    double bottom = 0;
    for (const Edge& edge : head_) {
        // Rectangles that merely touch do not overlap: one from 20 to 100 leaves one from 100 to
        // 180 where it is.
        if (edge.left < right && left < edge.right) {
            bottom = std::max(bottom, edge.bottom);
        }
    }
    return bottom;
}

double PageLayout::stack(const TemplateElement& rectangle, double top, const print2::FormatStateVariables& variables,
                         Page& page) const {
    const double left = rectangle.number("xpos");
    const double width = rectangle.number("breite", PdfDocument::pageWidth - left);
    for (const TemplateElement& element : rectangle.children) {
        // An empty row is skipped together with the space around it. Otherwise, from a top of 50,
        // a row of height 5 with 2 before and 1 after is placed at 52, and the next begins at 58.
        if (Row row(element, width, template_, variables, pdf_); !row.empty()) {
            const Point topLeft{left, top + row.spaceBefore()};
            top = topLeft.y + row.height() + row.spaceAfter();
            page.push_back({std::move(row), topLeft});
        }
    }
    return top;
}

void PageLayout::drawRepeated(const TemplateElement& element, const print2::FormatStateVariables& variables) {
    if (template_.kindOf(element) == LayoutKind::FreeText) {
        drawFreeText(element, variables);
        return;
    }
    // The rows are built anew for each page, since their texts may contain the page number. They
    // start at "ypos" and ignore the head.
    Page rows;
    stack(element, element.number("ypos"), variables, rows);
    drawRows(rows);
}

void PageLayout::drawFreeText(const TemplateElement& element, const print2::FormatStateVariables& variables) {
    const std::string text = toWinAnsi(template_.textOf(element, variables));
    if (text.empty()) {
        return;
    }
    const Font font = fontOf(element);
    const double angle = element.number("winkel") * std::numbers::pi / 180;
    const Alignment alignment = alignmentOf(element);
    // The part of the text's width that lies before its point: at 0.5 the text is centred on it.
    const double lead = alignment.horizontal * pdf_.widthOf(text, font);
    // Aligned to the top, the text hangs from its point: the baseline moves down at right angles to the text.
    const double drop = alignment.top ? baselineDepthOf(font) : 0;
    // Positions count downwards while the angle turns anticlockwise, hence the signs. At 90
    // degrees with a lead of 10 and no drop, the text starts 10 below its point and runs upwards
    // through it.
    const Point start{element.number("xpos") - lead * std::cos(angle) + drop * std::sin(angle),
                      element.number("ypos") + lead * std::sin(angle) + drop * std::cos(angle)};
    pdf_.drawText(text, font, start, angle);
}

void PageLayout::drawRows(const Page& page) {
    for (const PlacedRow& placed : page) {
        placed.row.draw(pdf_, placed.topLeft);
    }
}

}  // namespace tavo::standin
