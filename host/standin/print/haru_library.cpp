/*
 * Loads libharu at run time and fills a table with the addresses of its functions. The table is
 * complete or not there at all: the first function that is missing ends the load with a
 * `DrawingError`.
 */
#include "host/standin/print/haru_library.h"

#include <string>

#include <dlfcn.h>

#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

// Reading the error also clears it, so this has to be called directly after the loader call that
// failed, and once.
std::string lastLoaderError() {
    const char* error = ::dlerror();
    return error != nullptr ? error : "no reason given";
}

// The type of the table's field determines the cast, so the pointer has the signature that the
// library's header declares.
template <typename Function>
void find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr) {
        throw DrawingError("libharu lacks " + std::string(name) + ": " + lastLoaderError());
    }
}

HaruLibrary load() {
    // RTLD_NOW resolves the library's own references here, so a missing one is reported now and
    // not in the middle of a drawing. RTLD_LOCAL keeps its symbols out of the resolution of
    // libraries loaded later.
    void* library = ::dlopen(KIWO_HARU_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw DrawingError("cannot load libharu: " + lastLoaderError());
    }
    HaruLibrary haru{};
    try {
        find(library, "HPDF_New", haru.HPDF_New);
        find(library, "HPDF_Free", haru.HPDF_Free);
        find(library, "HPDF_GetFont", haru.HPDF_GetFont);
        find(library, "HPDF_SetCompressionMode", haru.HPDF_SetCompressionMode);
        find(library, "HPDF_Font_TextWidth", haru.HPDF_Font_TextWidth);
        find(library, "HPDF_AddPage", haru.HPDF_AddPage);
        find(library, "HPDF_Page_SetSize", haru.HPDF_Page_SetSize);
        find(library, "HPDF_Page_SetLineWidth", haru.HPDF_Page_SetLineWidth);
        find(library, "HPDF_Page_BeginText", haru.HPDF_Page_BeginText);
        find(library, "HPDF_Page_SetFontAndSize", haru.HPDF_Page_SetFontAndSize);
        find(library, "HPDF_Page_SetRGBFill", haru.HPDF_Page_SetRGBFill);
        find(library, "HPDF_Page_SetTextMatrix", haru.HPDF_Page_SetTextMatrix);
        find(library, "HPDF_Page_ShowText", haru.HPDF_Page_ShowText);
        find(library, "HPDF_Page_EndText", haru.HPDF_Page_EndText);
        find(library, "HPDF_Page_SetGrayStroke", haru.HPDF_Page_SetGrayStroke);
        find(library, "HPDF_Page_Rectangle", haru.HPDF_Page_Rectangle);
        find(library, "HPDF_Page_MoveTo", haru.HPDF_Page_MoveTo);
        find(library, "HPDF_Page_LineTo", haru.HPDF_Page_LineTo);
        find(library, "HPDF_Page_Stroke", haru.HPDF_Page_Stroke);
        find(library, "HPDF_SaveToStream", haru.HPDF_SaveToStream);
        find(library, "HPDF_GetStreamSize", haru.HPDF_GetStreamSize);
        find(library, "HPDF_ReadFromStream", haru.HPDF_ReadFromStream);
    } catch (...) {
        ::dlclose(library);
        // The message already holds a copy of the loader's text, so closing the library first does
        // not affect it.
        throw;
    }
    // The handle is deliberately not closed on success, since the pointers are valid just as long
    // as the library stays loaded.
    return haru;
}

}  // namespace

const HaruLibrary& haruLibrary() {
    static const HaruLibrary haru = load();
    return haru;
}

}  // namespace tavo::standin
