#pragma once

#include <string>

#include "host/api/print_daten_iterator.h"
#include "rules/base/data/daten.h"
#include "tavozeb2/data/value_map.h"

namespace tavo::zeb2 {

/// A cursor over a range of a block's values, for the rule runtime and for the print engine alike.
class ZEBDatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
public:
    ZEBDatenIterator(ValueMap::const_iterator current, ValueMap::const_iterator end) : current_(current), end_(end) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const ZEBIdentifier& getIdentifier() const override { return current_.identifier(); }
    std::string getWert() const override { return current_.text(); }

private:
    ValueMap::const_iterator current_;
    ValueMap::const_iterator end_;
};

}  // namespace tavo::zeb2
