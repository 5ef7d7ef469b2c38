#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavo::plugin2::iface {

/// Text, YYYYMMDDhhmmss: the time that the rules take for "now". Allowed for test cases only.
inline constexpr std::string_view testDateKey = "test.datum";

/// Flag: the rule runtime writes its debug and trace lines.
inline constexpr std::string_view ruleDebugKey = "regeln.debug";

/// Text: a print template, or the path of one, to use in place of the built-in template.
inline constexpr std::string_view printTemplateKey = "druck.vorlage";

/// The host's settings. They stay the host's, and outlive the handle for which they were obtained.
class ISettings {
public:
    virtual ~ISettings() = default;

    /// Nothing when the host does not know the key. A setting may be known and empty.
    virtual std::optional<std::string> getString(std::string_view key) const = 0;

    /// Nothing when the host does not know the key. Asked many times for each block, so it should be cheap.
    virtual std::optional<bool> getBool(std::string_view key) const = 0;
};

}  // namespace tavo::plugin2::iface
