/*
 * Builds one rule per row of a table of Länder; a rule fires when the tax number belongs to its
 * Land and a church-tax box that must stay empty there is filled. The table supplies the data, one
 * shared set of field templates supplies the access to the return, and a closure per row joins the
 * two. The table itself is needed just while the rules are built, because the closures copy the
 * numbers they compare and share ownership of the templates.
 */
#include <algorithm>
#include <map>
#include <memory>

#include "kiwo2017/rules/groups.h"

namespace tavo_kiwo_2017 {
namespace {

/// The church-tax boxes that must stay empty in one Land.
struct ChurchTaxRule {
    // Ends up in the rule's name, as in "Kiwo_LoKi_BB".
    std::string_view code;
    std::string_view land;
    std::vector<int> landNumbers;  ///< The first two digits of its tax numbers.
    std::vector<int> forbiddenBoxes;
    // The box at which the rule reports, whichever one was filled: for Berlin it is 65 even if the
    // entry stands in 64. It is one of the row's forbidden boxes.
    int reportedBox;
};

std::vector<ChurchTaxRule> churchTaxTable() {
    // The rule for Niedersachsen is called "ND", although the Land's code is "NI" everywhere else.
    return {
        {"BB", "Brandenburg", {30}, {66, 67, 68, 70, 72, 73, 78}, 66},
        {"BE", "Berlin", {11}, {64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"BW", "Baden-Württemberg", {28}, {64, 65, 66, 68, 70, 72, 74}, 64},
        {"BY", "Bayern", {91, 92}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"HB", "Bremen", {24}, {63, 64, 65, 66, 67, 70, 72, 73, 74, 78}, 65},
        {"HE", "Hessen", {26}, {67, 68, 70, 72, 73, 78}, 67},
        {"HH", "Hamburg", {22}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"MV", "Mecklenburg-Vorpommern", {40}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"ND", "Niedersachsen", {23}, {64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"NW", "Nordrhein-Westfalen", {51, 52, 53, 54, 55, 56}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"RP", "Rheinland-Pfalz", {27}, {66, 67, 70, 73, 74, 78}, 66},
        {"SH", "Schleswig-Holstein", {21}, {65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"SL", "Saarland", {10}, {65, 66, 67, 68, 72, 73, 74, 78}, 65},
        {"SN", "Sachsen", {32}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"ST", "Sachsen-Anhalt", {31}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
        {"TH", "Thüringen", {41}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, 65},
    };
}

std::string fieldOfBox(int box) {
    return "Kz" + std::to_string(box);
}

/// "1, 2 und 3"
std::string enumeration(const std::vector<int>& boxes) {
    // Needs at least one box, since the first is read unconditionally; a single box yields just
    // its number.
    std::string text = std::to_string(boxes.front());
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        // The last box gets " und ", the ones before it a comma: 66, 67, 68 becomes "66, 67 und
        // 68".
        text.append(i + 1 < boxes.size() ? ", " : " und ").append(std::to_string(boxes[i]));
    }
    return text;
}

/// The fields that the rows read, each with one template for all rows.
struct ChurchTaxFields {
    explicit ChurchTaxFields(const std::vector<ChurchTaxRule>& table) : steuernummer(field("Steuernummer")) {
        for (const ChurchTaxRule& row : table) {
            for (const int box : row.forbiddenBoxes) {
                // The same box occurs in many rows, and this test avoids building its template
                // again. Eleven templates serve all sixteen rows.
                if (!boxes.contains(box)) {
                    boxes.emplace(box, field(fieldOfBox(box)));
                }
            }
        }
    }

    IdentifierTemplate steuernummer;
    // The conditions keep pointers to these values, which a map leaves in place while it grows.
    std::map<int, IdentifierTemplate> boxes;
};

// Looks the row's boxes up once, when the rule is built, so that a run needs no search in the map.
Rule::Condition forbiddenBoxFilled(const ChurchTaxRule& row, std::shared_ptr<const ChurchTaxFields> fields) {
    std::vector<const IdentifierTemplate*> boxes;
    boxes.reserve(row.forbiddenBoxes.size());
    for (const int box : row.forbiddenBoxes) {
        // Throws if the box has no template, so `fields` must have been built from a table that
        // contains this row.
        boxes.push_back(&fields->boxes.at(box));
    }
    // The pointers in `boxes` lead into the object that `fields` owns, so the closure must hold
    // both. Moving the shared pointer does not move that object.
    return [fields = std::move(fields), landNumbers = row.landNumbers, boxes = std::move(boxes)](Run run, State at) {
        if (!mayHold(run.allFieldsPresent(at, fields->steuernummer))) {
            return false;
        }
        // The first two digits decide the Land: a number that starts with "28" gives 28 and
        // matches Baden-Württemberg.
        const auto prefix = run.substringAsNumberValue(at, fields->steuernummer, 0, 2);
        const auto isLand = [&](int number) { return mayHold(prefix, Equal, Number(number)); };
        // One box at a time, in the row's order, which is how a list of them is tried: up to the first that is filled.
        const auto isFilled = [&](const IdentifierTemplate* box) { return mayHold(run.anyFieldPresent(at, *box)); };
        // One matching number is enough, as for Nordrhein-Westfalen with 51 to 56. The boxes are
        // not tried at all when the Land does not match.
        return std::ranges::any_of(landNumbers, isLand) && std::ranges::any_of(boxes, isFilled);
    };
}

}  // namespace

RuleGroup churchTaxRules() {
    const std::vector<ChurchTaxRule> table = churchTaxTable();
    const auto fields = std::make_shared<const ChurchTaxFields>(table);
    RuleGroup rules;
    rules.reserve(table.size());
    for (const ChurchTaxRule& row : table) {
        const std::string name = "Kiwo_LoKi_" + std::string(row.code);
        const std::string reportedField = fieldOfBox(row.reportedBox);
        const std::string message = "Im Bundesland " + std::string(row.land) +
                                    " sind Eintragungen zur Kirchensteuer in den Kennzahlen " +
                                    enumeration(row.forbiddenBoxes) + " nicht zulässig.";
        // The rules share one message number; the Land shows in the name and the text. They run in
        // the order of the table.
        rules.emplace_back(RuleDefinition{lohnsteueranmeldung, name, "150085065", reportedField, message},
                           forbiddenBoxFilled(row, fields));
    }
    return rules;
}

}  // namespace tavo_kiwo_2017
