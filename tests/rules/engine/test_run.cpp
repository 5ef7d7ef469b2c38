#include "tests/rules/engine/test_run.h"

#include <algorithm>

#include "rules/engine/templates/identifier_template_builder.h"
#include "rules/engine/templates/template_text.h"

namespace varnekrules_54_0::test {
namespace {

using Values = std::vector<std::pair<RtExternalIdentifier, std::string>>;

class ListedIterator : public IDatenIterator {
public:
    explicit ListedIterator(const Values& values) : current_(values.begin()), end_(values.end()) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const IIdentifier& getIdentifier() const override { return current_->first; }
    std::string getWert() const override { return current_->second; }

private:
    Values::const_iterator current_;
    Values::const_iterator end_;
};

}  // namespace

std::string describe(const IIdentifier& identifier) {
    return describe(RtInternalIdentifier(identifier));
}

std::string indexList(std::span<const int> indices) {
    std::string text;
    for (const int index : indices) {
        text += (text.empty() ? "" : ",") + std::to_string(index);
    }
    return text;
}

std::string describe(const RtInternalIdentifier& identifier) {
    const int usb = identifier.getUsbNr();
    return identifier.getName() + '[' + indexList(identifier.getIndices()) + ']' +
           (usb == noUsb ? "" : '@' + std::to_string(usb));
}

IdentifierTemplate field(std::string_view text) {
    const IdentifierTemplate parsed = parseIdentifierTemplate(text);
    return IdentifierTemplateBuilder()
        .assignFrom(parsed)
        .setSemanticIndexTemplate(parsed.getSemanticIndexTemplate())
        .setNameKind(text.starts_with('/') ? NameKind::Path : NameKind::UniqueName)
        .build();
}

IdentifierTemplate bound(const IdentifierTemplate& unbound) {
    return {unbound.getName(),
            unbound.getUsbRange(),
            unbound.getIndexRanges(),
            unbound.getSemanticIndexTemplate(),
            unbound.isUniqueName() ? NameKind::UniqueName : NameKind::Path,
            unbound.getSuffix(),
            unbound.getPredicate(),
            unbound.usesEnclosingState(),
            bindingIn(sampleView(), unbound.getName())};
}

std::string ListedDaten::getWert(const IIdentifier& identifier) const {
    const RtExternalIdentifier wanted(identifier);
    const auto found = std::ranges::find(values_, wanted, &Values::value_type::first);
    return found != values_.end() ? found->second : "";
}

std::unique_ptr<IDatenIterator> ListedDaten::createIterator() const {
    return std::make_unique<ListedIterator>(values_);
}

void ListedDaten::addWert(const IIdentifier& identifier, std::string wert) {
    values_.emplace_back(identifier, std::move(wert));
}

TestRun& TestRun::add(std::string_view name, std::vector<int> indices, std::string value, int usb) {
    const FeldInfo* feld = meta.findFeld(name);
    daten_.addWert(RtExternalIdentifier(feld != nullptr ? feld->pfadName : std::string(name), std::move(indices), usb),
                   std::move(value));
    return *this;
}

ValidationCommand& TestRun::checked() {
    if (!command_) {
        command_.emplace(static_cast<const IValidatorIntern&>(*this), parameters, meta, logger);
        command_->getFeldWerteSpeicher().setApplicationConditions(conditions);
        command_->getFeldWerteSpeicher().setDaten(daten_);
        command_->runFormalCheck(ergebnis);
    }
    return *command_;
}

MainValidatorController& TestRun::controller() {
    if (!controller_) {
        controller_.emplace(ergebnis, store(), validationLogger_, parameters, meta, checked());
    }
    return *controller_;
}

FeldWerteSpeicher& TestRun::store() {
    return checked().getFeldWerteSpeicher();
}

const std::vector<ErgebnisEintrag>& TestRun::findings() {
    checked();
    return ergebnis.getEintraege();
}

std::vector<std::string> TestRun::findingKeys() {
    std::vector<std::string> keys;
    for (const ErgebnisEintrag& finding : findings()) {
        keys.push_back(finding.schluessel);
    }
    return keys;
}

void TestRun::execute(std::function<void(MainValidatorController&)> rules) {
    rules_ = std::move(rules);
    command_.emplace(static_cast<const IValidatorIntern&>(*this), parameters, meta, logger);
    command_->execute(daten_, conditions, ergebnis);
}

}  // namespace varnekrules_54_0::test
