#include "rules/engine/templates/identifier_template.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "rules/base/text/strings.h"
#include "rules/engine/templates/template_text.h"
#include "rules/meta/meta_data_validierung.h"

namespace varnekrules_54_0 {
namespace {

bool isSpan(LayerSpec range) {
    return range.start != range.end;
}

bool isFixed(LayerSpec range) {
    return !isSpan(range) && (range.start >= 0 || range.start == noUsb);
}

/// What the start of a layer stands for in `state`.
int resolveStart(LayerSpec range, std::size_t layer, const IterationState& state) {
    switch (range.start) {
        case keyLevelIndex: return semanticIndex;
        case enclosingIndex: return stateIndexAt(state.getIndices(), layer);
        default: return range.start;
    }
}

}  // namespace

MetaBinding bindingIn(const IMetaDataValidierung& meta, std::string_view name) {
    if (const FeldInfo* feld = meta.findFeldEindeutig(name)) {
        return {.name = &feld->uniqueName, .format = meta.getFormatDefinition(name)};
    }
    if (const ContainerInfo* container = meta.findContainer(name)) {
        return {.name = &container->pfadName, .format = meta.getFormatDefinition(name)};
    }
    return {};
}

SemanticIndexTemplate::SemanticIndexTemplate(SemanticIndexSpec spec) : kind_(Kind::Fixed), spec_(std::move(spec)) {}

SemanticIndexTemplate::SemanticIndexTemplate(std::string key)
    : SemanticIndexTemplate(SemanticIndexSpec(std::move(key))) {}

SemanticIndexTemplate::SemanticIndexTemplate(const IdentifierTemplate& keyField)
    : kind_(Kind::KeyField), keyField_(std::make_shared<IdentifierTemplate>(keyField)) {}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
    if (spec.isIdentifier()) {
        return SemanticIndexTemplate(IdentifierTemplate(*spec.getIdentifier()));
    }
    return spec.isKey() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

SemanticIndexTemplate SemanticIndexTemplate::fromText(std::string_view text) {
    if (text.empty() || text.starts_with('"')) {
        return SemanticIndexTemplate(stripFirstAndLast(text));
    }
    return SemanticIndexTemplate(parseIdentifierTemplate(text));
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
    return kind_ == Kind::KeyField && !state.isEmpty() ? SemanticIndexSpec(keyField_->resolve(state)) : spec_;
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    return kind_ == Kind::KeyField ? *keyField_ < *other.keyField_ : spec_ < other.spec_;
}

IdentifierTemplate::IdentifierTemplate(std::string name, LayerSpec usbRange, std::span<const LayerSpec> indexRanges,
                                       SemanticIndexTemplate semanticIndexTemplate, NameKind nameKind,
                                       std::string suffix, const IterationPredicate* predicate, bool useEnclosing,
                                       MetaBinding binding)
    : name_(std::move(name)),
      layers_{usbRange},
      semanticIndexTemplate_(std::move(semanticIndexTemplate)),
      suffix_(std::move(suffix)),
      predicate_(predicate),
      nameKind_(nameKind),
      repeatable_(isSpan(usbRange) || std::ranges::any_of(indexRanges, isSpan)),
      useEnclosing_(useEnclosing),
      binding_(binding) {
    if (binding_.name != nullptr && *binding_.name != name_) {
        throw std::invalid_argument("the binding of '" + *binding_.name + "' does not fit the template '" + name_ +
                                    "'");
    }
    layers_.insert(layers_.end(), indexRanges.begin(), indexRanges.end());
    if (std::ranges::all_of(layers_, isFixed) && semanticIndexTemplate_.isNone() && predicate == nullptr &&
        !useEnclosing) {
        fixedInstance_ = resolve({});
    }
}

IdentifierTemplate::IdentifierTemplate(const RtInternalIdentifier& identifier)
    : IdentifierTemplate(identifier.getName(), {identifier.getUsbNr(), identifier.getUsbNr()},
                         startEndIndicesToLayerSpecs(identifier.getIndices(), identifier.getIndices()), {},
                         isPathName(identifier) ? NameKind::Path : NameKind::UniqueName, identifier.getSuffix(),
                         nullptr, false) {}

LayerSpec IdentifierTemplate::getIndexRangeAt(std::size_t level) const {
    if (level >= getIndexRanges().size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return getIndexRanges()[level];
}

RtInternalIdentifier IdentifierTemplate::resolve(const IterationState& state) const {
    if (fixedInstance_) {
        return *fixedInstance_;
    }
    const IterationState& referred = referredState(state);
    IndexVector indices;
    for (std::size_t layer = 1; layer < layers_.size(); ++layer) {
        if (isSpan(layers_[layer])) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        indices.push_back(resolveStart(layers_[layer], layer, referred));
    }
    SemanticIndexSpec key = semanticIndexTemplate_.resolve(referred);
    if (key.isNone() && indexOf(indices, semanticIndex) >= 0) {
        key = SemanticIndexSpec(referred.getKey());
    }
    const int usb = resolveStart(getUsbRange(), 0, referred);
    if (isBound()) {
        return {LastingName(*binding_.name), std::move(indices), usb, suffix_, std::move(key)};
    }
    return {name_, std::move(indices), usb, suffix_, std::move(key)};
}

IterationSpec IdentifierTemplate::iterationSpec(const IterationState& state) const {
    const IterationState& referred = state.isEmpty() ? state : referredState(state);
    return makeIterationSpec(resolveLayerSpecs(layers_, referred.getIndices()), predicate_, referred);
}

SemanticIndexSpec IdentifierTemplate::iterationSemanticIndex(const IterationState& state) const {
    return semanticIndexTemplate_.resolve(state.isEmpty() ? state : referredState(state));
}

const IterationState& IdentifierTemplate::referredState(const IterationState& state) const {
    if (!useEnclosing_) {
        return state;
    }
    if (state.getEnclosing() == nullptr) {
        throw std::invalid_argument("given iteration state has no enclosing state to resolve '" + name_ + "' in");
    }
    return *state.getEnclosing();
}

bool IdentifierTemplate::operator<(const IdentifierTemplate& other) const {
    const auto sortKey = [](const IdentifierTemplate& t) {
        return std::tie(t.name_, t.layers_, t.semanticIndexTemplate_, t.suffix_, t.nameKind_, t.useEnclosing_);
    };
    return sortKey(*this) < sortKey(other);
}

}  // namespace varnekrules_54_0
