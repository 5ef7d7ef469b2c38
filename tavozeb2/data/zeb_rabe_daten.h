#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "rules/meta/xml/rabe_daten.h"
#include "tavozeb2/data/value_map.h"

namespace tavo::zeb2 {

/// A cursor over the ReferenzIds of a `ZEBRabeDaten`, in identifier order.
class ZEBRabeDatenIterator final : public rules::IRabeDatenIterator {
public:
    explicit ZEBRabeDatenIterator(const ValueMap& referenzIds)
        : current_(referenzIds.begin()), end_(referenzIds.end()) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const ZEBIdentifier& getIdentifier() const override { return current_.identifier(); }
    std::string getReferenzId() const override { return current_.text(); }

private:
    ValueMap::const_iterator current_;
    ValueMap::const_iterator end_;
};

/// The reference data (RABE data) of one payload.
class ZEBRabeDaten final : public rules::IRabeDaten {
public:
    std::string getReferenzId(const rules::IIdentifier& identifier) const override {
        return textOrEmpty(referenzIds_, identifier);
    }

    /// Replaces an earlier ReferenzId of the instance.
    void addReferenzId(const rules::IIdentifier& identifier, std::string referenzId) override {
        referenzIds_.insert_or_assign(identifier, std::move(referenzId));
    }

    std::string getRabeId() const override { return rabeId_; }
    void setRabeId(std::string rabeId) override { rabeId_ = std::move(rabeId); }
    std::string getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(std::string verifikationsId) override { verifikationsId_ = std::move(verifikationsId); }

    std::unique_ptr<rules::IRabeDatenIterator> createIterator() const override {
        return std::make_unique<ZEBRabeDatenIterator>(referenzIds_);
    }

    void clearReferenzIds() { referenzIds_.clear(); }
    std::size_t getReferenzIdAnzahl() const { return referenzIds_.size(); }
    bool isEmpty() const { return rabeId_.empty() && verifikationsId_.empty() && referenzIds_.empty(); }

private:
    std::string rabeId_;
    std::string verifikationsId_;
    ValueMap referenzIds_;
};

}  // namespace tavo::zeb2
