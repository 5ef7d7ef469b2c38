#include "host/cli/commands.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

#include "host/cli/progress_line.h"
#include "host/cli/report.h"
#include "host/standin/definitions.h"
#include "host/standin/files.h"
#include "host/standin/host.h"
#include "host/standin/plain_text.h"
#include "host/standin/request.h"
#include "host/standin/schemas.h"
#include "host/standin/settings.h"
#include "host/standin/stream_logger.h"

namespace tavo::cli {
namespace {

using standin::withoutControlCharacters;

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
    if (!options.templatePath.empty() && standin::readFile(options.templatePath).empty()) {
        throw std::runtime_error("the template '" + options.templatePath + "' is empty");
    }
    return settings;
}

standin::Definitions definitionsOf(const Options& options) {
    return options.definitionsPath.empty() ? standin::Definitions()
                                           : standin::Definitions(standin::readFile(options.definitionsPath));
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
        std::cerr << "kiwo-host: "
                  << (field.empty() ? std::string("no field has a select list")
                                    : "there is no select list of '" + withoutControlCharacters(std::string(field)) +
                                          "': no such field, or it has no open list")
                  << " (" << util::resultCodeName(outcome.code) << ")\n";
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
    const standin::Host host(pluginPathOf(options), environment);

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
