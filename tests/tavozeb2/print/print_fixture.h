#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/data_set_service.h"
#include "host/api/print/format_state.h"
#include "host/api/print/print_exception.h"
#include "host/api/print/simply_typed_map.h"
#include "rules/meta/xml/qxml_reader.h"
#include "tavozeb2/kiwo/shared_validator.h"
#include "tavozeb2/print/print_daten.h"
#include "tavozeb2/reading/read_nutzdaten.h"
#include "tests/tavozeb2/fake_validator.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {

using print2::DataField;
using print2::FormatState;
using print2::SimplyTypedMap;
using print2::VariableScope;
using testing::IsSupersetOf;

inline std::string kiwoPath(std::string_view field) {
    return "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/" + std::string(field);
}

/// "file:line message" of the `PrintException` that `action` throws.
std::string printExceptionOf(const auto& action) {
    try {
        action();
    } catch (const print2::PrintException& error) {
        return error.getSourceFile() + (':' + std::to_string(error.getLine())) + ' ' + error.what();
    }
    return "nothing thrown";
}

/// The state in which the engine calls the print classes. It has no data-set service until a block is shown.
class PrintTest : public FrameTest {
protected:
    using Service = print2::DataSetServiceTaVoDataImpl;
    using Values = std::initializer_list<std::pair<std::string, std::string>>;

    PrintDaten& show(ZEBDaten& block, const rules::ITZValidator& validator) {
        view = std::make_unique<PrintDaten>(block, 0, 1, &validator, header, "case.pdf", defdaten);
        offer(std::make_shared<Service>(view.get()));
        return *view;
    }

    /// A block with first instances only, under the sample data type's metadata.
    PrintDaten& show(Values values) {
        ZEBDaten& block = addBlock();
        for (const auto& [path, wert] : values) {
            block.addWert(first(path), wert);
        }
        return show(block, sampleValidator);
    }

    /// A 2017 return as the reader stores it; `content` is that of the element "Anmeldungssteuern".
    PrintDaten& showReturn(const std::string& content, const std::string& empfaenger = R"("F">9123)") {
        request.xml = R"(<Varnek><DatenTeil><Nutzdatenblock><NutzdatenHeader version="11">)"
                      "<NutzdatenTicket>T1</NutzdatenTicket><Empfaenger id=" +
                      empfaenger +
                      R"(</Empfaenger></NutzdatenHeader><Nutzdaten><Anmeldungssteuern art="Kiwo" version="201701">)" +
                      content + "</Anmeldungssteuern></Nutzdaten></Nutzdatenblock></DatenTeil></Varnek>";
        const rules::QXMLReader reader(/*rootInPath=*/true);
        EXPECT_EQ(readNutzdaten(host, request, &reader, ReadMode::Plain), TAVO_OK);
        clearLog();
        return show(blocks().at(0), kiwo::getValidator());
    }

    void offer(std::shared_ptr<Service> newService) {
        service = std::move(newService);
        state.addService(Service::getDataSetServiceName(), service);
    }

    /// "unset" for a variable that neither the local nor the global store has.
    std::string variable(std::string_view name) {
        return state.getVariables(VariableScope::Local)->getStringVariable(name).value_or("unset");
    }

    FakeValidator sampleValidator;
    std::unique_ptr<PrintDaten> view;
    std::shared_ptr<Service> service;
    FormatState state;
    print2::FormatStateVariables& globals = state.openScope(VariableScope::Global);
    print2::FormatStateVariables& locals = state.openScope(VariableScope::Local);
};

}  // namespace tavo::zeb2
