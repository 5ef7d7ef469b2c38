/*
 * Draws text, frames and rules on the pages of a PDF through libharu. Callers give millimetres
 * from the top left corner, and these are converted to points from the bottom left here. Errors
 * inside libharu do not interrupt the drawing: the first is kept and thrown by the constructor or
 * by `finish`. A page must have been added before anything is drawn, and drawing goes to the page
 * added last.
 */
#include "host/standin/print/pdf_document.h"

#include <cmath>
#include <type_traits>

#include "host/standin/print/haru_library.h"
#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

// If libharu's limit differs from the one that this class publishes, the build stops here.
static_assert(PdfDocument::largestFontSize == HPDF_MAX_FONTSIZE);

constexpr float lineWidth = 0.4F;
constexpr float frameGray = 0.2F;
constexpr float ruleGray = 0.7F;

float points(double millimetres) {
    return static_cast<float>(millimetres / millimetresPerPoint);
}

/// A PDF counts upwards from the bottom of the page.
float pointsFromBottom(double millimetresFromTop) {
    return points(PdfDocument::pageHeight - millimetresFromTop);
}

/// No exception may pass through the library. It ignores calls on what it failed to make, so the error can wait.
void keepFirstError(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* firstError) {
    // Later errors are mostly consequences of the first, so they must not overwrite it.
    if (auto& first = *static_cast<HPDF_STATUS*>(firstError); first == HPDF_OK) {
        first = error;
    }
}

}  // namespace

// The order of the members matters. The document is created with the address of `firstError`, and
// the fonts need the document. As members are destroyed in reverse, the document is freed while
// `firstError` still exists. Because libharu keeps that address, the object must not move, which
// its place on the heap ensures.
struct PdfDocument::Haru {
    struct Free {
        void operator()(HPDF_Doc document) const { haru->HPDF_Free(document); }

        const HaruLibrary* haru;
    };

    HPDF_Font cutOf(const Font& font) const { return font.bold ? bold : regular; }

    void throwIfFailed() const {
        if (firstError != HPDF_OK) {
            throw DrawingError("libharu reports error " + std::to_string(firstError));
        }
    }

    const HaruLibrary& haru = haruLibrary();
    HPDF_STATUS firstError = HPDF_OK;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, Free> document{haru.HPDF_New(keepFirstError, &firstError),
                                                                    Free{&haru}};
    HPDF_Font regular = haru.HPDF_GetFont(document.get(), "Helvetica", "WinAnsiEncoding");
    HPDF_Font bold = haru.HPDF_GetFont(document.get(), "Helvetica-Bold", "WinAnsiEncoding");
    HPDF_Page page = nullptr;
};

PdfDocument::PdfDocument() : haru_(std::make_unique<Haru>()) {
    haru_->throwIfFailed();
    haru_->haru.HPDF_SetCompressionMode(haru_->document.get(), HPDF_COMP_TEXT);
}

// Defined here because the `unique_ptr` can delete a `Haru` only where that type is complete.
PdfDocument::~PdfDocument() = default;

double PdfDocument::widthOf(std::string_view text, const Font& font) const {
    // libharu gives widths in thousandths of the font size. A text of 2500 units at a size of 4 mm
    // is 10 mm wide.
    constexpr double unitsPerEm = 1000;
    const auto* const bytes = reinterpret_cast<const HPDF_BYTE*>(text.data());
    return haru_->haru.HPDF_Font_TextWidth(haru_->cutOf(font), bytes, text.size()).width * font.size / unitsPerEm;
}

void PdfDocument::addPage() {
    const HaruLibrary& haru = haru_->haru;
    haru_->page = haru.HPDF_AddPage(haru_->document.get());
    haru.HPDF_Page_SetSize(haru_->page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    // Each page starts with its own graphics state, so the line width has to be set again.
    haru.HPDF_Page_SetLineWidth(haru_->page, lineWidth);
}

// `start` is on the baseline, and the angle is in radians. The bytes must be in WinAnsi, the
// encoding with which the fonts were created.
void PdfDocument::drawText(const std::string& text, const Font& font, Point start, double angle) {
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    const HaruLibrary& haru = haru_->haru;
    HPDF_Page page = haru_->page;
    haru.HPDF_Page_BeginText(page);
    haru.HPDF_Page_SetFontAndSize(page, haru_->cutOf(font), points(font.size));
    haru.HPDF_Page_SetRGBFill(page, font.color.red, font.color.green, font.color.blue);
    // The first four numbers turn the text anticlockwise about its start, and the last two are the
    // position of that start.
    haru.HPDF_Page_SetTextMatrix(page, cosine, sine, -sine, cosine, points(start.x), pointsFromBottom(start.y));
    haru.HPDF_Page_ShowText(page, text.c_str());
    haru.HPDF_Page_EndText(page);
}

void PdfDocument::drawFrame(Point topLeft, double width, double height) {
    const HaruLibrary& haru = haru_->haru;
    HPDF_Page page = haru_->page;
    // A rectangle is given by its lower left corner, so the height is added to the distance from
    // the top: a frame at 50 with a height of 10 has that corner 60 mm below the page's top edge.
    haru.HPDF_Page_SetGrayStroke(page, frameGray);
    haru.HPDF_Page_Rectangle(page, points(topLeft.x), pointsFromBottom(topLeft.y + height), points(width),
                             points(height));
    haru.HPDF_Page_Stroke(page);
}

void PdfDocument::drawRule(Point start, double length) {
    const HaruLibrary& haru = haru_->haru;
    HPDF_Page page = haru_->page;
    haru.HPDF_Page_SetGrayStroke(page, ruleGray);
    haru.HPDF_Page_MoveTo(page, points(start.x), pointsFromBottom(start.y));
    haru.HPDF_Page_LineTo(page, points(start.x + length), pointsFromBottom(start.y));
    haru.HPDF_Page_Stroke(page);
}

std::string PdfDocument::finish() {
    const HaruLibrary& haru = haru_->haru;
    HPDF_Doc document = haru_->document.get();
    // Writes the document into a stream in memory, whose size is known only afterwards and
    // determines the length of the buffer.
    haru.HPDF_SaveToStream(document);
    HPDF_UINT32 size = haru.HPDF_GetStreamSize(document);
    std::string bytes(size, '\0');
    haru.HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    // Checked after the last call, so that an error in any earlier drawing step or in saving leads
    // to an exception and not to a damaged document.
    haru_->throwIfFailed();
    return bytes;
}

}  // namespace tavo::standin
