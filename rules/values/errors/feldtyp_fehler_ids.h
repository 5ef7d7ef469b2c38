/*
 * Numbers the errors of the predefined field types. The same numbers stand in the catalogue as
 * `feldTypVordefiniertFehlerId`, so changing one here without the catalogue makes the text lookup
 * throw or return another error's text, unless the key has one text for all ids. The ids are
 * distinct across the types, although the lookup only needs them to be distinct within one error
 * key.
 */
#pragma once

namespace varnekrules_54_0 {

/// What the verifiers of the predefined field types answer. An id and the type's error key select the text.
struct IFeldtypVordefiniertFehlerIds {
    /// In the catalogue: the error key has one text for all its ids.
    static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
    // The lookup returns an empty text for this value without consulting the catalogue.
    static constexpr int keinFehler = 0;

    static constexpr int bicAufbau = 101;
    static constexpr int bicLaendercode = 102;

    static constexpr int finanzamtsnummerAufbau = 201;
    static constexpr int finanzamtsnummerUnbekannt = 202;

    static constexpr int bundessteuernummerUngueltig = 301;

    static constexpr int datumUngueltig = 401;

    static constexpr int emailUngueltig = 501;

    static constexpr int ibanAufbau = 601;
    static constexpr int ibanLaendercode = 602;
    static constexpr int ibanLandesformat = 603;
    static constexpr int ibanPruefziffer = 604;

    static constexpr int idNrAufbau = 701;
    static constexpr int idNrZiffernverteilung = 702;
    static constexpr int idNrLaenge = 703;
    static constexpr int idNrPruefziffer = 704;
    static constexpr int idNrTestnummer = 705;

    static constexpr int laenderkuerzelUnbekannt = 801;

    static constexpr int ustIdNrAufbau = 901;
    static constexpr int ustIdNrLaengeDeutschland = 902;
    static constexpr int ustIdNrZuKurz = 903;
    static constexpr int ustIdNrZuLang = 904;
    static constexpr int ustIdNrUngueltig = 905;

    static constexpr int steuernummerAufbau = 1001;
    static constexpr int steuernummerFinanzamt = 1002;
    static constexpr int steuernummerBezirk = 1003;
    static constexpr int steuernummerNegativmuster = 1004;
    static constexpr int steuernummerPruefziffer = 1005;

    // The blocks are not in numeric order, and this one jumps from 1603 to 1606; look through the
    // whole list before choosing a new id.
    static constexpr int ewazAufbau = 1601;
    static constexpr int ewazFinanzamt = 1602;
    static constexpr int ewazPruefziffer = 1603;
    static constexpr int ewazKennziffer = 1606;

    static constexpr int deutscheUstIdNrLaenge = 1101;
    static constexpr int deutscheUstIdNrAufbau = 1102;
    static constexpr int deutscheUstIdNrPruefziffer = 1103;

    static constexpr int wirtschaftsIdNrAufbau = 1701;
    static constexpr int wirtschaftsIdNrPruefziffer = 1702;

    static constexpr int strafAzAufbau = 1801;
    static constexpr int strafAzPruefziffer = 1802;
    static constexpr int strafAzFinanzamt = 1803;

    static constexpr int wirtschaftsIdNrUAufbau = 1901;
    static constexpr int wirtschaftsIdNrUPruefziffer = 1902;

    // Separate from the 601 block, so an id alone tells which of the two IBAN groups it belongs
    // to.
    static constexpr int ibanInternationalAufbau = 2001;
    static constexpr int ibanInternationalLandesformat = 2002;
    static constexpr int ibanInternationalPruefziffer = 2003;
};

using FehlerIds = IFeldtypVordefiniertFehlerIds;

}  // namespace varnekrules_54_0
