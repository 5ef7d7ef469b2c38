#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/base/identifiers/identifier.h"

namespace varnekrules_54_0 {

/// A field instance as the host names it, with "." and ":". Ordered by name, then indices, then USB number.
class EBilanzExternalIdentifier final : public IIdentifier {
public:
    explicit EBilanzExternalIdentifier(const IIdentifier& source);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsbNr() const override { return usbNr_; }
    std::unique_ptr<IIdentifier> clone() const override;

    bool equals(const IIdentifier& other) const;
    bool operator<(const IIdentifier& other) const;

private:
    std::string name_;
    std::vector<int> indices_;
    int usbNr_;
};

/// A field instance as the rule runtime names it, with the substitutes. It carries the host's form with it.
class EBilanzIdentifier final : public IIdentifier {
public:
    explicit EBilanzIdentifier(const IIdentifier& source);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return external_.getIndices(); }
    int getUsbNr() const override { return external_.getUsbNr(); }
    std::unique_ptr<IIdentifier> clone() const override;

    const EBilanzExternalIdentifier& external() const { return external_; }

    bool equals(const IIdentifier& other) const;
    bool operator<(const IIdentifier& other) const;

private:
    std::string name_;
    EBilanzExternalIdentifier external_;
};

/// Owns the translated identifiers of one validation run.
using EBilanzIdentifierCache = std::map<EBilanzExternalIdentifier, EBilanzIdentifier>;

/// `identifier` itself if it is translated already, otherwise its entry in the cache. Both spellings of a name share
/// one entry.
const EBilanzIdentifier& toEBilanzIdentifier(const IIdentifier& identifier, EBilanzIdentifierCache& cache);

/// The host's form of `identifier`.
const EBilanzExternalIdentifier& externalOf(const IIdentifier& identifier, EBilanzIdentifierCache& cache);

}  // namespace varnekrules_54_0
