#pragma once

#include <stdexcept>
#include <string>

#include "util/result_codes.h"

namespace tavo::standin {

/// Ends the print of a block with one of the TAVO_PRINT codes.
class PrintFailure : public std::runtime_error {
public:
    PrintFailure(ResultCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

    ResultCode code() const { return code_; }

private:
    ResultCode code_;
};

/// The template cannot be read, or asks for something that does not exist.
class TemplateError : public PrintFailure {
public:
    explicit TemplateError(const std::string& message)
        : PrintFailure(TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT, "invalid print template: " + message) {}
};

/// The pages cannot be made.
class DrawingError : public PrintFailure {
public:
    explicit DrawingError(const std::string& message)
        : PrintFailure(TAVO_PRINT_ABBRUCH_GENERIERUNG, "cannot draw the pages: " + message) {}
};

}  // namespace tavo::standin
