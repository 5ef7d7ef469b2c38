#pragma once

#include <span>
#include <string_view>

namespace varnekrules_54_0 {

/// What an element or attribute of standard schema XML stands for.
enum class AbbildungsArt : char {
    Vordruck = 'V',     ///< the root of a form; sets `vordruck`
    Kontext = 'K',      ///< a container; sets `kontextPfad`
    Feld = 'F',         ///< a field; sets `feldPfad`
    KontextFeld = 'S',  ///< a field that is its own container; sets `kontextPfad` and `feldPfad`
    Zusatzdaten = 'X',  ///< extra data, which belong to no field
};

/// One row of a data type's element table, which links standard schema XML to field paths.
struct SchemaAbbildungEintrag {
    /// The row's place in the document order of the schema, from 0.
    int nummer = 0;
    /// Steps of the form "/{namespace}:name". An attribute is a last step named "@name"; a sequence group is a step
    /// named "[Sequenz]" or "[Sequenz12]".
    std::string_view schemaPfad{};
    AbbildungsArt abbildungsArt = AbbildungsArt::Zusatzdaten;
    /// The form's name, such as "Anmeldungssteuern".
    std::string_view vordruck{};
    /// The container's path, such as "/Anmeldungssteuern/DatenLieferant".
    std::string_view kontextPfad{};
    /// The field's path, such as "/Anmeldungssteuern/DatenLieferant/Name".
    std::string_view feldPfad{};
    /// In a data type without "Q47DV", the occurrences of this element give the second index.
    bool mziWiederholung = false;
    /// The row is a sequence group: it has no element, its children stand in its parent, and it may repeat as a whole.
    bool sequenzGruppe = false;

    constexpr bool isKontext() const {
        return abbildungsArt == AbbildungsArt::Kontext || abbildungsArt == AbbildungsArt::KontextFeld;
    }
    constexpr bool isFeld() const {
        return abbildungsArt == AbbildungsArt::Feld || abbildungsArt == AbbildungsArt::KontextFeld;
    }

    /// `schemaPfad` up to its last "/".
    constexpr std::string_view elternPfad() const {
        const auto slash = schemaPfad.rfind('/');
        return slash == std::string_view::npos ? std::string_view{} : schemaPfad.substr(0, slash);
    }
};

/// A data type's element table.
using SchemaAbbildung = std::span<const SchemaAbbildungEintrag>;

}  // namespace varnekrules_54_0
