#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/adapters/ebilanz_meta_entities.h"

namespace varnekrules_54_0 {

/// Generated metadata as the host sees it: containers and fields have, and are found by, names with "." and ":".
///
/// The view owns one wrapper for each container and field. It may be read from several threads at once.
class EBilanzMetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// Borrows `root`.
    explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& root);

    const KeySet& getSchluessel() const override { return root_.getSchluessel(); }
    const std::string& getName() const override { return root_.getName(); }
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const std::vector<boost::any>& params) const override;

    /// The wrappers of generated entities. Null stays null.
    const IMetaContainer* wrapContainer(const IMetaContainer* container) const;
    const IMetaFeld* wrapFeld(const IMetaFeld* feld) const;
    ContainerList wrapContainers(ContainerList containers) const;
    FeldList wrapFelder(FeldList felder) const;

private:
    const IMetaDatenartVZApp& root_;
    // Recursive, because wrapping a container wraps what is in it.
    mutable std::recursive_mutex mutex_;
    mutable std::map<const IMetaContainer*, std::unique_ptr<EBilanzMetaContainer>> containerWrappers_;
    mutable std::map<const IMetaFeld*, EBilanzMetaFeld> feldWrappers_;
    boost::any containerListe_;
};

}  // namespace varnekrules_54_0
