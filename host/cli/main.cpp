/*
 * Turns a command line into the process's exit status: parse, run the command, flush standard
 * output, and map an escaping standard exception to a status. Complaints go to standard error,
 * apart from the command's output.
 */
#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "host/cli/commands.h"
#include "host/cli/complaint.h"
#include "host/cli/options.h"

namespace tavo::cli {
namespace {

ExitStatus complain(std::string_view message, Situation situation) {
    writeComplaint(std::cerr, message);
    return exitStatusOf(situation);
}

ExitStatus run(int argc, const char* const* argv) {
    try {
        const auto parsed = parseCommandLine(argc, argv);
        const auto* options = std::get_if<Options>(&parsed);
        const ExitStatus status = options == nullptr ? std::get<ExitStatus>(parsed) : runCommand(*options);
        // Buffered output may fail only at the flush; a command that succeeded then still ends
        // with SystemFault.
        return std::cout.flush() ? status : complain("cannot write to standard output", Situation::StandardOutputLost);
    } catch (const std::bad_alloc&) {
        return complain("out of memory", Situation::NoMemory);
    } catch (const std::runtime_error& error) {
        // Must precede the handler for std::exception, its base class, which would otherwise take
        // unusable files too.
        return complain(error.what(), Situation::UnusableFile);
    } catch (const std::exception& error) {
        return complain(error.what(), Situation::Exception);
    }
}

}  // namespace
}  // namespace tavo::cli

int main(int argc, char* argv[]) {
    return static_cast<int>(tavo::cli::run(argc, argv));
}
