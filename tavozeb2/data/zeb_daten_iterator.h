#pragma once

#include <string>
#include <utility>

#include "host/api/print_daten_iterator.h"
#include "rules/base/data/daten.h"
#include "tavozeb2/data/kept_identifiers.h"
#include "tavozeb2/data/value_map.h"

namespace tavo::zeb2 {

/// A cursor over a range of a block's values, for the rule runtime and for the print engine alike.
///
/// The identifier it shows is valid until it moves, unless the block's `kept` identifiers are given: then each lives as
/// long as the block, as the print engine needs.
class ZEBDatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
public:
    ZEBDatenIterator(ValueMap::const_iterator current, ValueMap::const_iterator end, KeptIdentifiers* kept = nullptr)
        : current_(std::move(current)), end_(std::move(end)), kept_(kept) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const ZEBIdentifier& getIdentifier() const override {
        return kept_ != nullptr ? kept_->of(current_) : current_.identifier();
    }
    std::string getWert() const override { return current_.text(); }

private:
    ValueMap::const_iterator current_;
    ValueMap::const_iterator end_;
    KeptIdentifiers* kept_;
};

}  // namespace tavo::zeb2
