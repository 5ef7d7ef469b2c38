#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "host/cli/commands.h"
#include "host/cli/options.h"

namespace tavo::cli {
namespace {

ExitStatus complain(std::string_view message, ExitStatus status) {
    std::cerr << "kiwo-host: " << message << '\n';
    return status;
}

ExitStatus run(int argc, const char* const* argv) {
    try {
        const auto parsed = parseCommandLine(argc, argv);
        const auto* options = std::get_if<Options>(&parsed);
        const ExitStatus status = options == nullptr ? std::get<ExitStatus>(parsed) : runCommand(*options);
        return std::cout.flush() ? status : complain("cannot write to standard output", ExitStatus::SystemFault);
    } catch (const std::bad_alloc&) {
        return complain("out of memory", ExitStatus::SystemFault);
    } catch (const std::runtime_error& error) {
        // Something that the options name, a file or a schema, cannot be used.
        return complain(error.what(), ExitStatus::WrongUsage);
    } catch (const std::exception& error) {
        return complain(error.what(), ExitStatus::SystemFault);
    }
}

}  // namespace
}  // namespace tavo::cli

int main(int argc, char* argv[]) {
    return static_cast<int>(tavo::cli::run(argc, argv));
}
