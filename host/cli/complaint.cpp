/*
 * Prints a complaint as one line; only the message is filtered, so the closing newline survives.
 */
#include "host/cli/complaint.h"

#include <ostream>
#include <string>

#include "host/standin/plain_text.h"

namespace tavo::cli {

void writeComplaint(std::ostream& out, std::string_view message) {
    out << "kiwo-host: " << standin::withoutControlCharacters(std::string(message)) << '\n';
}

}  // namespace tavo::cli
