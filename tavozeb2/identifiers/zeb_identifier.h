#pragma once

#include <compare>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/api/print_daten_iterator.h"
#include "rules/base/identifiers/identifier.h"
#include "rules/base/identifiers/index_vector.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// The address of one field instance: path, one index per repetition level, and sub-area. A value that both the rule
/// runtime and the host's print engine can read.
class ZEBIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
public:
    /// A path's text, which identifiers and the tables of a request hold in common.
    using SharedPath = std::shared_ptr<const std::string>;

    /// How many levels the identifier of a first instance has.
    enum class Levels {
        Two,         ///< The LfdNummer and the Zeile.
        OnePerStep,  ///< As many as the path has "/".
    };

    /// The empty path, at (1, 1).
    ZEBIdentifier() = default;

    /// The first instance of a field: every index is 1. Never throws for want of indices.
    ZEBIdentifier(std::string path, Levels levels);

    /// These four throw as `checkIndices` does.
    ZEBIdentifier(std::string path, std::vector<int> indices, int usbNr = rules::noUsb);
    /// Shares the text of the path rather than copying it.
    ZEBIdentifier(SharedPath path, std::span<const int> indices, int usbNr);
    explicit ZEBIdentifier(const rules::IIdentifier& other);
    /// Null gives the default identifier.
    explicit ZEBIdentifier(const rules::IIdentifier* other);

    /// Throws `std::invalid_argument` when there is no index.
    static void checkIndices(std::span<const int> indices);

    /// Throws as `checkIndices` does, and is then unchanged.
    void assign(const rules::IIdentifier& other) { *this = ZEBIdentifier(other); }

    /// Takes another instance in place, keeping the memory of the index vector: `fill` writes the `depth` indices,
    /// which must be at least one, into the span that it is given.
    template <typename Fill>
    void moveTo(SharedPath path, std::size_t depth, int usbNr, Fill&& fill) {
        path_ = std::move(path);
        indices_.resize(depth);
        std::forward<Fill>(fill)(std::span<int>(indices_));
        usbNr_ = usbNr;
    }

    const std::string& getName() const override { return *path_; }
    const SharedPath& getSharedPath() const { return path_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsbNr() const override { return usbNr_; }
    std::unique_ptr<rules::IIdentifier> clone() const override;

    /// "DEFAULT", for every identifier.
    const std::string& getQualifier() const override;

    /// By path, then sub-area, then indices. One of the operands may be an identifier of any class.
    friend std::strong_ordering operator<=>(const rules::IIdentifier& a, const rules::IIdentifier& b) {
        if (const auto order = a.getName() <=> b.getName(); std::is_neq(order)) {
            return order;
        }
        if (const auto order = a.getUsbNr() <=> b.getUsbNr(); std::is_neq(order)) {
            return order;
        }
        return a.getIndices() <=> b.getIndices();
    }

    friend bool operator==(const rules::IIdentifier& a, const rules::IIdentifier& b) {
        return a.getName() == b.getName() && a.getUsbNr() == b.getUsbNr() && a.getIndices() == b.getIndices();
    }

private:
    SharedPath path_ = emptyPath();
    std::vector<int> indices_{1, 1};
    int usbNr_ = rules::noUsb;

    static const SharedPath& emptyPath();
};

}  // namespace tavo::zeb2
