#pragma once

#include <hpdf.h>

namespace tavo::standin {

/// The functions of libharu that the documents draw with. The library is loaded when the first document is made, not
/// with the program, so that a run which prints nothing neither loads it nor libpng, which it brings along.
struct HaruLibrary {
    decltype(&::HPDF_New) HPDF_New;
    decltype(&::HPDF_Free) HPDF_Free;
    decltype(&::HPDF_GetFont) HPDF_GetFont;
    decltype(&::HPDF_SetCompressionMode) HPDF_SetCompressionMode;
    decltype(&::HPDF_Font_TextWidth) HPDF_Font_TextWidth;
    decltype(&::HPDF_AddPage) HPDF_AddPage;
    decltype(&::HPDF_Page_SetSize) HPDF_Page_SetSize;
    decltype(&::HPDF_Page_SetLineWidth) HPDF_Page_SetLineWidth;
    decltype(&::HPDF_Page_BeginText) HPDF_Page_BeginText;
    decltype(&::HPDF_Page_SetFontAndSize) HPDF_Page_SetFontAndSize;
    decltype(&::HPDF_Page_SetRGBFill) HPDF_Page_SetRGBFill;
    decltype(&::HPDF_Page_SetTextMatrix) HPDF_Page_SetTextMatrix;
    decltype(&::HPDF_Page_ShowText) HPDF_Page_ShowText;
    decltype(&::HPDF_Page_EndText) HPDF_Page_EndText;
    decltype(&::HPDF_Page_SetGrayStroke) HPDF_Page_SetGrayStroke;
    decltype(&::HPDF_Page_Rectangle) HPDF_Page_Rectangle;
    decltype(&::HPDF_Page_MoveTo) HPDF_Page_MoveTo;
    decltype(&::HPDF_Page_LineTo) HPDF_Page_LineTo;
    decltype(&::HPDF_Page_Stroke) HPDF_Page_Stroke;
    decltype(&::HPDF_SaveToStream) HPDF_SaveToStream;
    decltype(&::HPDF_GetStreamSize) HPDF_GetStreamSize;
    decltype(&::HPDF_ReadFromStream) HPDF_ReadFromStream;
};

/// Loads the library on the first call, from any thread, and keeps it for the life of the process. Throws a
/// `DrawingError` when it cannot be loaded or lacks a function; a later call tries again.
const HaruLibrary& haruLibrary();

}  // namespace tavo::standin
