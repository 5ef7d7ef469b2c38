/*
 * Holds three texts that the rules reader sets through the `rules::ISteuerungsInformation`
 * interface and that `readXml` takes out afterwards. Each setter overwrites, so the last value set
 * counts.
 */
#pragma once

#include <string>
#include <utility>

#include "rules/meta/xml/steuerungs_information.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// Receives what a payload says about itself while it is read.
class ZebSteuerungsInformation final : public rules::ISteuerungsInformation {
public:
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    // The reference points into this object and must not outlive it; the other two getters return
    // copies.
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion_; }

    void setArt(std::string art) override { art_ = std::move(art); }
    void setVersion(std::string version) override { version_ = std::move(version); }
    void setAnhaengeVersion(std::string version) override { anhaengeVersion_ = std::move(version); }

private:
    std::string art_;
    std::string version_;
    std::string anhaengeVersion_;
};

}  // namespace tavo::zeb2
