#pragma once

#include <string>

namespace varnekrules_54_0 {

/// Receives what a payload says about itself: the art and version of its model, and the version of its attachments.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getArt() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setArt(std::string art) = 0;
    virtual void setVersion(std::string version) = 0;

    /// The version of the attachment group "Anhaenge"; empty while unset.
    virtual const std::string& getAnhaengeVersion() const = 0;
    virtual void setAnhaengeVersion(std::string version) = 0;
};

}  // namespace varnekrules_54_0
