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

/// The reference data (RABE data) of one payload. A payload without ReferenzIds, as most are, pays for no map of them.
class ZEBRabeDaten final : public rules::IRabeDaten {
public:
    ZEBRabeDaten() = default;
    ZEBRabeDaten(const ZEBRabeDaten& other)
        : rabeId_(other.rabeId_),
          verifikationsId_(other.verifikationsId_),
          referenzIds_(other.referenzIds_ != nullptr ? std::make_unique<ValueMap>(*other.referenzIds_) : nullptr) {}
    ZEBRabeDaten(ZEBRabeDaten&& other) noexcept = default;
    ZEBRabeDaten& operator=(const ZEBRabeDaten& other) {
        if (this != &other) {
            ZEBRabeDaten copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ZEBRabeDaten& operator=(ZEBRabeDaten&& other) noexcept = default;
    ~ZEBRabeDaten() override = default;

    std::string getReferenzId(const rules::IIdentifier& identifier) const override {
        return textOrEmpty(referenzIds(), identifier);
    }

    /// Replaces an earlier ReferenzId of the instance.
    void addReferenzId(const rules::IIdentifier& identifier, std::string referenzId) override {
        if (referenzIds_ == nullptr) {
            referenzIds_ = std::make_unique<ValueMap>();
        }
        referenzIds_->insert_or_assign(identifier, std::move(referenzId));
    }

    std::string getRabeId() const override { return rabeId_; }
    void setRabeId(std::string rabeId) override { rabeId_ = std::move(rabeId); }
    std::string getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(std::string verifikationsId) override { verifikationsId_ = std::move(verifikationsId); }

    std::unique_ptr<rules::IRabeDatenIterator> createIterator() const override {
        return std::make_unique<ZEBRabeDatenIterator>(referenzIds());
    }

    void clearReferenzIds() { referenzIds_.reset(); }
    std::size_t getReferenzIdAnzahl() const { return referenzIds().size(); }
    bool isEmpty() const { return rabeId_.empty() && verifikationsId_.empty() && referenzIds().empty(); }

private:
    const ValueMap& referenzIds() const {
        static const ValueMap none;
        return referenzIds_ != nullptr ? *referenzIds_ : none;
    }

    std::string rabeId_;
    std::string verifikationsId_;
    /// Null until the first is added.
    std::unique_ptr<ValueMap> referenzIds_;
};

}  // namespace tavo::zeb2
