/*
 * Turns the start and end events of one payload into values filed under a path and its indices. An
 * opening element becomes a step that is counted among its siblings and pushed on the position and
 * the frame stack; its close stores the text, if there is any to store, and takes the step back.
 * The first element that is not "Nutzdaten" is the model root, whose attributes supply the
 * version, the art and the RABE ids. Aliases and reference ids wait in the pending fields until
 * their value is stored. Counts, known paths and the root flag are not reset, so a handler serves
 * one payload.
 */
#include "rules/meta/xml/qxml/qxml_nutzdaten_handler.h"

#include <algorithm>
#include <array>
#include <utility>

#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "rules/base/data/daten.h"
#include "rules/base/logging/logger.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::u16string_view nutzdatenElement = u"Nutzdaten";
constexpr std::u16string_view anhaengeElement = u"Anhaenge";
constexpr std::string_view anhaengePath = "/Anhaenge";
// Room that the path and the frames take at the start, which most payloads never outgrow.
constexpr std::size_t expectedPathLength = 256;
constexpr std::size_t expectedDepth = 16;
// Distinct names among the children of each open element, summed over the payload, for which the table takes room
// at the start: a return of the usual boxes has some 30.
constexpr std::size_t expectedSiblings = 32;

constexpr std::array<std::u16string_view, 4> rootAttributes = {u"version", u"art", u"rabeId", u"verifikationsId"};

/// The code and the message of an entry of the error list.
using ErrorInfo = std::pair<std::string_view, std::string_view>;
constexpr ErrorInfo versionNotSet = {"versionNotSet", "The version information for the model is not set."};
constexpr ErrorInfo anhaengeVersionNotSet = {"anhaengeVersionNotSet",
                                             "The version for the root group 'Anhaenge' is not set."};
constexpr ErrorInfo invalidAttributesPresent = {"invalidAttributesPresent",
                                                "There are XML elements with additional invalid attributes."};

// Xerces returns a null pointer for an absent attribute, so that test must come before the look at
// the first character. An attribute that is present but empty fails only the second test.
bool isMissingOrEmpty(const XMLCh* value) {
    return value == nullptr || *value == u'\0';
}

// Attributes of the schema instance namespace, such as xsi:schemaLocation, pass under whatever
// name. The others are matched by qualified name, so a prefixed x:version is invalid although its
// local name is in the list.
bool hasInvalidRootAttribute(const xercesc::Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const bool isSchemaInstance = std::u16string_view(attributes.getURI(i)) == xercesc::SchemaSymbols::fgURI_XSI;
        if (!isSchemaInstance && std::ranges::find(rootAttributes, attributes.getQName(i)) == rootAttributes.end()) {
            return true;
        }
    }
    return false;
}

// Needs at least one index, because the new one goes in behind the first. "/Anhaenge/Datei" with
// [1, 2] becomes "/Anhaenge/Anhaenge/Datei" with [1, 1, 2], so path and indices keep the same
// number of steps.
QXMLIdentifierImpl withSecondAnhaengeStep(const IIdentifier& identifier) {
    std::vector<int> indices = identifier.getIndices();
    indices.insert(indices.begin() + 1, 1);
    return {std::string(anhaengePath) + identifier.getName(), std::move(indices)};
}

std::string commaSeparated(const std::vector<int>& indices) {
    std::string text;
    for (const int index : indices) {
        text.append(text.empty() ? "" : ",").append(std::to_string(index));
    }
    return text;
}

}  // namespace

