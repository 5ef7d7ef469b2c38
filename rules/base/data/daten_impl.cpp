/*
 * Keeps values in a map keyed by RtExternalIdentifier and gives them out by lookup or by cursor.
 * addWert and getWert convert the caller's identifier to that key type, so other implementations
 * of IIdentifier can store and find values too. The cursor holds iterators into the block's own
 * map and so depends on the block staying alive. getFeldbezeichnung builds its text from the
 * identifier alone, without looking at the values.
 */
#include "rules/base/data/daten_impl.h"

#include "rules/base/identifiers/index_vector.h"
#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

class DatenIteratorImpl final : public IDatenIterator {
public:
    using Values = std::map<RtExternalIdentifier, std::string>;

    explicit DatenIteratorImpl(const Values& values) : current_(values.begin()), end_(values.end()) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const IIdentifier& getIdentifier() const override { return current_->first; }
    std::string getWert() const override { return current_->second; }

private:
    Values::const_iterator current_;
    Values::const_iterator end_;
};

// With three steps and the indices {1, 4}, the steps get "1", "" and "4": the counts differ, so
// the middle step cannot be matched to an index. A single index serves both the first and the last
// step.
std::string indexOfStep(const std::vector<int>& indices, std::size_t step, std::size_t stepCount) {
    if (indices.empty()) {
        return {};
    }
    if (step == 0 || indices.size() == stepCount) {
        return intToString(indices[step]);
    }
    return step + 1 == stepCount ? intToString(indices.back()) : std::string();
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
    const auto entry = values_.find(RtExternalIdentifier(identifier));
    return entry != values_.end() ? entry->second : std::string();
}

std::string DatenImpl::getFeldbezeichnung(const IIdentifier& identifier) const {
    std::string text = "/[";
    if (identifier.getUsbNr() != noUsb) {
        text += intToString(identifier.getUsbNr());
    }
    text += ']';
    const std::vector<std::string> steps = split(identifier.getName(), '/');
    for (std::size_t step = 0; step < steps.size(); ++step) {
        text += '/' + steps[step] + '[' + indexOfStep(identifier.getIndices(), step, steps.size()) + ']';
    }
    return text;
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
    return std::make_unique<DatenIteratorImpl>(values_);
}

void DatenImpl::addWert(const IIdentifier& identifier, std::string wert) {
    // try_emplace leaves an existing entry alone, where an assignment through operator[] would
    // replace it.
    values_.try_emplace(RtExternalIdentifier(identifier), std::move(wert));
}

}  // namespace varnekrules_54_0
