#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tavo::print2 {

/// One property of a data item. The index of `value` is its type: 0 none, 1 text, 2 int, 3 unsigned.
struct Property {
    std::string name{};
    std::variant<std::monostate, std::string, int, unsigned> value{};
};

/// A field instance as a bare list of properties, for print objects that pass them on without knowing them.
class AbstractDataItem {
public:
    AbstractDataItem(std::string name, std::vector<Property> properties)
        : name_(std::move(name)), properties_(std::move(properties)) {}

    const std::string& getName() const { return name_; }

    /// The first property of that name, when it is a text.
    std::optional<std::string> getProperty(std::string_view name) const;

    const std::vector<Property>& getProperties() const { return properties_; }

private:
    std::string name_;
    std::vector<Property> properties_;
};

/// The names of the properties that the host gives the items of a block.
struct DataItemSetTaVoData2 {
    static constexpr std::string_view getPropertyFeldkennung() { return "feldkennung"; }
    static constexpr std::string_view getPropertyKennzahl() { return "kennzahl"; }
    static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "kennzahl_ignoriert"; }
    static constexpr std::string_view getPropertyLfdnr_vordruck() { return "lfdnr_vordruck"; }
    static constexpr std::string_view getPropertyMzi() { return "mzi"; }
    static constexpr std::string_view getPropertySachbereich() { return "sachbereich"; }
    static constexpr std::string_view getPropertySonderdruck() { return "sonderdruck"; }
    static constexpr std::string_view getPropertyUntersachbereich() { return "untersachbereich"; }
    static constexpr std::string_view getPropertyWert() { return "wert"; }
    static constexpr std::string_view getPropertyWertlaenge() { return "wertlaenge"; }
    static constexpr std::string_view getPropertyFormat() { return "format"; }
    static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "anzahlnachkommastellen"; }
    static constexpr std::string_view getPropertyFeldformat() { return "feldformat"; }
    static constexpr std::string_view getPropertyReferenzId() { return "referenzid"; }

    /// A prefix: the level of the index follows it, counted from 1.
    static constexpr std::string_view getPropertyIndex() { return "index."; }
};

}  // namespace tavo::print2
