#pragma once

#include <string>
#include <string_view>

namespace tavo::standin {

/// A UTF-8 text in the encoding of the PDF's fonts, which holds all of Latin-1 and Latin-9. A tab or line break becomes
/// a blank; any other character that it lacks, and any invalid sequence, becomes "?".
std::string toWinAnsi(std::string_view utf8);

}  // namespace tavo::standin
