#include "host/standin/definitions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <nlohmann/json.hpp>
#include <pcre2.h>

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

/// "an array", "a string"; "null".
std::string kindOf(std::string_view typeName) {
    if (typeName == "null") {
        return std::string(typeName);
    }
    return (typeName.find_first_of("aeiou") == 0 ? "an " : "a ") + std::string(typeName);
}

/// A value of the text and the keys that lead to it, such as "laender[15].refused[0]", so that a mistake can say
/// where it is. Every mistake throws std::runtime_error.
class Entry {
public:
    Entry(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    Entry operator[](std::string_view key) const {
        std::optional<Entry> found = find(key);
        if (!found) {
            throw std::runtime_error(pathTo(key) + " is missing");
        }
        return *std::move(found);
    }

    std::optional<Entry> find(std::string_view key) const {
        expect(nlohmann::json::value_t::object);
        const auto found = value_.find(key);
        return found == value_.end() ? std::nullopt : std::optional<Entry>(std::in_place, *found, pathTo(key));
    }

    std::vector<Entry> items() const {
        expect(nlohmann::json::value_t::array);
        std::vector<Entry> items;
        items.reserve(value_.size());
        for (std::size_t i = 0; i < value_.size(); ++i) {
            items.emplace_back(value_[i], path_ + '[' + std::to_string(i) + ']');
        }
        return items;
    }

    std::string text() const {
        expect(nlohmann::json::value_t::string);
        return value_.get<std::string>();
    }

    /// No number of the definitions can be negative.
    int count() const {
        if (const std::optional<int> number = countIn(value_)) {
            return *number;
        }
        throw std::runtime_error(path_ + " is " + value_.dump() + ", not a whole number from 0 to " +
                                 std::to_string(std::numeric_limits<int>::max()));
    }

    /// Reads the numbers in place, for most of the file is lists of them.
    std::vector<int> counts() const {
        expect(nlohmann::json::value_t::array);
        std::vector<int> numbers;
        numbers.reserve(value_.size());
        for (std::size_t i = 0; i < value_.size(); ++i) {
            const std::optional<int> number = countIn(value_[i]);
            numbers.push_back(number ? *number : Entry(value_[i], path_ + '[' + std::to_string(i) + ']').count());
        }
        return numbers;
    }

private:
    static std::optional<int> countIn(const nlohmann::json& value) {
        constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= most) {
            return static_cast<int>(value.get<std::uint64_t>());
        }
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
            value.get<std::int64_t>() <= static_cast<std::int64_t>(most)) {
            return static_cast<int>(value.get<std::int64_t>());
        }
        return std::nullopt;
    }

    std::string pathTo(std::string_view key) const { return (path_.empty() ? "" : path_ + '.') + std::string(key); }

    void expect(nlohmann::json::value_t type) const {
        if (value_.type() != type) {
            throw std::runtime_error((path_.empty() ? std::string("the text") : path_) + " is " +
                                     kindOf(value_.type_name()) + ", not " + kindOf(nlohmann::json(type).type_name()));
        }
    }

    const nlohmann::json& value_;
    std::string path_;
};

/// A Land's own setting, or else the one for all Länder.
Entry ownOrDefault(const Entry& land, const Entry& defaults, std::string_view key) {
    std::optional<Entry> own = land.find(key);
    return own ? *std::move(own) : defaults[key];
}

class CheckDigitMethod final : public iface::IPruefziffernverfahren {
public:
    CheckDigitMethod(const Entry& land, const Entry& defaults)
        : name_(land["method"].text()),
          factors_(ownOrDefault(land, defaults, "factors").counts()),
          addends_(ownOrDefault(land, defaults, "addends").counts()) {
        if (factors_.size() != taxNumberDigits - 1 || addends_.size() > factors_.size()) {
            throw std::runtime_error(land.path() + ": a check digit needs 12 factors and at most 12 addends");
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

/// The plug-in compiles a refused pattern when it first checks a tax number of the Land, and fails the whole check
/// if it cannot. So each is compiled here once, as the plug-in does: PCRE2 over UTF-8, anchored at both ends.
void checkCompiles(const Entry& pattern, std::string_view text, std::string_view land) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()), text.size(),
                                     PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &offset, nullptr);
    if (code != nullptr) {
        pcre2_code_free(code);
        return;
    }
    if (error == PCRE2_ERROR_HEAP_FAILED) {
        throw std::bad_alloc();
    }
    std::array<PCRE2_UCHAR, 256> reason{};
    pcre2_get_error_message(error, reason.data(), reason.size());
    throw std::runtime_error(pattern.path() + ": the pattern '" + std::string(text) + "' that " + std::string(land) +
                             " refuses is no valid pattern: " + reinterpret_cast<const char*>(reason.data()) +
                             " at offset " + std::to_string(offset));
}

iface::TextPairs refusedPatterns(const Entry& land, std::string_view landName) {
    iface::TextPairs patterns;
    const std::optional<Entry> refused = land.find("refused");
    if (!refused) {
        return patterns;
    }
    for (const Entry& item : refused->items()) {
        const Entry pattern = item["pattern"];
        const std::string text = pattern.text();
        checkCompiles(pattern, text, landName);
        patterns.emplace_back(text, item["reason"].text());
    }
    return patterns;
}

Format formatOf(const Entry& form) {
    try {
        return Format(form.text());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(form.path() + ": " + error.what());
    }
}

nlohmann::json parsed(std::string_view json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        // The library's own text begins with a code in brackets, and then says where the text breaks off, or which
        // number is too large for it.
        const std::string_view message = error.what();
        const std::size_t codeEnd = message.find("] ");
        throw std::runtime_error("the text is no JSON: " +
                                 std::string(codeEnd == message.npos ? message : message.substr(codeEnd + 2)));
    }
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
    const nlohmann::json text = parsed(json);
    const Entry root(text, "");
    firstOffice_ = root["offices"]["first"].count();
    lastOffice_ = root["offices"]["last"].count();
    for (const Entry& land : root["laender"].items()) {
        const std::string code = land["code"].text();
        const std::string name = land["name"].text();
        const std::string label = std::string(code).append(" (").append(name).append(")");
        laender_.push_back({
            .code = code,
            .name = name,
            .numbers = land["numbers"].counts(),
            .format = formatOf(land["form"]),
            .method = CheckDigitMethod(land, root),
            .refused = refusedPatterns(land, label),
        });
        for (const int number : laender_.back().numbers) {
            landByNumber_.try_emplace(number, laender_.size() - 1);
        }
    }
} catch (const std::runtime_error& error) {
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