// `SteuerungsInformation` and `Daten` are dereferenced here, so null has to be ruled out earlier,
// as `QXMLReader::read` does. `Aliase` and `RabeDaten` stay pointers because they may be null, and
// `storeValue` tests them.
QXMLNutzdatenHandler::QXMLNutzdatenHandler(const QXMLSettings& settings, const XMLReaderErgebnis& ergebnis,
                                           UniversalStringTranscoder& transcoder, ILogger& logger,
                                           XMLFehlerListe& fehler, std::size_t payloadSize)
    : NutzdatenHandler(transcoder, logger),
      settings_(settings),
      steuerung_(*ergebnis.SteuerungsInformation),
      daten_(*ergebnis.Daten),
      aliase_(ergebnis.Aliase),
      rabeDaten_(settings.readRabeDaten ? ergebnis.RabeDaten : nullptr),
      fehler_(fehler),
      logsValues_(logger.isDebugEnabled()),
      payloadSize_(payloadSize) {
    frames_.reserve(expectedDepth);
    siblingCounts_.reserve(expectedSiblings);
    pathSteps_.reserve(expectedSiblings);
    // The frame of the payload gets number 1 and path step 0. It stays at the bottom of the stack,
    // so that `countChild` and `pathStepOf` find a parent for the outermost step too.
    frames_.push_back({0, ++framesOpened_, 0});
    position_.reserve(expectedPathLength, expectedDepth);
}

// A growing map asks for its new table before it gives back the old one. While the old table
// occupies the buffer, the new one therefore comes from the heap, even if it would fit.
void* QXMLNutzdatenHandler::TableResource::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (!bufferTaken_ && bytes <= buffer_.size() && alignment <= alignof(std::max_align_t)) {
        bufferTaken_ = true;
        return buffer_.data();
    }
    return ::operator new(bytes, std::align_val_t(alignment));
}

// The address alone tells where a table came from. Heap tables go back with the alignment they
// were requested with, which the aligned form of delete requires.
void QXMLNutzdatenHandler::TableResource::do_deallocate(void* table, std::size_t /*bytes*/, std::size_t alignment) {
    if (table == buffer_.data()) {
        bufferTaken_ = false;
    } else {
        ::operator delete(table, std::align_val_t(alignment));
    }
}

void QXMLNutzdatenHandler::openElement(const XMLCh* /*uri*/, const XMLCh* localName,
                                       const xercesc::Attributes& attributes) {
    const std::u16string_view name = localName;
    // Skipped at any depth, here and in `closeElement` alike: pushing on one side only would put
    // frames and position out of step. Children of such an element count as children of the frame
    // around it.
    if (name == nutzdatenElement) {
        return;
    }
    beginLeaf();
    // Cleared for every element, so that a value without these attributes does not inherit the
    // alias or reference id of an earlier one.
    pendingAlias_.clear();
    pendingReferenzId_.clear();
    // The exchange lowers the flag at the first element, so later elements beside the root take
    // the ordinary way below. With the root outside the path, an "Anhaenge" that follows it starts
    // a path of its own.
    if (std::exchange(rootPending_, false)) {
        return openModelRoot(name, attributes);
    }
    if (name == anhaengeElement) {
        readAnhaengeAttributes(attributes);
    } else if (attributes.getLength() > 0) {
        readValueAttributes(attributes);
    }
    pushStep(stepOf(name));
}

void QXMLNutzdatenHandler::closeElement(const XMLCh* localName) {
    if (localName == nutzdatenElement) {
        return;
    }
    std::optional<std::string> value = takeLeafText();
    // No index means that nothing was pushed for this element, which is the case for a model root
    // when `rootInPath` is off. Its text is dropped, and `popStep` must not run, or it would
    // remove the frame of the payload.
    const bool isRootOutsidePath = position_.getIndices().empty();
    if (isRootOutsidePath) {
        return;
    }
    if (value && isInDoubledAnhaenge()) {
        storeValue(withSecondAnhaengeStep(position_), std::move(*value));
    } else if (value) {
        storeValue(position_, std::move(*value));
    }
    popStep();
}

