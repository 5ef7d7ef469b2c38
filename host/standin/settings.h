#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/settings.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

/// The three settings that a plug-in asks for. Each is always known; a text that is not wanted is empty.
struct Settings : iface::ISettings {
    std::string testDate;
    std::string printTemplate;
    bool ruleDebug = false;

    std::optional<std::string> getString(std::string_view key) const override {
        if (key == iface::testDateKey) {
            return testDate;
        }
        if (key == iface::printTemplateKey) {
            return printTemplate;
        }
        return std::nullopt;
    }

    std::optional<bool> getBool(std::string_view key) const override {
        return key == iface::ruleDebugKey ? std::optional(ruleDebug) : std::nullopt;
    }
};

}  // namespace tavo::standin
