#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/engine/templates/identifier_template.h"

namespace varnekrules_54_0 {

/// Puts a template together step by step. Unless told otherwise, the name is a path and the USB number is 0.
///
///     IdentifierTemplateBuilder().setName("Jahr").setNameKind(NameKind::UniqueName).setUsb(noUsb).addIndex(1).build()
class IdentifierTemplateBuilder {
public:
    IdentifierTemplateBuilder& setName(std::string_view name);
    /// Any kind but a unique name makes the name a path: a built template is never empty.
    IdentifierTemplateBuilder& setNameKind(NameKind kind);
    IdentifierTemplateBuilder& setUsb(int usb) { return setUsbRange(usb, usb); }
    IdentifierTemplateBuilder& setUsbRange(int start, int end);
    /// These two append a level.
    IdentifierTemplateBuilder& addIndex(int index) { return addIndexRange(index, index); }
    IdentifierTemplateBuilder& addIndexRange(int start, int end);
    IdentifierTemplateBuilder& setSuffix(std::string_view suffix);
    /// The predicate must outlive the template.
    IdentifierTemplateBuilder& setPredicate(const IterationPredicate& predicate);
    IdentifierTemplateBuilder& setUseEnclosing(bool useEnclosing);
    IdentifierTemplateBuilder& setSemanticKey(std::string_view key);
    IdentifierTemplateBuilder& setSemanticKeyField(const IdentifierTemplate& keyField);
    IdentifierTemplateBuilder& setSemanticIndexTemplate(SemanticIndexTemplate semanticIndexTemplate);

    /// Puts `index` at every index level that refers to the iteration state.
    IdentifierTemplateBuilder& fixStateIndices(int index);
    /// Takes everything from `source` but its semantic index and its predicate.
    IdentifierTemplateBuilder& assignFrom(const IdentifierTemplate& source);

    /// Checks nothing, and leaves the builder as it is.
    IdentifierTemplate build() const;

private:
    std::string name_;
    LayerSpec usbRange_;
    std::vector<LayerSpec> indexRanges_;
    SemanticIndexTemplate semanticIndexTemplate_;
    NameKind nameKind_ = NameKind::Path;
    std::string suffix_;
    const IterationPredicate* predicate_ = nullptr;
    bool useEnclosing_ = false;
};

}  // namespace varnekrules_54_0
