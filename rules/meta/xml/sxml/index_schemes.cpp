/*
 * Turns the open levels of an ElementStack into the index vector of the field whose value is the
 * innermost level, by one of two schemes. computeLevelIndices runs a LevelIndices object over the
 * levels, where each mapped level may fill a position of the vector and last_ marks how deep the
 * filling has come. computeRepetitionIndices keeps just two numbers. Both skip levels without a
 * row, and both pass a conflict to MappingErrors and go on with the next level.
 */
#include "rules/meta/xml/sxml/index_schemes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "rules/base/text/field_path.h"
#include "rules/meta/xml/sxml/schema_path.h"

namespace varnekrules_54_0 {
namespace {

using Level = ElementStack::Level;

/// Sets the indices of one field from the outermost position to the innermost.
class LevelIndices {
public:
    LevelIndices(const std::string& feldPfad, const ElementStack& stack, MappingErrors& errors)
        : feldPfad_(feldPfad), stack_(stack), errors_(errors), indices_(countSlashes(feldPfad)) {}

    std::vector<int> compute() && {
        for (const Level& level : stack_.levels()) {
            if (level.row != nullptr) {
                setIndicesOf(level);
            }
        }
        // The field's own step is the last position. If last_ stops short of it, the positions
        // behind last_ still hold 0 or a bare group index.
        if (last_ < std::ssize(indices_) - 1) {
            report(sxml_fehler::nichtAlleIndicesGesetzt,
                   "Fuer das Feld " + feldPfad_ + " wurden nicht alle Indices gesetzt");
        }
        return std::move(indices_);
    }

private:
    void setIndicesOf(const Level& level) {
        // The group index comes first, so that advanceTo finds it in place and does not fill in a
        // 1. Form, context and field then follow from the outer position to the inner one, because
        // last_ can only move deeper.
        setGroupIndex(level);
        const AbbildungsArt art = level.row->abbildungsArt;
        if (art == AbbildungsArt::Vordruck) {
            setFormIndex(level);
        }
        if (level.row->isKontext()) {
            setContextIndex(level);
        }
        // Enclosing levels may be field rows as well, so the innermost level is told apart by its
        // address. If its kind is not Feld, its occurrence does not count for the field's own
        // step, which gets 1.
        if (level.row->isFeld() && &level == &stack_.top()) {
            setFieldIndex(art == AbbildungsArt::Feld ? level.occurrence : 1);
        }
    }

    void setGroupIndex(const Level& level) {
        const SchemaAbbildungEintrag* group = level.group;
        if (group != nullptr && group->abbildungsArt != AbbildungsArt::Zusatzdaten) {
            const int position = group->abbildungsArt == AbbildungsArt::Vordruck ? 0 : pathDepth(group->kontextPfad);
            // Leaves last_ alone: a later advanceTo past this position keeps the number, while one
            // that ends on it overwrites it.
            indices_.at(position) = level.groupOccurrence;
        }
    }

    void setFormIndex(const Level& level) {
        const std::string vordruck(level.row->vordruck);
        if (last_ >= 0) {
            report(sxml_fehler::indexFuerVordruckBereitsGesetzt,
                   "Der Index für den Vordruck " + vordruck + " wurde fuer das Feld " + feldPfad_ + " bereits gesetzt");
        } else if (isPathPrefix(withLeadingSlash(vordruck), feldPfad_)) {
            advanceTo(0, level.occurrence);
        }
    }

    void setContextIndex(const Level& level) {
        const std::string_view kontextPfad = level.row->kontextPfad;
        const int position = pathDepth(kontextPfad);
        if (last_ >= position) {
            report(sxml_fehler::indexFuerKontextBereitsGesetzt, "Der Index fuer den Kontext " +
                                                                    std::string(kontextPfad) + " wurde fuer das Feld " +
                                                                    feldPfad_ + " bereits gesetzt");
        } else if (isPathPrefix(kontextPfad, feldPfad_)) {
            advanceTo(position, level.occurrence);
        }
    }

    void setFieldIndex(int index) {
        const int position = pathDepth(feldPfad_);
        if (last_ >= position) {
            // The two blanks are kept: a host may match on this text.
            report(sxml_fehler::indexFuerFeldBereitsGesetzt,
                   "Der Index fuer das  Feld " + feldPfad_ + " wurde bereits gesetzt");
        } else {
            advanceTo(position, index);
        }
    }

    /// The positions passed over get a 1, unless a sequence group has set them.
    void advanceTo(int position, int index) {
        // at() throws for a position outside the vector before the range below is formed. With
        // last_ = 0 and {1, 0, 0}, advanceTo(2, 3) gives {1, 1, 3}; with a group's 4 at position 1
        // it gives {1, 4, 3}.
        indices_.at(position) = index;
        std::replace(indices_.begin() + (last_ + 1), indices_.begin() + position, 0, 1);
        last_ = position;
    }

    void report(const SXMLFehlerInformation& kind, const std::string& message) {
        errors_.report(kind, message + " (" + stack_.path() + ").");
    }

    const std::string& feldPfad_;
    const ElementStack& stack_;
    MappingErrors& errors_;
    std::vector<int> indices_;
    /// The deepest position set so far.
    int last_ = -1;
};

}  // namespace

std::vector<int> computeLevelIndices(const std::string& feldPfad, const ElementStack& stack, MappingErrors& errors) {
    return LevelIndices(feldPfad, stack, errors).compute();
}

std::vector<int> computeRepetitionIndices(const std::string& feldPfad, const ElementStack& stack,
                                          MappingErrors& errors) {
    int form = 1;
    std::optional<int> repetition;
    for (const Level& level : stack.levels()) {
        if (level.row == nullptr) {
            continue;
        }
        const bool isForm = level.row->abbildungsArt == AbbildungsArt::Vordruck;
        if (isForm) {
            form = level.occurrence;
        }
        // The first repetition level wins, and a further one is only reported. A form at
        // occurrence 2 around a repetition at occurrence 3 gives {2, 3}; with neither, the result
        // is {1, 1}.
        if (level.row->mziWiederholung && !repetition) {
            repetition = level.occurrence;
        } else if (level.row->mziWiederholung) {
            errors.report(sxml_fehler::indexFuerMZIBereitsGesetzt,
                          "Der Index fuer die MZI-Wiederholung wurde fuer das Feld " + feldPfad + " bereits gesetzt (" +
                              stack.path() + ").");
        } else if (!isForm && level.occurrence > 1) {
            // The result has no place for the occurrence of any other level, so a repeated element
            // would get the same indices as the first one.
            errors.report(sxml_fehler::elementWiederholungNichtErlaubt,
                          "Das XML-Element '" + withoutNamespaces(stack.pathOf(level)) +
                              "' darf nicht mehrfach angegeben werden (Feld=" + feldPfad + ").");
        }
    }
    return {form, repetition.value_or(1)};
}

}  // namespace varnekrules_54_0
