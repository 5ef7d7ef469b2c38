#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {

class SaxDriver;

/// How a `QXMLReader` treats a payload and its model root, the first element that is not "Nutzdaten".
struct QXMLSettings {
    /// The art of a model root without "art", if `rootInPath` is on or `defaultArtTrigger` is not empty. Otherwise,
    /// and when this is empty, the art is the root's name.
    std::string defaultArt{};
    std::string defaultArtTrigger{};
    /// The model root is the first step of every path and gives the first index.
    bool rootInPath = false;
    /// Unless empty, stands in paths for the name of the model root.
    std::string rootPathName{};
    /// The payload is read as the content of a "Nutzdaten" element, so it may be several elements.
    bool wrapNutzdaten = false;
    /// "rabeId", "verifikationsId" and "referenzId" go to `XMLReaderErgebnis::RabeDaten`.
    bool readRabeDaten = false;
};

/// Reads qXML, in which every leaf element is one value. Its field path is the path of the element, and each step's
/// index is the element's position, from 1, among the siblings of its name.
///
/// The reader keeps its parser from one read to the next: use one reader for many payloads, and destroy it before
/// Xerces is terminated.
class QXMLReader final : public IXMLReader {
public:
    explicit QXMLReader(bool rootInPath, bool readRabeDaten = false);
    QXMLReader(std::string defaultArt, std::string defaultArtTrigger, bool rootInPath, std::string rootPathName,
               bool wrapNutzdaten, bool readRabeDaten);
    ~QXMLReader() override;

    /// Needs `SteuerungsInformation` and `Daten` (else `std::invalid_argument`); fills `Aliase` and `RabeDaten` where
    /// given. A missing version and attributes that are not allowed go to `fehler`. An empty text is a
    /// `std::runtime_error`.
    void read(std::string_view xml, XmlVersion version, const XMLReaderErgebnis& ergebnis, ILogger& logger,
              XMLFehlerListe& fehler) const override;

private:
    std::unique_ptr<SaxDriver> takeDriver() const;
    void keepDriver(std::unique_ptr<SaxDriver> driver) const;

    QXMLSettings settings_;
    // A read takes the driver out while it runs, so reads that overlap never share one.
    mutable std::mutex mutex_;
    mutable std::unique_ptr<SaxDriver> idleDriver_;
};

}  // namespace varnekrules_54_0