void QXMLNutzdatenHandler::openModelRoot(std::u16string_view name, const xercesc::Attributes& attributes) {
    readRootAttributes(name, attributes);
    if (!settings_.rootInPath) {
        return;
    }
    if (name == anhaengeElement) {
        readAnhaengeAttributes(attributes);
    }
    // A root named "Anhaenge" keeps its name, since `isInDoubledAnhaenge` recognises the group by
    // it. The view of `rootPathName` needs no copy in the arena, as the settings are borrowed for
    // the handler's whole life.
    const bool isRenamed = !settings_.rootPathName.empty() && name != anhaengeElement;
    pushStep(isRenamed ? std::string_view(settings_.rootPathName) : stepOf(name));
}

// An empty version is both stored and reported, an absent one only reported. The default art
// replaces an absent attribute only: art="" sets an empty art.
void QXMLNutzdatenHandler::readRootAttributes(std::u16string_view name, const xercesc::Attributes& attributes) {
    const XMLCh* version = attributes.getValue(u"version");
    if (version != nullptr) {
        steuerung_.setVersion(toUtf8(version));
    }
    if (isMissingOrEmpty(version)) {
        fehler_.add(versionNotSet);
    }
    const XMLCh* art = attributes.getValue(u"art");
    steuerung_.setArt(art != nullptr ? toUtf8(art) : defaultArtOf(name));
    if (rabeDaten_ != nullptr) {
        readRabeAttributes(attributes);
    }
    if (hasInvalidRootAttribute(attributes)) {
        fehler_.add(invalidAttributesPresent);
    }
}

void QXMLNutzdatenHandler::readRabeAttributes(const xercesc::Attributes& attributes) {
    if (const XMLCh* id = attributes.getValue(u"rabeId"); !isMissingOrEmpty(id)) {
        rabeDaten_->setRabeId(toUtf8(id));
    }
    if (const XMLCh* id = attributes.getValue(u"verifikationsId"); !isMissingOrEmpty(id)) {
        rabeDaten_->setVerifikationsId(toUtf8(id));
    }
}

// "version" itself accounts for one attribute, so a length above 1 means that there are others. In
// that case the version is not stored, and this element does not switch on the deeper filing of
// `isInDoubledAnhaenge`.
void QXMLNutzdatenHandler::readAnhaengeAttributes(const xercesc::Attributes& attributes) {
    const XMLCh* version = attributes.getValue(u"version");
    if (isMissingOrEmpty(version)) {
        fehler_.add(anhaengeVersionNotSet);
    } else if (attributes.getLength() > 1) {
        fehler_.add(invalidAttributesPresent);
    } else {
        steuerung_.setAnhaengeVersion(toUtf8(version));
    }
}

void QXMLNutzdatenHandler::readValueAttributes(const xercesc::Attributes& attributes) {
    const XMLCh* alias = attributes.getValue(u"alias");
    const XMLCh* referenzId = attributes.getValue(u"referenzId");
    pendingAlias_ = toUtf8(alias);
    pendingReferenzId_ = toUtf8(referenzId);
    // Counts the permitted attributes that are really there. With an alias and one unknown
    // attribute, the length 2 exceeds the allowed 1 and the error is added, while the alias is
    // still used.
    const XMLSize_t allowed = (alias != nullptr ? 1 : 0) + (referenzId != nullptr ? 1 : 0);
    if (attributes.getLength() > allowed) {
        fehler_.add(invalidAttributesPresent);
    }
}

std::string QXMLNutzdatenHandler::defaultArtOf(std::u16string_view rootName) {
    const bool applies = settings_.rootInPath || !settings_.defaultArtTrigger.empty();
    return applies && !settings_.defaultArt.empty() ? settings_.defaultArt : toUtf8(rootName);
}

// Element names are nearly always ASCII, whose units are their own UTF-8.
std::string_view QXMLNutzdatenHandler::stepOf(std::u16string_view name) {
    if (std::ranges::all_of(name, [](char16_t unit) { return unit < 0x80; })) {
        char* step = static_cast<char*>(arena_.allocate(name.size(), 1));
        std::ranges::transform(name, step, [](char16_t unit) { return static_cast<char>(unit); });
        return {step, name.size()};
    }
    // The transcoded string is a temporary, so its bytes are copied into the arena before the view
    // is handed on.
    return keep(toUtf8(name));
}

