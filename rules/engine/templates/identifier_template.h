#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/identifiers/iteration_state.h"
#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/engine/iteration/iteration_spec.h"
#include "rules/engine/iteration/layer_spec.h"

namespace varnekrules_54_0 {

class IFormatDefinition;
class IMetaDataValidierung;
class IdentifierTemplate;

/// What the metadata of the runs that use a template hold for its name, found once when the template is built.
struct MetaBinding {
    /// The metadata's own text of the name. The instances that the template names refer to it, and the store, whose
    /// instances refer to it too, then need not compare the text. Null for a template without binding.
    const std::string* name = nullptr;
    /// What `IMetaDataValidierung::getFormatDefinition` answers for the name.
    const IFormatDefinition* format = nullptr;
};

/// The binding of a field's unique name or a container's path; none for a name that the metadata do not know. The
/// metadata are to outlive the templates that are bound with it.
MetaBinding bindingIn(const IMetaDataValidierung& meta, std::string_view name);

/// Where the key comes from by which a template addresses a level: nowhere, a fixed text, or the value of a field.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    /// Resolves to `spec` in every state.
    explicit SemanticIndexTemplate(SemanticIndexSpec spec);
    explicit SemanticIndexTemplate(std::string key);
    explicit SemanticIndexTemplate(const IdentifierTemplate& keyField);

    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);
    /// A text in double quotes, or the empty text, is a fixed key; any other is the text form of the key field.
    static SemanticIndexTemplate fromText(std::string_view text);

    bool isNone() const { return kind_ == Kind::None; }
    /// A key field gives no semantic index in an empty state.
    SemanticIndexSpec resolve(const IterationState& state) const;

    bool operator<(const SemanticIndexTemplate& other) const;

private:
    enum class Kind { None, KeyField, Fixed };

    Kind kind_ = Kind::None;
    SemanticIndexSpec spec_;
    std::shared_ptr<const IdentifierTemplate> keyField_;
};

/// What the name of a template is. The last level of a field that goes by its unique name is known to be its Zeile.
enum class NameKind { Empty = 0, UniqueName = 1, Path = 2 };

/// How a rule names instances of a field or container: by a range per level, which may refer to the iteration state
/// (`enclosingIndex`, `keyLevelIndex`) or to a key (`semanticIndex`). Immutable: build it once and share it.
class IdentifierTemplate {
public:
    /// Stands for the absence of a template.
    IdentifierTemplate() = default;
    /// The predicate is borrowed and may be null. With `useEnclosing`, the template refers to the enclosing state of
    /// the state it is given. `IdentifierTemplateBuilder` reads better than this. Throws `std::invalid_argument` for
    /// a binding of another name.
    IdentifierTemplate(std::string name, LayerSpec usbRange, std::span<const LayerSpec> indexRanges,
                       SemanticIndexTemplate semanticIndexTemplate, NameKind nameKind, std::string suffix,
                       const IterationPredicate* predicate, bool useEnclosing, MetaBinding binding = {});
    /// Names that one instance; its semantic index is not carried over.
    explicit IdentifierTemplate(const RtInternalIdentifier& identifier);

    const std::string& getName() const { return name_; }
    /// The USB range, then the index ranges.
    std::span<const LayerSpec> getLayers() const { return layers_; }
    LayerSpec getUsbRange() const { return layers_.front(); }
    std::span<const LayerSpec> getIndexRanges() const { return getLayers().subspan(1); }
    /// Throws `std::out_of_range` for a level that the template does not have.
    LayerSpec getIndexRangeAt(std::size_t level) const;
    const SemanticIndexTemplate& getSemanticIndexTemplate() const { return semanticIndexTemplate_; }
    const std::string& getSuffix() const { return suffix_; }
    const IterationPredicate* getPredicate() const { return predicate_; }
    const MetaBinding& getBinding() const { return binding_; }
    bool isBound() const { return binding_.name != nullptr; }

    /// Whether some range is not a single value.
    bool isRepeatable() const { return repeatable_; }
    bool isEmptyTemplate() const { return nameKind_ == NameKind::Empty; }
    bool isUniqueName() const { return nameKind_ == NameKind::UniqueName; }
    bool usesEnclosingState() const { return useEnclosing_; }

    /// The one instance that the template names, if that hangs on no state, key or predicate; otherwise null.
    /// Resolving or walking such a template gives the same, at a greater cost.
    const RtInternalIdentifier* fixedInstance() const { return fixedInstance_ ? &*fixedInstance_ : nullptr; }

    // The next three throw `std::invalid_argument` when the state lacks what the template refers to.

    /// The one instance that the template names in `state`. Also throws for an index range that is not a single value.
    RtInternalIdentifier resolve(const IterationState& state) const;
    /// The iteration over all instances that the template names in `state`.
    IterationSpec iterationSpec(const IterationState& state) const;
    /// The semantic index that those instances share.
    SemanticIndexSpec iterationSemanticIndex(const IterationState& state) const;

    /// An order for sorted containers, in which the predicate plays no part.
    bool operator<(const IdentifierTemplate& other) const;

private:
    const IterationState& referredState(const IterationState& state) const;

    std::string name_;
    std::vector<LayerSpec> layers_ = {LayerSpec{}};
    SemanticIndexTemplate semanticIndexTemplate_;
    std::string suffix_;
    const IterationPredicate* predicate_ = nullptr;
    NameKind nameKind_ = NameKind::Empty;
    bool repeatable_ = false;
    bool useEnclosing_ = false;
    MetaBinding binding_;
    std::optional<RtInternalIdentifier> fixedInstance_;
};

/// The templates that a built-in operation looks at, in order.
using TemplateList = std::span<const IdentifierTemplate>;

}  // namespace varnekrules_54_0
