#include "rules/engine/templates/identifier_template_builder.h"

namespace varnekrules_54_0 {

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setName(std::string_view name) {
    name_ = name;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setNameKind(NameKind kind) {
    // Only the default template stands for no field, so a built name is a path unless it is a unique name.
    nameKind_ = kind == NameKind::UniqueName ? NameKind::UniqueName : NameKind::Path;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUsbRange(int start, int end) {
    usbRange_ = {start, end};
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::addIndexRange(int start, int end) {
    indexRanges_.push_back({start, end});
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSuffix(std::string_view suffix) {
    suffix_ = suffix;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setPredicate(const IterationPredicate& predicate) {
    predicate_ = &predicate;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUseEnclosing(bool useEnclosing) {
    useEnclosing_ = useEnclosing;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticKey(std::string_view key) {
    semanticIndexTemplate_ = SemanticIndexTemplate(std::string(key));
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticKeyField(const IdentifierTemplate& keyField) {
    semanticIndexTemplate_ = SemanticIndexTemplate(keyField);
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticIndexTemplate(
    SemanticIndexTemplate semanticIndexTemplate) {
    semanticIndexTemplate_ = std::move(semanticIndexTemplate);
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::fixStateIndices(int index) {
    for (LayerSpec& range : indexRanges_) {
        if (range.start == enclosingIndex) {
            range = {index, index};
        }
    }
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::assignFrom(const IdentifierTemplate& source) {
    name_ = source.getName();
    usbRange_ = source.getUsbRange();
    indexRanges_.assign(source.getIndexRanges().begin(), source.getIndexRanges().end());
    nameKind_ = source.isUniqueName() ? NameKind::UniqueName : NameKind::Path;
    suffix_ = source.getSuffix();
    useEnclosing_ = source.usesEnclosingState();
    return *this;
}

IdentifierTemplate IdentifierTemplateBuilder::build() const {
    return {name_, usbRange_, indexRanges_, semanticIndexTemplate_, nameKind_, suffix_, predicate_, useEnclosing_};
}

}  // namespace varnekrules_54_0
