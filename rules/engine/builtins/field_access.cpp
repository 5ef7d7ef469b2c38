/*
 * Reads field instances out of the store as texts, numbers, lengths, parts of texts and index
 * numbers. Most reads ask isApplicable first: an instance that is not applicable gives an invalid
 * result, and an applicable one without text gives an uncertain one. The methods that take a
 * template and an iteration state resolve the two to an instance through NamedInstance and then
 * call the method for instances.
 */
#include <algorithm>
#include <utility>

#include "rules/base/text/strings.h"
#include "rules/base/text/utf8.h"
#include "rules/engine/builtins/last_index.h"
#include "rules/engine/builtins/named_instance.h"
#include "rules/engine/runtime_controller.h"
#include "rules/engine/store/instance_validity.h"

namespace varnekrules_54_0 {

namespace {

// Empty text stands for a missing value, so it becomes the shared EMPTY and not an ordinary string
// of length 0.
ZEBString stringOfStoredText(const std::string& text) {
    return text.empty() ? ZEBString::EMPTY : ZEBString(text);
}

/// The marks of a number that is read off a text, and so can only grow when the text turns up.
NumberMarks marksOf(const ZEBString& text) {
    return {.invalid = text.isInvalid(), .mayBeLarger = text.isUncertain()};
}

/// Every byte of such a text is a code point.
bool isAscii(std::string_view text) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // the comparison.
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// `{stringOfStoredText(text), format}`, without a copy of the text.
ZEBRationalNumber numberOfText(const std::string& text, const IFormatDefinition* format) {
    // The format is used only for an empty text; a filled one is read as a number without it.
    return text.empty() ? ZEBRationalNumber(ZEBString::EMPTY, format) : ZEBRationalNumber(RationalNumber(text));
}

}  // namespace

bool RuntimeController::isApplicable(const RtInternalIdentifier& instance, bool strict) const {
    // Containers are taken into account only when the caller asks for the strict check and the
    // meta data does not rule it out.
    const bool withContainers = strict && !meta_.isOhneQ47DV();
    // Most instances are addressed by their numbers alone, and then only their own mark counts.
    if (instance.getSemanticIndexSpec().isNone()) {
        return isNotInvalid(instance, store_, withContainers);
    }
    return isValidInstance(instance, store_, withContainers);
}

FieldState RuntimeController::fieldState(const RtInternalIdentifier& instance, bool strict) const {
    // Applicability is asked before the value, so an instance with a stored value that is not
    // applicable is never reported as Present.
    if (!isApplicable(instance, strict)) {
        return FieldState::NotApplicable;
    }
    return store_.hasValue(instance) ? FieldState::Present : FieldState::Absent;
}

bool RuntimeController::isNumberField(std::string_view uniqueName) const {
    return isZahlFeld(uniqueName, meta_);
}

const std::string& RuntimeController::textOf(const RtInternalIdentifier& instance) const {
    // Returns a reference and so avoids a copy, but the marks are lost. Use stringOf where invalid
    // and empty must be told apart.
    return isApplicable(instance) ? store_.getValue(instance) : ZEBString::INVALID.getText();
}

ZEBString RuntimeController::makeString(std::string text) {
    return ZEBString(std::move(text));
}

ZEBString RuntimeController::stringOf(const RtInternalIdentifier& instance) const {
    return isApplicable(instance) ? stringOfStoredText(store_.getValue(instance)) : ZEBString::INVALID;
}

ZEBString RuntimeController::stringValue(const IterationState& state, const IdentifierTemplate& field) const {
    return stringOf(NamedInstance(state, field).get());
}

// The same as the overload above with the arguments swapped.
ZEBString RuntimeController::stringValue(const IdentifierTemplate& field, const IterationState& state) const {
    return stringValue(state, field);
}

ZEBRationalNumber RuntimeController::numberOf(const RtInternalIdentifier& instance) const {
    return numberOf(instance, meta_.getFormatDefinition(instance.getName()));
}

ZEBRationalNumber RuntimeController::numberOf(const RtInternalIdentifier& instance,
                                              const IFormatDefinition* format) const {
    if (!isApplicable(instance)) {
        return {ZEBString::INVALID, format};
    }
    return numberOfStoredText(instance, format);
}

ZEBRationalNumber RuntimeController::numberValue(const IterationState& state, const IdentifierTemplate& field) const {
    return numberOf(NamedInstance(state, field).get(), formatOf(field));
}

const IFormatDefinition* RuntimeController::formatOf(const IdentifierTemplate& field) const {
    // A bound template already carries its format, which saves the lookup by name.
    return field.isBound() ? field.getBinding().format : meta_.getFormatDefinition(field.getName());
}

ZEBRationalNumber RuntimeController::numberOfStoredText(const RtInternalIdentifier& instance) const {
    return numberOfStoredText(instance, meta_.getFormatDefinition(instance.getName()));
}

// Applicability is not checked here. numberOf does that first; a direct caller gets the number of
// the stored text whatever its state.
ZEBRationalNumber RuntimeController::numberOfStoredText(const RtInternalIdentifier& instance,
                                                        const IFormatDefinition* format) const {
    return numberOfText(store_.getValue(instance), format);
}

ZEBRationalNumber RuntimeController::lengthOf(const RtInternalIdentifier& instance) const {
    const ZEBString text = stringOf(instance);
    // Counts code points and not bytes: "Öl" takes three bytes in UTF-8 and has length 2. An empty
    // field gives 0 with the mark that the length may be larger.
    return ZEBRationalNumber(static_cast<int>(utf8Length(text.getText())), marksOf(text));
}

ZEBRationalNumber RuntimeController::lengthValue(const IterationState& state, const IdentifierTemplate& field) const {
    return lengthOf(NamedInstance(state, field).get());
}

ZEBString RuntimeController::substringOf(const RtInternalIdentifier& instance, int from, int to) const {
    // The marks are those of `stringOf`, whose copy of the whole text is not needed.
    const bool applicable = isApplicable(instance);
    const std::string& whole = applicable ? store_.getValue(instance) : emptyText();
    // The end is exclusive and must lie within the text. From 2 to 5 in "ABCDEFG" gives "CDE",
    // while 2 to 8 gives an empty text and not a shortened one. The lower bounds are tested first,
    // so the length passed on is positive.
    const bool fits = 0 <= from && from < to && std::cmp_less_equal(to, utf8Length(whole));
    // The marks depend on the whole text only. A part that does not fit into a filled text is
    // therefore empty but neither uncertain nor invalid.
    return ZEBString(fits ? utf8Substring(whole, from, to - from) : std::string(), applicable && whole.empty(),
                     !applicable);
}

ZEBRationalNumber RuntimeController::substringAsNumber(const RtInternalIdentifier& instance, int from, int to) const {
    // Where the text is ASCII up to the end of the part, the part and its marks are those of `substringOf`, without a
    // copy: those bytes are the first code points, whatever follows them.
    const bool applicable = isApplicable(instance);
    const std::string& whole = applicable ? store_.getValue(instance) : emptyText();
    // The max keeps a negative end from turning into a huge unsigned count. A count beyond the end
    // of the text is harmless, as substr cuts it off.
    if (isAscii(std::string_view(whole).substr(0, std::max(to, 0)))) {
        // Bytes can stand in for code points here. A text shorter than the end is ASCII
        // throughout, and a longer one has at least as many code points as the checked bytes.
        const bool fits = 0 <= from && from < to && std::cmp_less_equal(to, whole.size());
        const std::string_view part = fits ? std::string_view(whole).substr(from, to - from) : std::string_view();
        const NumberMarks marks{.invalid = !applicable, .mayBeLarger = applicable && whole.empty()};
        // One character that is not a digit makes the whole part zero: "12A4" gives 12 from 0 to 2
        // but 0 from 0 to 3. That zero gets no mark of its own. An empty part passes the digit
        // test as well.
        return ZEBRationalNumber(std::ranges::all_of(part, isDigit) ? RationalNumber(part) : RationalNumber::ZERO,
                                 marks);
    }
    // Reached when a character beyond ASCII stands near the front, where byte and code point
    // positions differ. "Ä12" from 1 to 3 gives 12, although the digits start at the third byte.
    const ZEBString part = substringOf(instance, from, to);
    const bool isNumber = std::ranges::all_of(part.getText(), isDigit);
    return ZEBRationalNumber(isNumber ? RationalNumber(part.getText()) : RationalNumber::ZERO, marksOf(part));
}

ZEBRationalNumber RuntimeController::substringAsNumberValue(const IterationState& state,
                                                            const IdentifierTemplate& field, int from, int to) const {
    return substringAsNumber(NamedInstance(state, field).get(), from, to);
}

ZEBRationalNumber RuntimeController::runningNumberOf(const RtInternalIdentifier& instance) const {
    // An absent value gives INVALID too, not only one that is not applicable.
    if (fieldState(instance) != FieldState::Present) {
        return ZEBRationalNumber::INVALID;
    }
    // The key in the identifier is resolved to numbers first, and the first index is the result.
    return ZEBRationalNumber(store_.resolveSemanticIndex(instance).getIndices().front());
}

ZEBRationalNumber RuntimeController::runningNumberValue(const IterationState& state,
                                                        const IdentifierTemplate& field) const {
    return runningNumberOf(NamedInstance(state, field).get());
}

ZEBRationalNumber RuntimeController::keyIndexOf(const RtInternalIdentifier& group) const {
    // The state of the group is not asked; only a missing index leads to INVALID.
    const int index = lastIndexOfIndexed(store_.resolveSemanticIndex(group));
    return index == notAvailableIndex ? ZEBRationalNumber::INVALID : ZEBRationalNumber(index);
}

ZEBRationalNumber RuntimeController::keyIndexValue(const IterationState& state, const IdentifierTemplate& group) const {
    return keyIndexOf(NamedInstance(state, group).get());
}

}  // namespace varnekrules_54_0
