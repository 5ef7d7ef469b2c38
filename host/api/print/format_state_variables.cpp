#include "host/api/print/format_state_variables.h"

namespace tavo::print2 {

std::optional<std::string> FormatStateVariables::getStringVariable(std::string_view name) const {
    const Value* value = find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* number = std::get_if<int>(value)) {
        return std::to_string(*number);
    }
    if (const auto* number = std::get_if<unsigned>(value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(*value);
}

std::optional<int> FormatStateVariables::getIntVariable(std::string_view name) const {
    const int* number = std::get_if<int>(find(name));
    return number == nullptr ? std::nullopt : std::optional(*number);
}

void FormatStateVariables::setStringVariable(std::string_view name, std::string_view value) {
    values_.insert_or_assign(std::string(name), std::string(value));
}

void FormatStateVariables::setIntVariable(std::string_view name, int value) {
    values_.insert_or_assign(std::string(name), value);
}

void FormatStateVariables::setUnsignedVariable(std::string_view name, unsigned value) {
    values_.insert_or_assign(std::string(name), value);
}

const FormatStateVariables::Value* FormatStateVariables::find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) {
        return &found->second;
    }
    return enclosing_ == nullptr ? nullptr : enclosing_->find(name);
}

}  // namespace tavo::print2
