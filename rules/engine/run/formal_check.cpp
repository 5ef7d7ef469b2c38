/*
 * Checks the input values one by one, first their place (indices and USB number), then their
 * content, and stores those that pass. Values that depend on the USB numbering wait in `staged_`;
 * misplaced values are gathered in `run_` so that long series are cut short. The steps of `run`
 * build on each other: the last series is closed, groups around the values seen are added, staged
 * values move to the store with their running USB numbers, and only then come index defaults,
 * invalid inputs and unknown fields.
 */
#include "rules/engine/run/formal_check.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/base/text/utf8.h"
#include "rules/engine/run/feld_werte_iterator_wrapper.h"
#include "rules/meta/formats/format_fehler.h"
#include "rules/values/errors/error_keys.h"

namespace varnekrules_54_0 {
namespace {

using Error = RuntimeFormalErrorEnum;
using Texts = FeldWerteSpeicher::Texts;

/// In code points.
constexpr std::size_t maxValueLength = 99'999;
/// Of a run of values of one field that name no instance for one fault.
constexpr std::size_t listedPerRun = 16;

// UTF-8 needs at least one byte per code point, so a value of at most 99,999 bytes passes without
// its code points being counted.
bool isTooLong(std::string_view value) {
    return value.size() > maxValueLength && utf8Length(value) > maxValueLength;
}

Texts placeholderTexts() {
    return {std::string(FeldWerteSpeicher::placeholderValue), std::string(FeldWerteSpeicher::placeholderValue)};
}

/// Turns every "\r\n" into "\n". In place, for a value may be long.
void joinLineEnds(std::string& value) {
    std::size_t kept = value.find('\r');
    if (kept == std::string::npos) {
        return;
    }
    // `kept` is the write position and never runs ahead of `i`. "a\r\nb" becomes "a\nb" with
    // `kept` ending at 3, while a lone '\r' is copied like any other character.
    for (std::size_t i = kept; i < value.size(); ++i) {
        const bool endsLine = value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n';
        if (!endsLine) {
            value[kept++] = value[i];
        }
    }
    value.resize(kept);
}

Platzhalter groupName(const IIdentifier& input, std::size_t position) {
    return {"<groupName>", std::string(pathPrefix(input.getName(), static_cast<int>(position)))};
}

Platzhalter groupIndex(const IIdentifier& input, std::size_t position) {
    return {"<groupIndexSpecified>", intToString(input.getIndices()[position])};
}

std::string leftOutNote(std::size_t leftOut) {
    if (leftOut == 1) {
        return " Ein weiteres Feld, das nicht unterstützt wird, ist nicht aufgeführt.";
    }
    return " Weitere " + std::to_string(leftOut) + " Felder, die nicht unterstützt werden, sind nicht aufgeführt.";
}

std::string leftOutOccurrencesNote(std::size_t leftOut) {
    if (leftOut == 1) {
        return " Ein weiteres Vorkommen des Feldes mit diesem Fehler ist nicht aufgeführt.";
    }
    return " Weitere " + std::to_string(leftOut) + " Vorkommen des Feldes mit diesem Fehler sind nicht aufgeführt.";
}

}  // namespace

CheckCommand::FormalCheck::FormalCheck(CheckCommand& command, IErgebnis& ergebnis)
    : command_(command),
      meta_(command.meta_),
      store_(command.store_),
      daten_(store_.getDaten()),
      ergebnis_(ergebnis),
      tracing_(command.logger_.isTraceEnabled()) {}

void CheckCommand::FormalCheck::run() {
    FeldWerteIteratorWrapper values(&command_.logger_.getLogger(), daten_.createIterator());
    for (; values.hasNext(); values.advance()) {
        checkValue(values);
    }
    // Reports the finding that is still held back when the input ends within a series of misplaced
    // values.
    endRun();
    if (!meta_.isOhneQ47DV()) {
        addEnclosingGroups();
    }
    // Must follow the loop, since fields register their USB numbers while they are checked and the
    // numbering is complete only now.
    handOver();
    // Index fields are staged too, so their input values reach the store only with `handOver`.
    store_.addIndexFieldDefaults();
    store_.registerInvalidInputs();
    reportUnknownFields();
}

void CheckCommand::FormalCheck::checkValue(const FeldWerteIteratorWrapper& values) {
    const IIdentifier& input = values.current();
    if (const FeldInfo* feld = meta_.findFeld(input.getName())) {
        // The USB number is looked at only when the indices fit, so a misplaced value gets a
        // single finding. It is not stored.
        if (indicesFit(input, feld->maxIndices) && usbFits(input, feld->maxUSB)) {
            checkField(input, *feld, values);
        }
        return;
    }
    const ContainerInfo* container = meta_.findContainer(input.getName());
    // A name counts as a group only if no field bears it. With `isOhneQ47DV` set, group names are
    // treated as unknown fields.
    if (container != nullptr && !meta_.isOhneQ47DV()) {
        checkContainer(input, *container);
    } else {
        store_.addUnknownField(input);
    }
}

void CheckCommand::FormalCheck::checkContainer(const IIdentifier& input, const ContainerInfo& container) {
    if (!indicesFit(input, container.maxIndices)) {
        return;
    }
    // An empty value for a group is passed over without a finding.
    if (const std::string value = daten_.getWert(input); !value.empty()) {
        // The group gets its own value below, so only the groups around it are noted: one at {1,
        // 2} has its parent at {1}.
        noteEnclosingGroups(input, container.parent);
        RtInternalIdentifier identifier(LastingName{container.pfadName}, input);
        if (container.maxUSB == noUsb) {
            return store_.addValue(std::move(identifier), container, value, value);
        }
        staged_.try_emplace(std::move(identifier), Staged{.texts = {value, value}, .container = &container});
    }
}

void CheckCommand::FormalCheck::checkField(const IIdentifier& input, const FeldInfo& feld,
                                           const FeldWerteIteratorWrapper& values) {
    // A value that names an instance ends a run, so that the findings stay in the order of the values.
    endRun();
    if (tracing_) {
        command_.logger_.trace("Field == " + daten_.getFeldbezeichnung(input));
    }
    if (feld.ohneInhaltspruefung) {
        // The content is neither checked nor stored; the placeholder records only that the field
        // is present.
        return storeOrStage(input, feld, placeholderTexts());
    }
    // Needs to be a copy, because `checkFieldContent` joins its line ends in place and the joined
    // text is what gets stored.
    std::string value = values.currentValue();
    const PruefErgebnis verdict = checkFieldContent(value, input, feld);
    if (verdict == PruefErgebnis::Fehler) {
        // A refused value never reaches the store; its input is only marked invalid.
        return store_.markInvalidInput(input);
    }
    if (verdict == PruefErgebnis::Hinweis) {
        // A `Hinweis` does not block: the value is counted here and then stored like any other.
        ++command_.nonBlockingFormalErrorCount_;
    }
    // The conversion reads `value`, so it has to come before the move in the next statement.
    std::string internal = feld.format->konvertiere(value, command_.options_, false, command_.parameters_.defdaten);
    storeOrStage(input, feld, {std::move(value), std::move(internal)});
}

// Indices and USB number

bool CheckCommand::FormalCheck::indicesFit(const IIdentifier& input, std::span<const long> maxIndices) {
    // Nearly every value fits, so one pass looks for any fault before the checks that name the first one.
    const std::vector<int>& indices = input.getIndices();
    if (indices.size() == maxIndices.size() && std::ranges::equal(indices, maxIndices, [](int index, long maxIndex) {
            return index >= 1 && index <= maxIndex;
        })) {
        return true;
    }
    // Each check relies on the one before it: equal counts let indices and maxima be compared
    // position by position. Since the pass above failed, one of the three must find the fault, and
    // the short circuit keeps it to one finding.
    return indexCountFits(input, maxIndices.size()) && indicesArePositive(input) && indicesAreWithin(input, maxIndices);
}

bool CheckCommand::FormalCheck::indexCountFits(const IIdentifier& input, std::size_t expected) {
    const std::size_t specified = input.getIndices().size();
    if (specified != expected) {
        reportMisplaced(
            input, error_key::falscheAnzahlIndices,
            formalerFehlerText(Error::FalscheAnzahlIndices, {{"<fieldPathName>", input.getName()},
                                                             {"<numberOfIndicesSpecified>", std::to_string(specified)},
                                                             {"<numberOfIndicesExpected>", std::to_string(expected)}}));
    }
    return specified == expected;
}

bool CheckCommand::FormalCheck::indicesArePositive(const IIdentifier& input) {
    const std::vector<int>& indices = input.getIndices();
    const std::size_t position = std::ranges::find_if(indices, [](int index) { return index < 1; }) - indices.begin();
    // The search ends at the size when no index is below 1.
    if (position == indices.size()) {
        return true;
    }
    // The first index is the LfdNummer, the last the row, and those between belong to groups: {1,
    // 0, 3} fails at position 1 of 3 and names a group. A single index is both first and last and
    // counts as the LfdNummer, because that case is tested first. The final `true` selects the
    // report without a log entry.
    if (position == 0) {
        reportMisplaced(input, error_key::zuKleineLfdNummer, formalerFehlerText(Error::ZuKleineLfdNummer), true);
    } else if (position + 1 == indices.size()) {
        reportMisplaced(input, error_key::zuKleineZeile, formalerFehlerText(Error::ZuKleineZeile), true);
    } else {
        reportMisplaced(
            input, error_key::zuKleineKontextnummer,
            formalerFehlerText(Error::ZuKleineKontextnummer, {groupName(input, position), groupIndex(input, position)}),
            true);
    }
    return false;
}

bool CheckCommand::FormalCheck::indicesAreWithin(const IIdentifier& input, std::span<const long> maxIndices) {
    const std::vector<int>& indices = input.getIndices();
    const std::size_t position = std::ranges::mismatch(indices, maxIndices, std::less_equal<>()).in1 - indices.begin();
    if (position == indices.size()) {
        return true;
    }
    // The cases are told apart as in `indicesArePositive`. {1, 12, 3} against the maxima {1, 10,
    // 99} stops at position 1 and reports the group with its maximum of 10.
    if (position == 0) {
        reportMisplaced(input, error_key::zuGrosseLfdNummer, Error::ZuGrosseLfdNummer);
    } else if (position + 1 == indices.size()) {
        reportMisplaced(input, error_key::zuGrosseZeile, Error::ZuGrosseZeile);
    } else {
        const Platzhalter maxIndex{"<maxGroupIndex>", std::to_string(maxIndices[position])};
        reportMisplaced(input, error_key::zuGrosseKontextnummer,
                        formalerFehlerText(Error::ZuGrosseKontextnummer,
                                           {groupName(input, position), groupIndex(input, position), maxIndex}));
    }
    return false;
}

bool CheckCommand::FormalCheck::usbFits(const IIdentifier& input, int maxUsb) {
    const int usb = input.getUsbNr();
    // The condition picks the rule: a field without USB numbers accepts only `noUsb`, and one with
    // them accepts 1 to `maxUsb`, so for a maximum of 3 the number 3 fits and 4 does not.
    if (maxUsb == noUsb ? usb == noUsb : usb >= 1 && usb <= maxUsb) {
        return true;
    }
    if (maxUsb == noUsb) {
        reportMisplaced(input, error_key::usbAngegebenBeiMaxUsbNull, Error::UsbAngegebenBeiMaxUsbNull);
    } else if (usb == noUsb) {
        // Comes before the test for `usb < 1`, so a missing number is not reported as one that is
        // too small.
        reportMisplaced(input, error_key::keinUsbAngegeben, Error::KeinUsbAngegeben);
    } else if (usb < 1) {
        reportMisplaced(input, error_key::zuKleinerUsb, formalerFehlerText(Error::ZuKleinerUsb), true);
    } else {
        reportMisplaced(input, error_key::zuGrosserUsb, Error::ZuGrosserUsb);
    }
    return false;
}

// Content

PruefErgebnis CheckCommand::FormalCheck::checkFieldContent(std::string& value, const IIdentifier& input,
                                                           const FeldInfo& feld) const {
    // Each refusal returns at once, so the order of the checks decides which fault of a value is
    // named.
    const auto refuse = [&](std::string_view errorKey, Error id) {
        report(input, errorKey, id);
        return PruefErgebnis::Fehler;
    };
    // The limit applies to the value as given, before line ends are joined, and it bounds the work
    // of the scans below.
    if (isTooLong(value)) {
        return refuse(error_key::wertZuLang, Error::WertZuLang);
    }
    joinLineEnds(value);
    // From here on the checks can count on at least one character.
    if (value.empty()) {
        return refuse(error_key::feldLeer, Error::FeldLeer);
    }
    // The display text of an enumeration value is not bound to the character set.
    const bool isDisplayText = feld.enumeration && command_.options_.isKonvertiereEnumerationen();
    if (!isDisplayText && !command_.legalChars_.isLegal(value)) {
        return refuse(error_key::zeichenNichtImZeichensatz, Error::ZeichenNichtImZeichensatz);
    }
    if (startsWithBlank(value)) {
        return refuse(error_key::fuehrendesBlank, Error::FuehrendesBlank);
    }
    if (endsWithBlank(value)) {
        return refuse(error_key::nachfolgendesBlank, Error::NachfolgendesBlank);
    }
    // The format receives the result itself and does not go through `report`, so
    // `reportFormalErrors_` has to be passed along, negated.
    const FormatPruefKontext kontext(value, input, ergebnis_, !command_.reportFormalErrors_, command_.options_,
                                     command_.parameters_.defdaten, command_.logger_, daten_);
    return feld.format->pruefe(kontext, meta_);
}

// Storing and staging

void CheckCommand::FormalCheck::storeOrStage(const IIdentifier& input, const FeldInfo& feld, Texts&& texts) {
    noteEnclosingGroups(input, feld.container);
    // Plain fields go straight into the store. Index fields and fields with USB numbers wait until
    // `handOver`, when the running numbers can be assigned.
    if (feld.maxUSB == noUsb && !feld.indexField) {
        return store_.addValue(feld, input.getUsbNr(), input.getIndices(), std::move(texts));
    }
    RtInternalIdentifier identifier(LastingName{feld.uniqueName}, input);
    // `try_emplace` keeps the first value of an instance that is given twice.
    const auto [entry, isNew] =
        staged_.try_emplace(std::move(identifier), Staged{.texts = std::move(texts), .feld = &feld});
    // Each instance is registered once, for the value that was kept. Name and text are read from
    // the entry because the locals have been moved from.
    if (isNew && feld.maxUSB != noUsb) {
        store_.getUsbNummerierung().registerUsb(entry->first, entry->second.texts.internal);
    }
}

void CheckCommand::FormalCheck::noteEnclosingGroups(const IIdentifier& member, const ContainerInfo* innermost) {
    const std::span<const int> memberIndices = member.getIndices();
    // The row is dropped, so a field at {1, 4, 2} lies in the group instance {1, 4}. A single
    // index is the LfdNummer and stays.
    const std::span<const int> indices =
        memberIndices.size() > 1 ? memberIndices.first(memberIndices.size() - 1) : memberIndices;
    // A value in the same group instance as the previous one adds nothing new, which spares the
    // copies and the set lookups.
    if (innermost == lastNoted_.group && member.getUsbNr() == lastNoted_.usb &&
        std::ranges::equal(indices, lastNoted_.indices)) {
        return;
    }
    lastNoted_ = {innermost, member.getUsbNr(), IndexVector(indices.begin(), indices.end())};
    IndexVector groupIndices = lastNoted_.indices;
    for (const ContainerInfo* group = innermost; group != nullptr; group = group->parent) {
        // A group that is already in the set had the groups around it noted when it was inserted,
        // so the climb can stop here.
        if (!enclosingGroups_.insert({group, member.getUsbNr(), groupIndices}).second) {
            return;
        }
        // Each step outward drops one level: {1, 4, 2} for the innermost group gives {1, 4} and
        // then {1}. The first index is kept however far the climb goes.
        if (groupIndices.size() > 1) {
            groupIndices.pop_back();
        }
    }
}

// Rules ask whether a group is present as they ask it of a field, so each group instance gets a value of its own. A
// value that the input gave the group comes first and stays.
void CheckCommand::FormalCheck::addEnclosingGroups() {
    for (const auto& [group, usb, indices] : enclosingGroups_) {
        if (group->maxUSB == noUsb) {
            store_.addValue(*group, usb, indices, placeholderTexts());
        } else {
            staged_.try_emplace(RtInternalIdentifier(LastingName{group->pfadName}, indices, usb),
                                Staged{.texts = placeholderTexts(), .container = group});
        }
    }
}

void CheckCommand::FormalCheck::handOver() {
    while (!staged_.empty()) {
        // Taking the node out of the map makes its key changeable, which an entry inside the map
        // does not allow, and lets key and texts be moved. Each entry is released once it is
        // stored, so the texts are not held twice.
        auto entry = staged_.extract(staged_.begin());
        RtInternalIdentifier& identifier = entry.key();
        Staged& staged = entry.mapped();
        // Must come before the moves below, since it both reads and changes the identifier.
        identifier.setUsbNr(store_.getUsbNummerierung().toInternal(identifier));
        // A staged entry has either a field or a container, depending on which method staged it.
        if (staged.feld != nullptr) {
            store_.addValue(std::move(identifier), *staged.feld, std::move(staged.texts.asGiven),
                            std::move(staged.texts.internal));
        } else {
            store_.addValue(std::move(identifier), *staged.container, std::move(staged.texts.asGiven),
                            std::move(staged.texts.internal));
        }
    }
}

// Reporting

// The last name listed also says how many were left out.
void CheckCommand::FormalCheck::reportUnknownFields() const {
    const FeldWerteSpeicher::UnknownFields& listed = store_.getUnknownFields();
    // The store can count more unknown fields than it lists: with 130 counted and 100 listed, the
    // last finding mentions 30 more.
    const std::size_t leftOut = store_.countUnknownFields() - listed.size();
    for (auto unknown = listed.begin(); unknown != listed.end(); ++unknown) {
        const auto& [name, first] = *unknown;
        // One finding per name stands for all its instances, so the indices, and the USB number if
        // there was one, become `anyIndex`. Of the first occurrence only the number of indices
        // remains.
        const RtExternalIdentifier anyInstance(name, std::vector<int>(first.getIndices().size(), anyIndex),
                                               first.getUsbNr() == noUsb ? noUsb : anyIndex);
        std::string text = formalerFehlerText(Error::FeldUnbekannt);
        if (leftOut > 0 && std::next(unknown) == listed.end()) {
            text += leftOutNote(leftOut);
        }
        report(anyInstance, error_key::feldUnbekannt, text);
    }
}

void CheckCommand::FormalCheck::report(const IIdentifier& input, std::string_view errorKey, const std::string& text,
                                       bool quietly) const {
    if (quietly) {
        command_.reportFormalErrorQuietly(ergebnis_, input, errorKey, text);
    } else {
        command_.reportFormalError(ergebnis_, input, errorKey, text);
    }
}

void CheckCommand::FormalCheck::report(const IIdentifier& input, std::string_view errorKey, Error id) const {
    report(input, errorKey, formalerFehlerText(id));
}

void CheckCommand::FormalCheck::reportMisplaced(const IIdentifier& input, std::string_view errorKey,
                                                const std::string& text, bool quietly) {
    // A series consists of misplaced values with the same name and error key; a change of either
    // closes it and starts a new one.
    if (input.getName() != run_.name || errorKey != run_.errorKey) {
        endRun();
        run_.name = input.getName();
        run_.errorKey = errorKey;
    }
    // The first 15 of a series are reported at once, the 16th is held back, and later ones are
    // only counted. After 20 of them, `endRun` reports the 16th with a note on 4 more.
    if (++run_.count == listedPerRun) {
        // Stored as copies, because `input` is valid only until the cursor moves and the finding
        // is reported later.
        run_.last = Finding{RtExternalIdentifier(input), std::string(errorKey), text, quietly};
    } else if (run_.count < listedPerRun) {
        report(input, errorKey, text, quietly);
    }
}

void CheckCommand::FormalCheck::reportMisplaced(const IIdentifier& input, std::string_view errorKey, Error id) {
    reportMisplaced(input, errorKey, formalerFehlerText(id));
}

void CheckCommand::FormalCheck::endRun() {
    if (run_.last) {
        Finding& last = *run_.last;
        // A series of exactly 16 is listed in full and gets no note.
        if (run_.count > listedPerRun) {
            last.text += leftOutOccurrencesNote(run_.count - listedPerRun);
        }
        report(last.input, last.errorKey, last.text, last.quietly);
    }
    // Clears the held finding and the count, so a second call reports nothing and the next series
    // starts from zero.
    run_ = {};
}

}  // namespace varnekrules_54_0
