#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tavo::print2 {

/// A store of print variables. A read that it cannot answer goes to the enclosing store; a write never does. Texts
/// come back as they were stored: "${name}" means nothing to a store.
class FormatStateVariables {
public:
    /// `enclosing`, when there is one, outlives this store.
    explicit FormatStateVariables(const FormatStateVariables* enclosing = nullptr) : enclosing_(enclosing) {}

    bool hasVariable(std::string_view name) const { return find(name) != nullptr; }

    /// A number is answered in decimal.
    std::optional<std::string> getStringVariable(std::string_view name) const;

    /// Nothing unless the variable was set as an int.
    std::optional<int> getIntVariable(std::string_view name) const;

    void setStringVariable(std::string_view name, std::string_view value);
    void setIntVariable(std::string_view name, int value);
    void setUnsignedVariable(std::string_view name, unsigned value);

    /// Names the store in the log: 1 for the outermost, and one more for each store within.
    int getContextId() const { return enclosing_ == nullptr ? 1 : enclosing_->getContextId() + 1; }

private:
    using Value = std::variant<std::string, int, unsigned>;

    const Value* find(std::string_view name) const;

    const FormatStateVariables* enclosing_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace tavo::print2
