#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tavozeb2/namespaces.h"
#include "tests/support/sample_datenart.h"

namespace tavo::zeb2 {

/// The sample data type, with faults that no tables can give it.
struct FaultyDatenart : rules::MetaDatenartVZApp {
    FaultyDatenart()
        : MetaDatenartVZApp(rules::test::sample::datenart, rules::test::sample::felder, rules::test::sample::container,
                            &rules::test::sample::tables()) {}

    const boost::any& getWert(std::string_view key) const override {
        const auto found = replaced.find(key);
        return found != replaced.end() ? found->second : MetaDatenartVZApp::getWert(key);
    }

    const rules::MetaFeld* findeFeld(std::string_view name) const override {
        beforeLookup();
        return MetaDatenartVZApp::findeFeld(name);
    }

    const rules::MetaContainer* findeContainer(std::string_view path) const override {
        beforeLookup();
        return MetaDatenartVZApp::findeContainer(path);
    }

    void failLookups(auto error) {
        beforeLookup = [error] { throw error; };
    }

    /// What the root answers in place of its own values.
    std::map<std::string, boost::any, std::less<>> replaced;
    std::function<void()> beforeLookup = [] {};
};

}  // namespace tavo::zeb2
