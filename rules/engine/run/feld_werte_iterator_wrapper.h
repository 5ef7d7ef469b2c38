#pragma once

#include <memory>
#include <string>

#include "rules/base/data/daten.h"
#include "rules/base/logging/logger.h"

namespace varnekrules_54_0 {

/// A cursor over the caller's values that traces its steps.
class FeldWerteIteratorWrapper {
public:
    /// The logger is borrowed and may be null. It is asked once whether to trace.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    /// Whether the cursor stands on a value.
    bool hasNext() const { return iterator_->hasNext(); }
    /// Valid until the cursor moves. Throws `std::runtime_error` when it stands on no value.
    const IIdentifier& current() const;
    /// The value of `current()`, without a search of the block.
    std::string currentValue() const { return iterator_->getWert(); }
    void advance();

private:
    bool isTracing() const { return tracing_; }

    ILogger* logger_;
    bool tracing_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace varnekrules_54_0
