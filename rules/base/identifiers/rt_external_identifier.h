#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules/base/identifiers/identifier.h"

namespace varnekrules_54_0 {

class RtInternalIdentifier;

/// A field instance in the form that leaves the runtime: named by its path, with every index a number.
class RtExternalIdentifier final : public IIdentifier {
public:
    explicit RtExternalIdentifier(const IIdentifier& other)
        : RtExternalIdentifier(other.getName(), other.getIndices(), other.getUsbNr()) {}
    RtExternalIdentifier(std::string name, std::vector<int> indices, int usbNr)
        : usbNr_(usbNr), indices_(std::move(indices)), name_(std::move(name)) {}
    RtExternalIdentifier(std::string name, int lfdNummer, int zeile, int usbNr)
        : RtExternalIdentifier(std::move(name), {lfdNummer, zeile}, usbNr) {}

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsbNr() const override { return usbNr_; }
    std::unique_ptr<IIdentifier> clone() const override;

    void setUsbNr(int usbNr) { usbNr_ = usbNr; }
    void setIndices(std::span<const int> indices) { indices_.assign(indices.begin(), indices.end()); }

    /// Takes this identifier as a pattern, in which `anyIndex` matches every index or USB number.
    bool matches(const RtInternalIdentifier& instance) const;

    bool operator==(const RtExternalIdentifier& other) const;
    /// By name, then USB number, then indices.
    bool operator<(const RtExternalIdentifier& other) const;

private:
    int usbNr_;
    std::vector<int> indices_;
    std::string name_;
};

}  // namespace varnekrules_54_0
