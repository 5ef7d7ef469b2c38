#pragma once

#include <exception>
#include <string>
#include <utility>

#include "util/result_codes.h"

namespace tavo::exception {

/// The support library's exception: a result code of the host and a German message.
class TavoException : public std::exception {
public:
    TavoException(ResultCode code, std::string message) : code_(code), message_(std::move(message)) {}
    /// A null message is the empty one.
    TavoException(ResultCode code, const char* message) : code_(code), message_(message != nullptr ? message : "") {}
    explicit TavoException(std::string message) : TavoException(TAVO_GLOBAL_UNKNOWN, std::move(message)) {}
    explicit TavoException(const char* message) : TavoException(TAVO_GLOBAL_UNKNOWN, message) {}

    ResultCode getCode() const noexcept { return code_; }
    const std::string& getMessage() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ResultCode code_;
    std::string message_;
};

}  // namespace tavo::exception
