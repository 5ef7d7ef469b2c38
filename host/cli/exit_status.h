#pragma once

namespace tavo::cli {

enum class ExitStatus {
    /// Also when there are hints.
    Success = 0,
    CheckErrors = 1,
    /// Also for a file that cannot be read.
    WrongUsage = 2,
    HardFailure = 3,
};

}  // namespace tavo::cli
