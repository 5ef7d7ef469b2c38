/*
 * Writes field values and extra data as a fragment of schema XML. SXMLWriter::write checks the
 * mode, lets a TreeBuilder place each value in a tree of instances and hands the root to
 * serializeTree, so nothing is serialized when a value cannot be placed. The builder finds the row
 * of a field or key, walks down the row's path and asks at each step which instance the field's
 * indices name. This is the reverse of the two index schemes used for reading.
 */
#include "rules/meta/xml/sxml_writer.h"

#include <stdexcept>
#include <utility>

#include "rules/base/data/daten.h"
#include "rules/base/identifiers/identifier.h"
#include "rules/base/identifiers/index_vector.h"
#include "rules/base/text/field_path.h"
#include "rules/meta/getters.h"
#include "rules/meta/xml/sxml/instance_node.h"
#include "rules/meta/xml/sxml/schema_path.h"
#include "rules/meta/xml/sxml/tree_serializer.h"

namespace varnekrules_54_0 {
namespace {

using Row = SchemaAbbildungEintrag;

void checkModus(const XMLWriterModus& modus) {
    if (!modus.Vorsatz.empty()) {
        throw std::invalid_argument("Uebergebener XMLWriterModus#Vorsatz muss leer sein");
    }
    // The DOM serializer escapes markup characters by itself, so a mode without the replacement
    // could not be honoured.
    if (!modus.ErsetzeXMLSonderzeichen) {
        throw std::invalid_argument("Uebergebener Wert fuer XMLWriterModus#ErsetzeXMLSonderzeichen muss true sein");
    }
}

int repetitionInstance(const Row& row, const IIdentifier& identifier) {
    if (row.abbildungsArt == AbbildungsArt::Vordruck) {
        // The indices are {form, repetition} here, as computeRepetitionIndices gives them: {2, 3}
        // puts a value into the second form and its third repetition. With a shorter vector at()
        // throws std::out_of_range.
        return identifier.getIndices().at(0);
    }
    return row.mziWiederholung ? identifier.getIndices().at(1) : 1;
}

int levelInstance(const Row& row, const IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    if (row.abbildungsArt == AbbildungsArt::Feld) {
        return indices.at(pathDepth(row.feldPfad));
    }
    // A context that is not on the field's path takes no index from it. With indices {1, 3, 2}, a
    // context on the path at depth 1 becomes instance 3.
    if (row.isKontext() && isPathPrefix(row.kontextPfad, identifier.getName())) {
        return indices.at(pathDepth(row.kontextPfad));
    }
    if (row.abbildungsArt == AbbildungsArt::Vordruck &&
        isPathPrefix(withLeadingSlash(row.vordruck), identifier.getName())) {
        return indices.at(0);
    }
    return 1;
}

/// Sorts the values and the extra data of one write into a tree.
class TreeBuilder {
public:
    TreeBuilder(const IMetaDatenartVZApp& metadaten, SchemaAbbildung abbildung)
        : metadaten_(metadaten), repetitionScheme_(!valueOf(metadaten, keys::datenart::q47dv)) {
        for (const Row& row : abbildung) {
            // Where a path occurs twice, emplace keeps the first row. Keys and pointers refer into
            // the table, which must outlive the builder.
            rowBySchemaPath_.emplace(row.schemaPfad, &row);
            if (row.isFeld()) {
                rowByFieldPath_.emplace(row.feldPfad, &row);
            }
        }
    }

    void addValue(const IIdentifier& identifier, std::string value) {
        // An empty value is dropped before its field is looked up, so an unknown field name with
        // an empty value raises no error.
        if (value.empty() || isTransientField(feldOf(identifier))) {
            return;
        }
        const auto instanceOf = [&](const Row& step) { return instanceNumber(step, identifier); };
        nodeOf(rowOfValue(identifier), instanceOf).setValue(std::move(value));
    }

