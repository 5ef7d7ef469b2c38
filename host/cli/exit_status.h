#pragma once

#include "host/api/result_code.h"

namespace tavo::cli {

/// Whose fault it was, so that a user learns whether to mend the input, the command line or nothing of theirs.
enum class ExitStatus {
    /// Also when there are hints.
    Success = 0,
    /// The declaration has errors or cannot be read, or what was asked for does not exist: mend the input.
    Refused = 1,
    /// The command line asks for something impossible, or names a file that cannot be read: mend the options.
    WrongUsage = 2,
    /// The plug-in or the host failed: an internal error, an exception, no memory.
    SystemFault = 3,
};

/// What else than the plug-in's answer can end a command.
enum class Situation {
    /// The command line's own parser or one of its checks refused it.
    CommandLineMistake,
    /// A file, a plug-in or a schema that the options name cannot be read or used; a file too large for memory.
    UnusableFile,
    NoMemory,
    /// Any other exception.
    Exception,
    StandardOutputLost,
};

/// The status of a command that ended with `code`. A code that no row of the table names is a fault of the system.
ExitStatus exitStatusOf(plugin2::iface::ResultCode code);
ExitStatus exitStatusOf(Situation situation);

}  // namespace tavo::cli
