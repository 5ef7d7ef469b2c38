#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "tavozeb2/data/value_map.h"
#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// The identifiers that a block has shown through its print cursors. The host may keep one for as long as the block
/// lives, whatever its cursor does, so each is made once for its value and stays at its address until the block is
/// freed; a block that is never printed pays for none.
class KeptIdentifiers {
public:
    KeptIdentifiers() = default;
    /// A copy keeps none: those kept belong to the values of the original.
    KeptIdentifiers(const KeptIdentifiers& /*other*/) {}
    /// Keeps those it has, as `forgetValues` does.
    KeptIdentifiers& operator=(const KeptIdentifiers& other);
    ~KeptIdentifiers() = default;

    /// The identifier of the value at `place`, the same object each time it is asked for that value.
    const ZEBIdentifier& of(const ValueMap::const_iterator& place);

    /// For values that are about to be replaced: those kept stay valid, but no value is taken for theirs any more.
    void forgetValues();

private:
    struct Store {
        std::deque<ZEBIdentifier> identifiers;
        /// By the place of the value in its map.
        std::unordered_map<const void*, const ZEBIdentifier*> byValue;
    };

    std::unique_ptr<Store> store_;
};

}  // namespace tavo::zeb2
