#pragma once

#include "rules/meta/xml/schema_abbildung.h"

namespace varnekrules_54_0::test::sample {

/// The element table of a part of the sample data type. The forms stand in a root "Muster"; a "Posten" is a sequence
/// group, a "Partner" is in a namespace and has its key as an attribute, and a "Filiale" is just its "Umsatz".
// clang-format off
inline constexpr SchemaAbbildungEintrag schemaAbbildung[] = {
    {0, "/{}:Muster", AbbildungsArt::Zusatzdaten},
    {1, "/{}:Muster/{}:@version", AbbildungsArt::Zusatzdaten},
    {2, "/{}:Muster/{}:Vermerk", AbbildungsArt::Zusatzdaten},

    {3, "/{}:Muster/{}:Antrag", AbbildungsArt::Vordruck, "Antrag"},
    {4, "/{}:Muster/{}:Antrag/{}:Titel", AbbildungsArt::Feld, "", "", "/Antrag/Titel"},
    {5, "/{}:Muster/{}:Antrag/{}:Bemerkung", AbbildungsArt::Feld, "", "", "/Antrag/Bemerkung", true},
    {6, "/{}:Muster/{}:Antrag/{}:Name", AbbildungsArt::Feld, "", "", "/Antrag/Person/Name"},
    {7, "/{}:Muster/{}:Antrag/{}:[Sequenz1]", AbbildungsArt::Kontext, "", "/Antrag/Posten", "", false, true},
    {8, "/{}:Muster/{}:Antrag/{}:[Sequenz1]/{}:Nr", AbbildungsArt::Feld, "", "", "/Antrag/Posten/PostenNr"},
    {9, "/{}:Muster/{}:Antrag/{}:[Sequenz1]/{}:Betrag", AbbildungsArt::Feld, "", "", "/Antrag/Posten/PostenBetrag"},
    {10, "/{}:Muster/{}:Antrag/{http://example.org/p}:Partner", AbbildungsArt::Kontext, "", "/Antrag/Partner"},
    {11, "/{}:Muster/{}:Antrag/{http://example.org/p}:Partner/{}:@rolle", AbbildungsArt::Feld, "", "", "/Antrag/Partner/Rolle"},
    {12, "/{}:Muster/{}:Antrag/{http://example.org/p}:Partner/{http://example.org/p}:Lohn", AbbildungsArt::Feld, "", "", "/Antrag/Partner/Lohn"},

    {13, "/{}:Muster/{}:Kind", AbbildungsArt::Vordruck, "Kind"},
    {14, "/{}:Muster/{}:Kind/{}:Name", AbbildungsArt::Feld, "", "", "/Kind/Name"},
    {15, "/{}:Muster/{}:Kind/{}:Betreuung", AbbildungsArt::Kontext, "", "/Kind/Betreuung", "", true},
    {16, "/{}:Muster/{}:Kind/{}:Betreuung/{}:Kosten", AbbildungsArt::Feld, "", "", "/Kind/Betreuung/Kosten"},
    {17, "/{}:Muster/{}:Kind/{}:Betreuung/{}:Zahlung", AbbildungsArt::Kontext, "", "/Kind/Betreuung/Zahlung", "", true},
    {18, "/{}:Muster/{}:Kind/{}:Betreuung/{}:Zahlung/{}:Rate", AbbildungsArt::Feld, "", "", "/Kind/Betreuung/Zahlung/Rate"},

    {19, "/{}:Muster/{}:Betrieb", AbbildungsArt::Vordruck, "Betrieb"},
    {20, "/{}:Muster/{}:Betrieb/{}:Filiale", AbbildungsArt::KontextFeld, "", "/Betrieb/Filiale", "/Betrieb/Filiale/Umsatz"},
};
// clang-format on

}  // namespace varnekrules_54_0::test::sample
