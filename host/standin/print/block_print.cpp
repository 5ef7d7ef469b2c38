/*
 * Turns one print template and its print data into the bytes of a PDF. A `BlockPrint` serves a
 * single run: it fills the global variables, lets the fixation add its exports, starts the
 * iterator attendants, and then walks the template's tree. For each element met on the way it
 * tells the attendants first and then hands the chosen format template to the `PageLayout`, which
 * draws nothing before `finish`. Conditions, attendants and the fixation share one `FormatState`,
 * so the order of the steps decides which values each of them finds there.
 */
#include "host/standin/print/block_print.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/api/print/data_set_service.h"
#include "host/api/print/fixation.h"
#include "host/api/print/iterator_attendant.h"
#include "host/api/print/predicate.h"
#include "host/api/print/split_string.h"
#include "host/api/print/variable_names.h"
#include "host/standin/print/conditions.h"
#include "host/standin/print/page_layout.h"
#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

using print2::DataSetServiceTaVoDataImpl;
using print2::IteratorAttendant;
using print2::VariableScope;
using Predicate = print2::formatting::finder::FormatConditionalAssignmentPredicate;

/// The stand-in runs at a manufacturer's client, not on a server of the tax administration.
constexpr std::string_view clientMode = "2";
constexpr std::string_view clientConfiguration = "swhersteller";

constexpr std::string_view engineVersion = "1, 0, 0, 0";

void copy(const print2::SimplyTypedMap& variables, print2::FormatStateVariables& store) {
    for (const auto& [name, value] : variables.getEntries()) {
        store.setStringVariable(name, value);
    }
}

class BlockPrint {
public:
    // The initialiser of `globals_` has opened the global scope by the time this body runs, so the
    // local scope is the second to be opened. `data_` is both kept here and added to the state as
    // a service, so the current field that `runField` sets on it is the one that users of the
    // service work with.
    BlockPrint(const PrintTemplate& printTemplate, const iface::IPrintDaten& daten,
               const print2::ObjectFactory& pluginClasses)
        : root_(printTemplate.root()),
          pluginClasses_(pluginClasses),
          data_(std::make_shared<DataSetServiceTaVoDataImpl>(&daten)),
          layout_(printTemplate) {
        state_.openScope(VariableScope::Local);
        state_.addService(DataSetServiceTaVoDataImpl::getDataSetServiceName(), data_);
    }

    // The order matters. The fixation gets the state after the template's globals and the host's
    // variables are in it, and the attendants start once its exports are there too. The outputs of
    // the fixation come before the data run, because a head or an area that is added later does
    // not move rows that are already placed.
    std::string run() {
        const TemplateElement& fixations = root_.child("fixierungen");
        copy(fixations.child("globalevariablen").variables(), globals_);
        setHostVariables();
        runFixation(fixations.child("fixierungsklasse"));
        startAttendants(root_.child("konfigurationen").childWith("klienten", clientConfiguration));
        for (const TemplateElement& element : fixations.children) {
            if (element.name == "ausgabe") {
                output(element);
            }
        }
        // The layout resolves the repeated texts against the globals as they stand after the data
        // run, not as they were when the element was added.
        runChildren(root_.child("laufdaten"));
        return layout_.finish(globals_);
    }

private:
    template <typename Object>
    std::shared_ptr<Object> create(std::string_view className) const {
        // The engine's own conditions come first, so a plug-in class of the same name is not
        // reached. The cast also yields null for an object of another kind, which therefore ends
        // in the same error as an unknown name.
        std::shared_ptr<print2::BaseObject> object = builtInConditions().create(className);
        auto created = std::dynamic_pointer_cast<Object>(object ? object : pluginClasses_.create(className));
        if (!created) {
            throw TemplateError("the class '" + std::string(className) + "' is unknown, or of the wrong kind");
        }
        return created;
    }

    template <typename Event, typename... Arguments>
    void notify(Event event, const Arguments&... arguments) {
        // The attendants are called in the order in which "benutzeKomponenten" names them, and
        // each gets the same state, so a later one sees what an earlier one changed in it.
        for (const auto& attendant : attendants_) {
            ((*attendant).*event)(state_, arguments...);
        }
    }

