#pragma once

#include "host/cli/exit_status.h"
#include "host/cli/options.h"

namespace tavo::cli {

/// Loads the plug-in and runs the command. Throws std::runtime_error when something that the options name, a file or
/// a schema, cannot be used.
ExitStatus runCommand(const Options& options);

}  // namespace tavo::cli
