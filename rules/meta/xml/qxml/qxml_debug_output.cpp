#include "rules/meta/xml/qxml/qxml_debug_output.h"

#include <algorithm>
#include <exception>
#include <new>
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

std::string testfall(const std::string& datenartVersion, const IDaten& daten, std::size_t room) {
    std::string text = R"(<Testfall aktiv="ja" nr="0" beschreibung="Datenartversion laut qXML-Reader: )" +
                       datenartVersion + R"(" methodName="checkAll"><Daten>)";
    const std::size_t start = text.size();
    std::size_t leftOut = 0;
    for (const auto cursor = daten.createIterator(); cursor->hasNext(); cursor->next()) {
        if (text.size() - start >= room) {
            ++leftOut;
        } else {
            text += R"(<Feld name=")" + fieldName(cursor->getIdentifier()) + R"("/>)";
        }
    }
    if (leftOut > 0) {
        text += leftOutNote(leftOut);
    }
    return text + "</Daten><Ergebnis></Ergebnis></Testfall>";
}

}  // namespace

std::string qxmlDebugOutput(const ISteuerungsInformation& steuerung, const IDaten& daten, std::size_t room) {
    const std::string art = steuerung.getArt();
    const std::string version = steuerung.getVersion();
    const std::string heading = "Ergebnis des qXML-Readers (" + art + "_" + version + "): ";
    try {
        return heading + testfall(art + "-" + version, daten, room);
    } catch (const std::bad_alloc&) {
        // The caller was promised std::bad_alloc when memory runs out, not a debug line that names it.
        throw;
    } catch (const std::exception& exception) {
        return heading + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: " + exception.what();
    }
}

}  // namespace varnekrules_54_0
