#pragma once

#include <iosfwd>
#include <string_view>

namespace tavo::cli {

/// Writes "kiwo-host: " and `message` as one line, with each control character of the message, as a path or an
/// argument may hold, replaced by a blank.
void writeComplaint(std::ostream& out, std::string_view message);

}  // namespace tavo::cli
