#include "host/standin/definitions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "embedded/definitions_json.h"

namespace tavo::standin {
namespace {

// A tax number is the office, a zero, district and distinguishing number, and the check digit.
constexpr int officeDigits = 4;
constexpr int districtAndNumberDigits = 7;
constexpr std::size_t taxNumberDigits = 13;

bool isDigits(std::string_view text, std::size_t count) {
    return text.size() == count && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int toInt(std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

/// A display form such as "0FF BBB UUUUP".
class Format final : public iface::ISteuernummerFormat {
public:
    explicit Format(std::string_view form) {
        constexpr std::string_view letters = "FBUP";
        std::string_view rest = form;
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            const std::size_t start = std::min(rest.find_first_of(letters), rest.size());
            const std::size_t end = std::min(rest.find_first_not_of(letters[i], start), rest.size());
            groups_[i] = {std::string(rest.substr(0, start)), static_cast<int>(end - start)};
            rest.remove_prefix(end);
        }
        if (!rest.empty() || getStellenFinanzamt() < 2 || getStellenFinanzamt() > officeDigits ||
            getStellenBezirk() + getStellenUnterscheidungsnummer() != districtAndNumberDigits ||
            getStellenzahl3() != 1) {
            throw std::runtime_error("the form '" + std::string(form) + "' needs 2 to 4 F, 7 of B and U, and one P");
        }
    }

    std::string display(std::string_view taxNumber) const {
        std::string digits(taxNumber);
        digits.erase(officeDigits, 1);
        std::string text;
        std::size_t position = officeDigits - getStellenFinanzamt();
        for (const Group& group : groups_) {
            text.append(group.textBefore).append(digits, position, group.digits);
            position += group.digits;
        }
        return text;
    }

    int getStellenFinanzamt() const override { return groups_[0].digits; }
    int getStellenBezirk() const override { return groups_[1].digits; }
    int getStellenUnterscheidungsnummer() const override { return groups_[2].digits; }
    int getStellenzahl3() const override { return groups_[3].digits; }
    const std::string& getPraefix() const override { return groups_[0].textBefore; }
    const std::string& getTrennzeichen1() const override { return groups_[1].textBefore; }
    const std::string& getTrennzeichen2() const override { return groups_[2].textBefore; }
    const std::string& getTrennzeichen3() const override { return groups_[3].textBefore; }

private:
    struct Group {
        std::string textBefore;
        int digits = 0;
    };

    std::array<Group, 4> groups_;
};

/// A Land's own setting, or else the one for all Länder; read in place, where `value` would copy it.
const nlohmann::json& ownOrDefault(const nlohmann::json& land, const nlohmann::json& defaults, const char* key) {
    const auto own = land.find(key);
    return own != land.end() ? *own : defaults.at(key);
}

class CheckDigitMethod final : public iface::IPruefziffernverfahren {
public:
    CheckDigitMethod(const nlohmann::json& land, const nlohmann::json& defaults)
        : name_(land.at("method").get<std::string>()),
          factors_(ownOrDefault(land, defaults, "factors").get<std::vector<int>>()),
          addends_(ownOrDefault(land, defaults, "addends").get<std::vector<int>>()) {
        if (factors_.size() != taxNumberDigits - 1 || addends_.size() > factors_.size()) {
            throw std::runtime_error("a check digit needs 12 factors and at most 12 addends");
        }
    }

    const std::string& getBezeichnung() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return factors_; }
    const std::vector<int>& getSummanden() const override { return addends_; }

private:
    std::string name_;
    std::vector<int> factors_;
    std::vector<int> addends_;
};

iface::TextPairs refusedPatterns(const nlohmann::json& land) {
    iface::TextPairs patterns;
    const auto refused = land.find("refused");
    if (refused == land.end()) {
        return patterns;
    }
    for (const nlohmann::json& pattern : *refused) {
        patterns.emplace_back(pattern.at("pattern"), pattern.at("reason"));
    }
    return patterns;
}

}  // namespace

struct Definitions::Land {
    std::string code;
    std::string name;
    std::vector<int> numbers;
    Format format;
    CheckDigitMethod method;
    iface::TextPairs refused;
};

Definitions::Definitions() : Definitions(embedded::definitions) {}

Definitions::Definitions(std::string_view json) try {
    const auto root = nlohmann::json::parse(json);
    firstOffice_ = root.at("offices").at("first");
    lastOffice_ = root.at("offices").at("last");
    for (const nlohmann::json& land : root.at("laender")) {
        laender_.push_back({
            .code = land.at("code"),
            .name = land.at("name"),
            .numbers = land.at("numbers"),
            .format = Format(land.at("form").get<std::string>()),
            .method = CheckDigitMethod(land, root),
            .refused = refusedPatterns(land),
        });
        for (const int number : laender_.back().numbers) {
            landByNumber_.try_emplace(number, laender_.size() - 1);
        }
    }
} catch (const std::exception& error) {
    throw std::runtime_error(std::string("invalid definitions: ") + error.what());
}

Definitions::~Definitions() = default;

std::optional<std::string> Definitions::convertSteuernummer(std::string_view steuernummer) const {
    if (!isDigits(steuernummer, taxNumberDigits) || steuernummer[officeDigits] != '0') {
        return std::nullopt;
    }
    const Land* land = findLand(toInt(steuernummer.substr(0, 2)));
    return land == nullptr ? std::nullopt : std::optional(land->format.display(steuernummer));
}

std::optional<iface::Finanzamt> Definitions::getFinanzamt(std::string_view nummer, bool /*withAddress*/) const {
    if (!isDigits(nummer, officeDigits) || !existiertFinanzamt(toInt(nummer))) {
        return std::nullopt;
    }
    return iface::Finanzamt{.name = std::string(nummer),
                            .namenszusatz = '(' + findLand(toInt(nummer) / 100)->name + ')'};
}

bool Definitions::existiertFinanzamt(int nummer) const {
    return findLand(nummer / 100) != nullptr && nummer % 100 >= firstOffice_ && nummer % 100 <= lastOffice_;
}

std::string Definitions::getLandeskuerzel(int land) const {
    const Land* found = findLand(land);
    return found == nullptr ? std::string() : found->code;
}

bool Definitions::existiertLaenderkuerzel(std::string_view kuerzel) const {
    return std::ranges::find(laender_, kuerzel, &Land::code) != laender_.end();
}

std::unique_ptr<iface::ISteuernummerFormat> Definitions::getFormatierung(int land) const {
    const Land* found = findLand(land);
    return found == nullptr ? nullptr : std::make_unique<Format>(found->format);
}

std::unique_ptr<iface::IPruefziffernverfahren> Definitions::getPruefziffernverfahren(int land, int /*finanzamt*/,
                                                                                     int /*bezirk*/) const {
    const Land* found = findLand(land);
    return found == nullptr ? nullptr : std::make_unique<CheckDigitMethod>(found->method);
}

iface::TextPairs Definitions::getNegativmuster(int land) const {
    const Land* found = findLand(land);
    return found == nullptr ? iface::TextPairs() : found->refused;
}

const Definitions::Land* Definitions::findLand(int number) const {
    const auto found = landByNumber_.find(number);
    return found == landByNumber_.end() ? nullptr : &laender_[found->second];
}

}  // namespace tavo::standin
