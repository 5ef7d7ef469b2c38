#include "host/cli/options.h"

#include <map>

#include <CLI/CLI.hpp>

namespace tavo::cli {
namespace {

CLI::App& addCommand(CLI::App& app, Command command, const std::string& name, const std::string& description,
                     Options& options) {
    CLI::App& added = *app.add_subcommand(name, description);
    added.callback([&options, command] { options.command = command; });
    added.add_option("--plugin", options.pluginPath, "The plug-in; by default the one built with this program")
        ->option_text("PATH");
    added
        .add_option("--log-level", options.logLevel,
                    "Log to standard error from this level: 0 trace to 4 errors (default)")
        ->check(CLI::IsMember({"0", "1", "2", "3", "4"}))
        ->option_text("0..4");
    return added;
}

void addCheckOptions(CLI::App& command, Options& options) {
    static const std::map<std::string, standin::RuleKind> ruleKinds{
        {"standard", standin::RuleKind::Standard},
        {"period", standin::RuleKind::Period},
        {"all", standin::RuleKind::All},
    };
    const auto setRules = [&options](const std::string& name) { options.header.rules = ruleKinds.at(name); };
    const auto fourteenDigits = [](const std::string& text) -> std::string {
        return text.size() == 14 && text.find_first_not_of("0123456789") == text.npos ? "" : "expected YYYYMMDDhhmmss";
    };

    command.add_option("FILE", options.argument, "The declaration XML")->required()->type_name("");
    command.add_option("--manufacturer-id", options.header.manufacturerId, "Of the sending software; by default 12345")
        ->option_text("ID");
    command
        .add_option_function<std::string>("--rules", setRules, "The rules to run: standard (default), period or all")
        ->check(CLI::IsMember(ruleKinds))
        ->option_text("KIND");
    command.add_flag("--test-case", options.header.testCase, "Mark the request as a test case");
    command.add_option("--test-date", options.testDate, "The time that the rules take for now; test cases only")
        ->check(fourteenDigits)
        ->option_text("YYYYMMDDhhmmss");
    command.add_option("--definitions", options.definitionsPath, "Tax-number definitions in place of the made-up ones")
        ->option_text("FILE");
    command.add_flag("--json", options.json, "Write the result as one JSON object");
}

void addPrintOptions(CLI::App& command, Options& options) {
    command
        .add_option("--pdf", options.header.pdfPath,
                    "Required. With several blocks the ticket replaces %t or joins the name")
        ->required()
        ->check([](const std::string& path) -> std::string { return path.empty() ? "expected a path" : ""; })
        ->option_text("PATH");
    command.add_flag("--preview", options.header.preview, "Mark the pages as a preview");
    command.add_option("--template", options.templatePath, "A print template in place of the plug-in's own")
        ->option_text("FILE");
}

}  // namespace

std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App app("A stand-in host for the plug-in of the 2017 wage-tax return.", "kiwo-host");
    app.footer(
        "Exit status: 0 success or hints only, 1 check errors, 2 wrong usage or unreadable file, 3 hard failure.");
    app.require_subcommand(0, 1);

    addCheckOptions(addCommand(app, Command::Check, "check", "Read and check a declaration", options), options);

    CLI::App& print = addCommand(app, Command::Print, "print", "Check and, unless there are errors, print", options);
    addCheckOptions(print, options);
    addPrintOptions(print, options);

    addCommand(app, Command::Info, "info", "Show what the plug-in registered, its properties and schemas", options);
    addCommand(app, Command::Schema, "schema", "Write one of the plug-in's schemas", options)
        .add_option("NAME", options.argument, "As 'info' lists it")
        ->required()
        ->type_name("");
    addCommand(app, Command::Lists, "lists", "Write the select lists", options)
        .add_option("FIELD", options.argument, "The list of this field only")
        ->type_name("");

    try {
        app.parse(argc, argv);
        // Asked for only now, so that a misspelt command is named as such.
        if (app.get_subcommands().empty()) {
            throw CLI::RequiredError("A command");
        }
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::WrongUsage;
    }
    if (options.command == Command::Print) {
        options.header.pdfOutput = standin::PdfOutput::File;
    }
    return options;
}

}  // namespace tavo::cli