    void addExtraData(const std::string& key, const std::string& text) {
        // Extra data carries no indices, so each step on the way is instance 1. If the node has a
        // value already, the text replaces it.
        nodeOf(rowOfExtraData(key), [](const Row&) { return 1; }).setValue(text);
    }

    const InstanceNode& root() const { return root_; }

private:
    const IMetaFeld& feldOf(const IIdentifier& identifier) const {
        const IMetaFeld* feld = findFeld(metadaten_, identifier.getName());
        if (feld == nullptr) {
            throw std::invalid_argument("Die Feldkennung '" + identifier.getName() +
                                        "' ist nicht in den Metadaten modelliert.");
        }
        return *feld;
    }

    const Row& rowOfValue(const IIdentifier& identifier) const {
        const std::string& name = identifier.getName();
        if (identifier.getUsbNr() != noUsb) {
            throw std::invalid_argument("Fuer das Feld '" + name + "' darf kein Untersachbereich angegeben werden.");
        }
        const auto found = rowByFieldPath_.find(name);
        if (found == rowByFieldPath_.end()) {
            throw std::invalid_argument("Fuer das Feld '" + name +
                                        "' wurde keine Abbildung auf das XML-Schema modelliert.");
        }
        return *found->second;
    }

    const Row& rowOfExtraData(const std::string& key) const {
        const std::string subject = "Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck '" + key + "'";
        const Row* match = nullptr;
        for (const auto& [path, row] : rowBySchemaPath_) {
            if (path != key && lastStepName(path) != key) {
                continue;
            }
            // The search goes on after a hit, because a bare name such as "@id" can end several
            // paths; a second hit is refused instead of picking one.
            if (match != nullptr) {
                throw std::invalid_argument(subject + " ist nicht eindeutig.");
            }
            match = row;
        }
        if (match == nullptr) {
            throw std::invalid_argument(subject + " aus den Zusatzdaten ist laut XML-Schema nicht gueltig.");
        }
        return *match;
    }

    int instanceNumber(const Row& row, const IIdentifier& identifier) const {
        // A document has one root element, so a row with a single step such as "/{}:A" is instance
        // 1 even if it stands for a form and the form index is 2.
        const bool isDocumentRoot = withoutLastStep(row.schemaPfad).empty();
        if (isDocumentRoot) {
            return 1;
        }
        return repetitionScheme_ ? repetitionInstance(row, identifier) : levelInstance(row, identifier);
    }

    /// Walks down the row's path, taking at each step the instance that `instanceOf` names for the step's row.
    InstanceNode& nodeOf(const Row& row, const auto& instanceOf) {
        InstanceNode* node = &root_;
        for (const std::string_view path : enclosingPaths(row.schemaPfad)) {
            // The table needs a row for each enclosing step, sequence groups included; otherwise
            // at() throws std::out_of_range.
            const Row& step = *rowBySchemaPath_.at(path);
            node = &node->addChild(step, instanceOf(step));
        }
        return node->addChild(row, instanceOf(row));
    }

    const IMetaDatenartVZApp& metadaten_;
    bool repetitionScheme_;
    std::map<std::string_view, const Row*> rowBySchemaPath_;
    std::map<std::string_view, const Row*> rowByFieldPath_;
    InstanceNode root_;
};

}  // namespace

std::string SXMLWriter::write(const IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                              const IDaten* /*aliase*/, const XMLWriterModus& modus, ILogger* /*logger*/) const {
    checkModus(modus);
    TreeBuilder tree(metadaten_, abbildung_);
    for (const auto cursor = daten.createIterator(); cursor->hasNext(); cursor->next()) {
        const IIdentifier& identifier = cursor->getIdentifier();
        tree.addValue(identifier, daten.getWert(identifier));
    }
    for (const auto& [key, text] : zusatzdaten) {
        tree.addExtraData(key, text);
    }
    return serializeTree(tree.root());
}

}  // namespace varnekrules_54_0
