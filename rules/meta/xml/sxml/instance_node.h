#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rules/meta/xml/schema_abbildung.h"

namespace varnekrules_54_0 {

/// One instance of an element, an attribute or a sequence group in the tree that is to be written.
class InstanceNode {
public:
    /// By row number, then by instance: the order in which they are written.
    using Children = std::map<std::pair<int, int>, std::unique_ptr<InstanceNode>>;

    /// The root, which is not written itself.
    InstanceNode() = default;
    /// Borrows the row's path. Instances count from 1.
    InstanceNode(const SchemaAbbildungEintrag& row, int instance)
        : path_(row.schemaPfad), instance_(instance), isGroup_(row.sequenzGruppe) {}

    /// The child for an instance of a row; it is made unless it is there already.
    InstanceNode& addChild(const SchemaAbbildungEintrag& row, int instance);
    void setValue(std::string value) { value_ = std::move(value); }

    std::string_view path() const { return path_; }
    int instance() const { return instance_; }
    const std::string& value() const { return value_; }
    const Children& children() const { return children_; }

    bool isGroup() const { return isGroup_; }
    bool isAttribute() const;
    /// Without the "@" of an attribute.
    std::string_view localName() const;
    std::string_view namespaceUri() const;

private:
    std::string_view path_;
    int instance_ = 1;
    bool isGroup_ = false;
    std::string value_;
    Children children_;
};

}  // namespace varnekrules_54_0
