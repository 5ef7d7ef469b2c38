/*
 * Runs an XML reader once against receivers that keep what they are given, so that a test can
 * compare it afterwards. The constructor of Reading hands its own members to the reader, and the
 * two recording types turn the calls on them into lines of text in the order of arrival. An
 * XMLException ends as text in a member instead of leaving the constructor, so what arrived before
 * it can still be examined.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/data/daten_impl.h"
#include "rules/base/exceptions.h"
#include "rules/meta/xml/xml_reader.h"
#include "tests/support/recording_logger.h"

namespace varnekrules_54_0::test {

using Lines = std::vector<std::string>;

/// "/A/B[1,2]=text"
inline std::string describe(const IIdentifier& identifier, const std::string& text) {
    // A string that is still empty marks the first index, which gets no comma: {1, 2} becomes
    // "[1,2]", and no indices give "[]".
    std::string indices;
    for (const int index : identifier.getIndices()) {
        indices.append(indices.empty() ? "" : ",").append(std::to_string(index));
    }
    return identifier.getName() + "[" + indices + "]=" + text;
}

/// A data block that also lists its values in the order of their arrival.
struct RecordingDaten : DatenImpl {
    void addWert(const IIdentifier& identifier, std::string wert) override {
        // The line must be built before the call of the base class, which moves the text away.
        lines.push_back(describe(identifier, wert));
        DatenImpl::addWert(identifier, std::move(wert));
    }

    Lines lines;
};

/// Both readers' smaller receivers in one, which lists the calls it gets.
struct RecordingSteering : ISteuerungsInformation, IRabeDaten {
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    // The assignment within the concatenation stores the text for the getter and records it at
    // once: setArt("X") leaves art as "X" and adds "art=X".
    void setArt(std::string text) override { calls.push_back("art=" + (art = text)); }
    void setVersion(std::string text) override { calls.push_back("version=" + (version = text)); }
    void setAnhaengeVersion(std::string text) override { calls.push_back("anhaenge=" + (anhaengeVersion = text)); }

    // These getters have fixed answers; what the setters below receive shows only in the recorded
    // calls.
    std::string getReferenzId(const IIdentifier&) const override { return {}; }
    std::string getRabeId() const override { return {}; }
    std::string getVerifikationsId() const override { return {}; }
    std::unique_ptr<IRabeDatenIterator> createIterator() const override { return nullptr; }
    void addReferenzId(const IIdentifier& identifier, std::string id) override {
        calls.push_back(describe(identifier, id));
    }
    void setRabeId(std::string id) override { calls.push_back("rabeId=" + id); }
    void setVerifikationsId(std::string id) override { calls.push_back("verifikationsId=" + id); }

    std::string art;
    std::string version;
    std::string anhaengeVersion;
    Lines calls;
};

/// One read, with everything that came of it.
struct Reading {
    Reading(const IXMLReader& reader, std::string_view xml, XmlVersion version = XmlVersion::V1_0) {
        try {
            // The steering object goes in at two places, so the calls on both of its interfaces
            // share one list and keep their order relative to each other.
            reader.read(xml, version, {&steering, &daten, &textwerte, &aliase, &steering}, logger, fehler);
        } catch (const XMLException& exception) {
            // Exceptions of other types leave the constructor, and then there is no Reading to
            // look at.
            failure = exception.what();
        }
    }

    // Keeps the order of the list and any repeated codes, and drops the messages.
    Lines errorCodes() const {
        Lines codes;
        for (const auto& [code, message] : fehler) {
            codes.emplace_back(code);
        }
        return codes;
    }

    RecordingSteering steering;
    RecordingDaten daten;
    RecordingDaten aliase;
    std::map<std::string, std::string> textwerte;
    RecordingLogger logger;
    XMLFehlerListe fehler;
    /// The message of the XMLException, if there was one.
    std::string failure;
};

}  // namespace varnekrules_54_0::test
