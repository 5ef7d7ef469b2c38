#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavo::standin {

/// Millimetres from the top left corner of the page.
struct Point {
    double x = 0;
    double y = 0;
};

struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
};

/// A cut of Helvetica.
struct Font {
    /// In millimetres, like every length here.
    double size = 0;
    bool bold = false;
    Color color{};
};

inline constexpr double millimetresPerPoint = 25.4 / 72;

/// A PDF of A4 pages, built in memory. Its texts are WinAnsi. Everything is drawn on the page added last.
class PdfDocument {
public:
    static constexpr double pageWidth = 210;
    static constexpr double pageHeight = 297;
    /// In points, the largest size that libharu sets. A line of it is 264 mm high, and fits on the page.
    static constexpr double largestFontSize = 600;

    PdfDocument();
    ~PdfDocument();

    double widthOf(std::string_view text, const Font& font) const;

    void addPage();

    /// `start` lies on the baseline, which is turned anticlockwise by `angle`, in radians.
    void drawText(const std::string& text, const Font& font, Point start, double angle = 0);
    void drawFrame(Point topLeft, double width, double height);
    void drawRule(Point start, double length);

    /// The bytes of the file. Throws a `DrawingError` when this or any earlier step has failed.
    std::string finish();

private:
    struct Haru;

    std::unique_ptr<Haru> haru_;
};

}  // namespace tavo::standin
