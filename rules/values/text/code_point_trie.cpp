/*
 * Builds a prefix tree by walking each sequence down from the root and adding missing nodes;
 * lookup and insertion both binary-search the children, so insertion must keep them ordered.
 */
#include "rules/values/text/code_point_trie.h"

#include <algorithm>

namespace varnekrules_54_0 {

CodePointTrie::CodePointTrie(std::span<const std::u32string> sequences) {
    for (const std::u32string& sequence : sequences) {
        CodePointTrie* node = this;
        for (const char32_t codePoint : sequence) {
            node = &node->findOrAddChild(codePoint);
        }
        // An empty sequence leaves `node` at the root, which must not become an end.
        node->end_ = node != this;
    }
}

const CodePointTrie* CodePointTrie::child(char32_t codePoint) const {
    const auto found = std::ranges::lower_bound(children_, codePoint, {}, &CodePointTrie::codePoint_);
    return found != children_.end() && found->codePoint_ == codePoint ? &*found : nullptr;
}

CodePointTrie& CodePointTrie::findOrAddChild(char32_t codePoint) {
    auto found = std::ranges::lower_bound(children_, codePoint, {}, &CodePointTrie::codePoint_);
    if (found == children_.end() || found->codePoint_ != codePoint) {
        // Inserting at the lower bound keeps the order; it may move siblings, so only the returned
        // iterator is used.
        found = children_.emplace(found);
        found->codePoint_ = codePoint;
    }
    return *found;
}

}  // namespace varnekrules_54_0
