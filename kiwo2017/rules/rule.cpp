/*
 * Builds the state in which a rule is checked and the identifier templates that conditions use,
 * and runs a rule against a controller. The number of levels comes from the slashes in a path: for
 * a field the path is looked up in the metadata, for a container the caller gives it. Since each
 * level is fixed at index 1, a rule prepares its state once at construction and evaluates without
 * changing itself.
 */
#include "kiwo2017/rules/rule.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "kiwo2017/metadata/meta.h"
#include "rules/base/text/field_path.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::countSlashes;
using varnekrules_54_0::LayerSpec;
using varnekrules_54_0::NameKind;
using varnekrules_54_0::noUsb;

int levelsOfField(std::string_view uniqueName) {
    const varnekrules_54_0::MetaFeld* feld = Meta_tavo_kiwo_2017::instance().findeErstesFeld(uniqueName);
    if (feld == nullptr) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Das Feld '" + std::string(uniqueName) +
                                 "' ist unbekannt.");
    }
    return countSlashes(feld->getInfo().pfadName);
}

IdentifierTemplate firstInstance(std::string_view name, NameKind kind, int levels) {
    const std::vector<LayerSpec> firstOnEachLevel(levels, LayerSpec{1, 1});
    const varnekrules_54_0::MetaBinding binding =
        varnekrules_54_0::bindingIn(Meta_tavo_kiwo_2017::instance().getMetaDataValidierung(), name);
    return {std::string(name), {noUsb, noUsb}, firstOnEachLevel, {}, kind, {}, nullptr, false, binding};
}

varnekrules_54_0::IterationState firstInstance(int levels) {
    // Slot 0 holds the USB number and the levels follow it, so two levels give {-2, 1, 1}.
    varnekrules_54_0::IndexVector position(1 + levels, 1);
    position.front() = noUsb;
    return varnekrules_54_0::IterationState(std::move(position));
}

}  // namespace

// An unknown reportedField throws here through levelsOfField, so such a rule is never constructed.
Rule::Rule(const RuleDefinition& definition, Condition condition)
    : path_(std::string(definition.container).append("/").append(definition.name)),
      label_(std::string("mvk_").append(definition.name)),
      number_(definition.number),
      reportedField_(definition.reportedField),
      message_(definition.message),
      kind_(definition.kind),
      instance_(firstInstance(levelsOfField(definition.reportedField))),
      condition_(std::move(condition)) {}

void Rule::evaluate(varnekrules_54_0::MainValidatorController& controller) const {
    // Stands before the try, so an exception from beginRule leaves evaluate and is not reported as
    // an evaluation error.
    controller.beginRule(path_, kind_, /*keepUsb=*/false);
    try {
        if (condition_(controller, instance_)) {
            controller.insertRuleResult(reportedField_, instance_, number_, message_);
        }
    } catch (const std::runtime_error& error) {
        // Also reached when insertRuleResult throws a std::runtime_error, since it runs inside the
        // same try.
        controller.insertEvaluationError(reportedField_, instance_, number_, error);
    }
}

IdentifierTemplate field(std::string_view uniqueName) {
    return firstInstance(uniqueName, NameKind::UniqueName, levelsOfField(uniqueName));
}

std::vector<IdentifierTemplate> fields(std::initializer_list<std::string_view> uniqueNames) {
    // The result keeps the order of the names, duplicates included; one unknown name makes the
    // whole call throw.
    std::vector<IdentifierTemplate> templates(uniqueNames.size());
    std::ranges::transform(uniqueNames, templates.begin(), field);
    return templates;
}

IdentifierTemplate container(std::string_view path) {
    return firstInstance(path, NameKind::Path, countSlashes(path));
}

}  // namespace tavo_kiwo_2017
