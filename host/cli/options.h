#pragma once

#include <string>
#include <variant>

#include "host/api/plugin_logger.h"
#include "host/cli/exit_status.h"
#include "host/standin/transfer_header.h"

namespace tavo::cli {

enum class Command {
    Check,
    Print,
    Info,
    Schema,
    Lists,
};

/// What the command line asks for. A text that was not given is empty.
struct Options {
    Command command = Command::Check;
    /// The command's FILE, NAME or FIELD.
    std::string argument;
    std::string pluginPath;
    plugin2::iface::LogLevel logLevel = plugin2::iface::LogLevel::Error;
    standin::HeaderValues header;
    std::string testDate;
    std::string definitionsPath;
    std::string templatePath;
    bool json = false;
};

/// The options; or, when the help or a complaint about the command line has been written instead, how to exit.
std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv);

}  // namespace tavo::cli