    // Runs after the template's own global variables have been copied, so for a name that both
    // set, the value from here is written last.
    void setHostVariables() {
        const bool preview = data_->getPrintDaten()->getNutzdatenHeader().isPreview();
        const print2::PrintMode mode = preview ? print2::PrintMode::Preview : print2::PrintMode::Live;
        globals_.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(), static_cast<int>(mode));
        globals_.setStringVariable("tavo.betriebsmodus", clientMode);
        globals_.setStringVariable("tavo.print.tavoPrintVersion", engineVersion);
        globals_.setStringVariable("export.meta.veranlagungszeitraum", root_.text("tz-veranlagungszeitraum"));
    }

    void runFixation(const TemplateElement& element) {
        const auto fixation = create<print2::FormatFixationExternalClass>(element.text("klassenname"));
        print2::SimplyTypedMap exports;
        fixation->execute(state_, element.variables(), exports);
        // As globals the exports outlive this call, and the repeated texts can refer to them when
        // the pages are drawn.
        copy(exports, globals_);
        fixation->completeFixation();
    }

    // The entry "FormatTemplateRenderer" lists the components to use, separated by commas. Each
    // name leads to an entry of the same configuration, which gives the class and its parameters.
    // `onStart` waits until all of them are created and have their parameters.
    void startAttendants(const TemplateElement& configuration) {
        const auto renderer = configuration.childWith("name", "FormatTemplateRenderer").variables();
        const std::string names = renderer.getStringVariable("benutzeKomponenten").value_or("");
        for (const std::string& name : print2::PrintUtil_splitStringX(names, ',')) {
            const TemplateElement& component = configuration.childWith("name", name);
            attendants_.push_back(create<IteratorAttendant>(component.text("klassenname")));
            attendants_.back()->setParameters(component.variables());
        }
        notify(&IteratorAttendant::onStart);
    }

    void runChildren(const TemplateElement& parent) {
        for (const TemplateElement& element : parent.children) {
            if (element.name == "vordruck") {
                notify(&IteratorAttendant::onVordruckStart, print2::FormatTemplate{std::string(element.text("name"))},
                       1);
                runGroup(element);
            } else if (element.name == "block") {
                notify(&IteratorAttendant::onBlockStart);
                runGroup(element);
            } else if (element.name == "statischerinhalt") {
                // The variables go in before `output`, which takes conditions and texts from the
                // state. Unlike a field, static content is not announced to the attendants.
                copy(element.variables(), state_.beginField());
                output(element);
                state_.endField();
            } else if (element.name == "feld") {
                runField(element);
            } else {
                // An unknown element ends the whole print instead of being left out of the
                // document unnoticed.
                throw TemplateError('<' + element.name + "> has no place in the data run");
            }
        }
    }

    // Forgets the last sub-area and MZI, so the first field of the group announces its own again.
    // If one block ends with MZI 1 and the next begins with MZI 1, the attendants still hear of it
    // twice.
    void runGroup(const TemplateElement& group) {
        untersachbereich_.reset();
        mzi_.reset();
        output(group);
        runChildren(group);
    }

    void runField(const TemplateElement& element) {
        const auto field = data_->getDataField(element.text("id"));
        if (!field) {
            // A field without data leaves no trace: no instance is announced, no variables are set
            // and nothing is laid out.
            return;
        }
        enterInstanceOf(*field);
        data_->setCurrentDataField(field);
        copy(element.variables(), state_.beginField());
        // The attendants are told after the element's variables are set and before the output, so
        // what they change in the state still affects the choice of the format template and its
        // texts.
        notify(&IteratorAttendant::onField, *field);
        output(element);
        state_.endField();
        data_->setCurrentDataField(nullptr);
        if (field->hatSachbereich()) {
            // Set after the output, so while a field is laid out the variable still has the value
            // from an earlier field. A field without a Sachbereich leaves it as it is.
            globals_.setStringVariable(print2::getContext_KEY_LETZTER_SB(), field->getSachbereich());
        }
    }

    /// Announces the sub-area and the MZI of a field, where they are not those of the field before it.
    void enterInstanceOf(const print2::DataField& field) {
        if (field.hatUntersachbereich() && untersachbereich_ != field.getUntersachbereich()) {
            untersachbereich_ = field.getUntersachbereich();
            // MZI numbers count within a sub-area. When a field with sub-area 1 and MZI 1 is
            // followed by one with sub-area 2 and MZI 1, the reset makes the second MZI 1 be
            // announced as well.
            mzi_.reset();
            notify(&IteratorAttendant::onUntersachbereichStart, field.getUntersachbereich());
        }
        if (mzi_ != field.getMzi()) {
            mzi_ = field.getMzi();
            notify(&IteratorAttendant::onMziStart, field.getMzi());
        }
    }

    /// Lays out the format template to which `element` refers.
    void output(const TemplateElement& element) {
        // Null means that no alternative's condition holds. The element then prints nothing, which
        // is no error.
        if (const TemplateElement* format =
                choose(root_.child("formatvorlagen").childWith("id", element.text("vorlageRef")))) {
            for (const TemplateElement& layoutElement : format->children) {
                // Rows and head rectangles take their texts from these local variables. A repeated
                // element is merely remembered here and gets its variables in `finish`.
                layout_.add(layoutElement, *state_.getVariables(VariableScope::Local));
            }
        }
    }

    /// A plain format template itself; of a conditional one the first alternative whose condition holds, if any.
    const TemplateElement* choose(const TemplateElement& format) {
        if (format.name != "bedingtevorlage") {
            return &format;
        }
        // The alternatives are tried in document order and the rest are skipped after the first
        // hit, so one with "Bedingung_istWahr" works as the default in last place and hides those
        // that follow it.
        for (const TemplateElement& alternative : format.child("alternativen").children) {
            const TemplateElement& element = alternative.child("bedingung");
            const auto condition = create<Predicate>(element.text("auswerten"));
            // The condition receives the attributes of its element as parameters, which is how
            // "varname" and "varstringwert" reach the built-in ones.
            condition->setParameters(element.attributes);
            if (condition->evaluate(state_)) {
                return &alternative.child("vorlage");
            }
        }
        return nullptr;
    }

    const TemplateElement& root_;
    const print2::ObjectFactory& pluginClasses_;
    std::shared_ptr<DataSetServiceTaVoDataImpl> data_;
    print2::FormatState state_;
    // Must stay below `state_`, since its initialiser calls into it.
    print2::FormatStateVariables& globals_ = state_.openScope(VariableScope::Global);
    std::vector<std::shared_ptr<IteratorAttendant>> attendants_;
    std::optional<int> untersachbereich_;
    std::optional<int> mzi_;
    PageLayout layout_;
};

}  // namespace

std::string printBlock(const PrintTemplate& printTemplate, const iface::IPrintDaten& daten,
                       const print2::ObjectFactory& pluginClasses) {
    return BlockPrint(printTemplate, daten, pluginClasses).run();
}

}  // namespace tavo::standin
