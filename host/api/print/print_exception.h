#pragma once

#include <stdexcept>
#include <string>

namespace tavo::print2 {

/// Ends the print of a block. The engine catches it and answers with a result code.
class PrintException : public std::runtime_error {
public:
    /// `sourceFile` is a string literal.
    PrintException(const std::string& message, const char* sourceFile, int line)
        : std::runtime_error(message), sourceFile_(sourceFile), line_(line) {}

    const char* getSourceFile() const { return sourceFile_; }
    int getLine() const { return line_; }

private:
    const char* sourceFile_;
    int line_;
};

}  // namespace tavo::print2