// The order matters: the parent's path length is read before `descend` extends the path, and both
// look-ups run while `frames_.back()` is still the parent. The new frame is pushed last.
void QXMLNutzdatenHandler::pushStep(std::string_view step) {
    const std::size_t parentPathLength = position_.getName().size();
    const std::size_t hash = std::hash<std::string_view>()(step);
    position_.descend(step, countChild(step, hash));
    checkPathLength(position_.getName());
    frames_.push_back({parentPathLength, ++framesOpened_, pathStepOf(step, hash)});
}

// The tables mix the bits of the hash that they are given, so a sum of the two suffices.
int QXMLNutzdatenHandler::countChild(std::string_view step, std::size_t hash) {
    const std::size_t parent = frames_.back().number;
    // A new entry starts at 0 and is raised at once, so indices begin at 1: the children A, B, A
    // of one frame get 1, 1 and 2.
    return ++siblingCounts_.try_emplace(Sibling{parent, step, hash + parent}, 0).first->second;
}

// Repeated elements share one path step, so a path is charged once however often it occurs. "/A"
// and "/A/B" together add 2 + 4 characters and twice `pathCost`. The position must already include
// `step`, since its length is what is charged.
std::size_t QXMLNutzdatenHandler::pathStepOf(std::string_view step, std::size_t hash) {
    const std::size_t parent = frames_.back().pathStep;
    const auto [entry, isNew] = pathSteps_.try_emplace(Sibling{parent, step, hash + parent}, pathSteps_.size() + 1);
    if (isNew) {
        pathsCost_ += position_.getName().size() + pathCost;
        checkPathsCost(pathsCost_, payloadSize_);
    }
    return entry->second;
}

std::string_view QXMLNutzdatenHandler::keep(std::string_view name) {
    char* copy = static_cast<char*>(arena_.allocate(name.size(), 1));
    std::copy(name.begin(), name.end(), copy);
    return {copy, name.size()};
}

void QXMLNutzdatenHandler::popStep() {
    // The saved length is read from the frame, so the position has to shrink before the frame is
    // removed.
    position_.ascend(frames_.back().parentPathLength);
    frames_.pop_back();
}

// After version "1", the values of a top-level attachment group are filed one level deeper than their elements stand.
bool QXMLNutzdatenHandler::isInDoubledAnhaenge() const {
    const std::string& version = steuerung_.getAnhaengeVersion();
    if (version.empty() || version == "1") {
        return false;
    }
    const std::string_view path = position_.getName();
    // The search starts behind the leading slash, so "/Anhaenge/Datei" is cut to "/Anhaenge", and
    // a path of one step is compared whole. "/AnhaengeX" does not match.
    return path.substr(0, path.find('/', 1)) == anhaengePath;
}

// Alias and reference id are filed under the same identifier as the value, including a doubled
// step. The pending fields belong to the element opened last, which for a leaf is the one now
// closing. The debug line names path and indices but leaves out the value.
void QXMLNutzdatenHandler::storeValue(const IIdentifier& identifier, std::string&& value) {
    if (logsValues_) {
        logger().debug("Fuege Element '" + identifier.getName() + "' mit Indices [" +
                       commaSeparated(identifier.getIndices()) + "] und Wert hinzu.");
    }
    daten_.addWert(identifier, std::move(value));
    if (aliase_ != nullptr && !pendingAlias_.empty()) {
        aliase_->addWert(identifier, pendingAlias_);
    }
    if (rabeDaten_ != nullptr && !pendingReferenzId_.empty()) {
        rabeDaten_->addReferenzId(identifier, pendingReferenzId_);
    }
}

}  // namespace varnekrules_54_0
