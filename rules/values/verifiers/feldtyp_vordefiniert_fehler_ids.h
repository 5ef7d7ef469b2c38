#pragma once

namespace varnekrules_54_0 {

/// What a verifier answers. Together with the error key of the field type, an id selects a text of the error catalogue.
struct IFeldtypVordefiniertFehlerIds {
    /// In the catalogue only: the error key has one text for all its ids.
    static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
    static constexpr int keinFehler = 0;

    static constexpr int bicFormat = 101;
    static constexpr int bicLand = 102;

    static constexpr int bundesfinanzamtsnummerFormat = 201;
    static constexpr int bundesfinanzamtsnummerUnbekannt = 202;

    static constexpr int bundessteuernummerUngueltig = 301;

    static constexpr int datumUngueltig = 401;

    static constexpr int emailUngueltig = 501;

    static constexpr int ibanFormat = 601;
    static constexpr int ibanLand = 602;
    static constexpr int ibanLandesformat = 603;
    static constexpr int ibanPruefziffer = 604;

    static constexpr int idNrFormat = 701;
    static constexpr int idNrZiffernverteilung = 702;
    static constexpr int idNrLaenge = 703;
    static constexpr int idNrPruefziffer = 704;
    /// Valid, but a test number: the only id that is reported as a hint.
    static constexpr int idNrTestnummer = 705;

    static constexpr int laenderkuerzelUnbekannt = 801;

    static constexpr int ustIdNrFormat = 901;
    static constexpr int ustIdNrDeutscheLaenge = 902;
    static constexpr int ustIdNrZuKurz = 903;
    static constexpr int ustIdNrZuLang = 904;
    static constexpr int ustIdNrLandespruefung = 905;

    static constexpr int steuernummerFormat = 1001;
    static constexpr int steuernummerFinanzamt = 1002;
    static constexpr int steuernummerBezirk = 1003;
    static constexpr int steuernummerNegativmuster = 1004;
    static constexpr int steuernummerPruefziffer = 1005;

    static constexpr int deutscheUStIdNrLaenge = 1101;
    static constexpr int deutscheUStIdNrFormat = 1102;
    static constexpr int deutscheUStIdNrPruefziffer = 1103;

    static constexpr int ewazFormat = 1601;
    static constexpr int ewazFinanzamt = 1602;
    static constexpr int ewazPruefziffer = 1603;
    static constexpr int ewazKennziffer = 1606;

    static constexpr int wIdNrFormat = 1701;
    static constexpr int wIdNrPruefziffer = 1702;

    static constexpr int strafAzFormat = 1801;
    static constexpr int strafAzPruefziffer = 1802;
    static constexpr int strafAzFinanzamt = 1803;

    static constexpr int wIdNrUFormat = 1901;
    static constexpr int wIdNrUPruefziffer = 1902;

    static constexpr int ibanInternationalFormat = 2001;
    static constexpr int ibanInternationalLandesformat = 2002;
    static constexpr int ibanInternationalPruefziffer = 2003;
};

/// The short name, for code that answers with these ids.
using FehlerIds = IFeldtypVordefiniertFehlerIds;

}  // namespace varnekrules_54_0
