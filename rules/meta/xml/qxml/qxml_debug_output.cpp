#include "rules/meta/xml/qxml/qxml_debug_output.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "rules/base/data/daten.h"
#include "rules/base/identifiers/identifier.h"
#include "rules/base/identifiers/index_vector.h"
#include "rules/base/text/strings.h"
#include "rules/meta/xml/steuerungs_information.h"

namespace varnekrules_54_0 {
namespace {

std::vector<std::string> stepsOf(const std::string& path) {
    std::vector<std::string> steps = split(path, '/');
    steps.erase(steps.begin());
    return steps;
}

/// The indices as texts. Just two of them belong to the first and the last step.
std::vector<std::string> indexTexts(const std::vector<int>& indices, std::size_t stepCount) {
    std::vector<std::string> texts(indices.size());
    std::ranges::transform(indices, texts.begin(), [](int index) { return std::to_string(index); });
    if (texts.size() == 2 && stepCount > 2) {
        texts.insert(texts.begin() + 1, stepCount - 2, std::string());
    }
    return texts;
}

std::string fieldName(const IIdentifier& identifier) {
    std::vector<std::string> steps = stepsOf(identifier.getName());
    std::vector<std::string> indices = indexTexts(identifier.getIndices(), steps.size());
    const std::size_t levels = std::max(steps.size(), indices.size());
    steps.resize(levels);
    indices.resize(levels);

    const int usbNr = identifier.getUsbNr();
    std::string name = "/[" + (usbNr != noUsb ? std::to_string(usbNr) : std::string()) + "]";
    for (std::size_t level = 0; level < levels; ++level) {
        name += "/" + steps[level] + "[" + indices[level] + "]";
    }
    return name;
}

std::string leftOutNote(std::size_t leftOut) {
    return "<!-- Weitere " + std::to_string(leftOut) + (leftOut == 1 ? " Feld ist" : " Felder sind") +
           " nicht aufgefuehrt. -->";
}

std::string fieldEntry(const IIdentifier& identifier) {
    return R"(<Feld name=")" + fieldName(identifier) + R"("/>)";
}

// The text is measured before it is written, so that it is made once at its size: grown as it is written, and copied
// as its parts are joined, it would take several times that size while it is made.
std::string testfall(std::string_view heading, const std::string& datenartVersion, const IDaten& daten,
                     std::size_t room) {
    const std::string opening = R"(<Testfall aktiv="ja" nr="0" beschreibung="Datenartversion laut qXML-Reader: )" +
                                datenartVersion + R"(" methodName="checkAll"><Daten>)";
    constexpr std::string_view closing = "</Daten><Ergebnis></Ergebnis></Testfall>";
    std::size_t fields = 0;
    std::size_t named = 0;
    std::size_t length = 0;
    for (const auto cursor = daten.createIterator(); cursor->hasNext(); cursor->next()) {
        ++fields;
        if (length < room) {
            length += fieldEntry(cursor->getIdentifier()).size();
            ++named;
        }
    }
    const std::string note = fields > named ? leftOutNote(fields - named) : std::string();

    std::string text;
    text.reserve(heading.size() + opening.size() + length + note.size() + closing.size());
    text += heading;
    text += opening;
    const auto cursor = daten.createIterator();
    for (std::size_t field = 0; field < named; ++field, cursor->next()) {
        text += fieldEntry(cursor->getIdentifier());
    }
    text += note;
    text += closing;
    return text;
}

}  // namespace

std::string qxmlDebugOutput(const ISteuerungsInformation& steuerung, const IDaten& daten, std::size_t room) {
    const std::string art = steuerung.getArt();
    const std::string version = steuerung.getVersion();
    const std::string heading = "Ergebnis des qXML-Readers (" + art + "_" + version + "): ";
    try {
        return testfall(heading, art + "-" + version, daten, room);
    } catch (const std::bad_alloc&) {
        // The caller was promised std::bad_alloc when memory runs out, not a debug line that names it.
        throw;
    } catch (const std::exception& exception) {
        return heading + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: " + exception.what();
    }
}

}  // namespace varnekrules_54_0
