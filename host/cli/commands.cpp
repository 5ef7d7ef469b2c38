#include "host/cli/commands.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

#include "host/cli/complaint.h"
#include "host/cli/progress_line.h"
#include "host/cli/report.h"
#include "host/standin/definitions.h"
#include "host/standin/files.h"
#include "host/standin/host.h"
#include "host/standin/request.h"
#include "host/standin/schemas.h"
#include "host/standin/settings.h"
#include "host/standin/stream_logger.h"

namespace tavo::cli {
namespace {

/// The service has no list of its keys; these are the ones that a host asks for.
constexpr std::string_view propertyKeys[] = {
    "isBetaVersion",
    "verfahren",
    "datenArt",
    "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission",
    "allowPrinting",
    "allowMultipleData",
    "validReceiver",
};

/// What `use` answers. A file that it cannot use is told as the file of `option`, which names it.
template <typename Use>
auto usedFor(std::string_view option, Use&& use) {
    try {
        return use();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(option) + ": " + error.what());
    }
}

std::string pluginPathOf(const Options& options) {
    if (!options.pluginPath.empty()) {
        return options.pluginPath;
    }
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / KIWO_DEFAULT_PLUGIN).lexically_normal();
}

standin::Settings settingsOf(const Options& options) {
    standin::Settings settings;
    settings.testDate = options.testDate;
    settings.ruleDebug = options.logLevel <= plugin2::iface::LogLevel::Debug;
    settings.printTemplate = options.templatePath;
    // The plug-in would take a path that leads nowhere for the template's text, and an empty file for no template.
    if (!options.templatePath.empty() &&
        usedFor("--template", [&options] { return standin::readFile(options.templatePath); }).empty()) {
        throw std::runtime_error("--template: the template '" + options.templatePath + "' is empty");
    }
    return settings;
}

standin::Definitions definitionsOf(const Options& options) {
    if (options.definitionsPath.empty()) {
        return {};
    }
    return usedFor("--definitions",
                   [&options] { return standin::Definitions(standin::readFile(options.definitionsPath)); });
}

/// Empty unless the print failed for a file that an option names; then what to say about it. The engine has logged
/// why.
std::string unusableFileOfPrint(const Options& options, plugin2::iface::ResultCode code) {
    if (code == TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT && !options.templatePath.empty()) {
        return "--template: '" + options.templatePath + "' is no print template that the engine can use";
    }
    if (code == TAVO_PRINT_UNGUELTIGER_DATEI_PFAD) {
        return "--pdf: no PDF can be written at '" + options.header.pdfPath + "'";
    }
    return "";
}

ExitStatus checkOrPrint(const standin::Host& host, const Options& options) {
    const standin::Definitions definitions = definitionsOf(options);
    standin::Request request(standin::readFile(options.argument), options.header);
    standin::Results results;
    standin::PrintEngine engine;

    Report report;
    if (options.command == Command::Print) {
        report.outcome = host.checkAndPrint(request, definitions, results, engine);
        report.pdfs = engine.pdfs();
    } else {
        report.outcome = host.check(request, definitions, results);
    }
    report.receiver = request.getTransferHeader().receiver();
    report.findings = results.findings();
    (options.json ? writeJson : writeText)(std::cout, report);
    if (const std::string unusable = unusableFileOfPrint(options, report.outcome.code); !unusable.empty()) {
        writeComplaint(std::cerr, unusable);
        return exitStatusOf(Situation::UnusableFile);
    }
    return exitStatusOf(report.outcome.code);
}

void writeRegistration(const standin::Registration& registration) {
    std::cout << "product version: " << registration.productVersion << "\nfile version: " << registration.fileVersion
              << "\ninterface version: " << registration.interfaceVersion << "\nmain services:";
    for (const int type : registration.types) {
        std::cout << ' ' << type;
    }
    std::cout << '\n';
    for (const standin::Registration::Service& service : registration.services) {
        std::cout << "\nservice " << static_cast<int>(service.id) << " for " << service.dataTypeKey << ": "
                  << service.exportName << '\n';
        for (const auto& [key, value] : service.versionInfo) {
            std::cout << "  " << key << ": " << value << '\n';
        }
    }
}

ExitStatus info(const standin::Host& host) {
    writeRegistration(host.registration());
    std::cout << "\nproperties\n";
    for (const std::string_view key : propertyKeys) {
        if (const auto value = host.processingInfo().getValue(key)) {
            std::cout << "  " << key << ": " << *value << '\n';
        }
    }
    std::cout << "\nschemas of " << host.schemaResolver().getVersionLabel() << '\n';
    for (const std::string& name : standin::schemaNames(host.schemaResolver())) {
        std::cout << "  " << name << '\n';
    }
    return ExitStatus::Success;
}

ExitStatus schema(const standin::Host& host, const std::string& name) {
    const auto text = standin::inflateSchema(host.schemaResolver(), name);
    if (!text) {
        throw std::runtime_error("the plug-in has no schema '" + name + "'; 'kiwo-host info' lists those it has");
    }
    std::cout << *text;
    return ExitStatus::Success;
}

ExitStatus lists(const standin::Host& host, std::string_view field) {
    // Empty, so that the answer tells whether there is a list.
    std::string xml;
    const standin::Outcome outcome = host.selectList(field, xml);
    std::cout << xml << std::flush;
    if (outcome.code == TAVO_GLOBAL_KEINE_DATEN_VORHANDEN) {
        writeComplaint(std::cerr, (field.empty() ? std::string("no field has a select list")
                                                 : "there is no select list of '" + std::string(field) +
                                                       "': no such field, or it has no open list") +
                                      " (" + std::string(util::resultCodeName(outcome.code)) + ")");
    } else if (!outcome.passed()) {
        writeVerdict(std::cerr, outcome);
    }
    return exitStatusOf(outcome.code);
}

}  // namespace

ExitStatus runCommand(const Options& options) {
    standin::Settings settings = settingsOf(options);
    standin::StreamLogger logger(std::cerr, options.logLevel);
    standin::Environment environment{.settings = &settings, .logger = &logger};
    if (::isatty(STDERR_FILENO) != 0) {
        environment.makeProgressCallback = [] { return std::make_unique<ProgressLine>(); };
    }
    const auto load = [&options, &environment] { return standin::Host(pluginPathOf(options), environment); };
    const standin::Host host = options.pluginPath.empty() ? load() : usedFor("--plugin", load);

    switch (options.command) {
        case Command::Check:
        case Command::Print: return checkOrPrint(host, options);
        case Command::Info: return info(host);
        case Command::Schema: return schema(host, options.argument);
        case Command::Lists: return lists(host, options.argument);
    }
    return ExitStatus::SystemFault;
}

}  // namespace tavo::cli
