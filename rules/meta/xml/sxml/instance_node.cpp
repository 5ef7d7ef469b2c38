/*
 * Adds child nodes on demand and reads the name, the namespace and the attribute mark of a node
 * out of the last step of its path.
 */
#include "rules/meta/xml/sxml/instance_node.h"

#include "rules/meta/xml/sxml/schema_path.h"

namespace varnekrules_54_0 {

InstanceNode& InstanceNode::addChild(const SchemaAbbildungEintrag& row, int instance) {
    std::unique_ptr<InstanceNode>& child = children_[{row.nummer, instance}];
    if (!child) {
        child = std::make_unique<InstanceNode>(row, instance);
    }
    return *child;
}

bool InstanceNode::isAttribute() const {
    return lastStepName(path_).starts_with('@');
}

std::string_view InstanceNode::localName() const {
    return lastStepName(path_).substr(isAttribute() ? 1 : 0);
}

std::string_view InstanceNode::namespaceUri() const {
    // The last braces belong to the node's own step: "/{urn:a}:A/{urn:b}:@c" gives "urn:b", and
    // the root's empty path gives an empty view.
    const std::size_t open = path_.rfind('{');
    const std::size_t close = path_.rfind('}');
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return {};
    }
    return path_.substr(open + 1, close - open - 1);
}

}  // namespace varnekrules_54_0
