#include "host/cli/options.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "host/standin/plain_text.h"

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

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Empty for a time of the form YYYYMMDDhhmmss that the calendar has, else what is wrong with it.
std::string whatIsNoTime(const std::string& text) {
    if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) {
        return "expected YYYYMMDDhhmmss";
    }
    const auto number = [&text](std::size_t position, std::size_t length) {
        return std::stoi(text.substr(position, length));
    };
    const int year = number(0, 4);
    const int month = number(4, 2);
    const int day = number(6, 2);
    constexpr int daysOfMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return text + " has no month " + std::to_string(month);
    }
    const int lastDay = daysOfMonth[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (day < 1 || day > lastDay) {
        return text + " has no day " + std::to_string(day) + " of its month";
    }
    if (number(8, 2) > 23 || number(10, 2) > 59 || number(12, 2) > 59) {
        return text + " has no such time of day";
    }
    return "";
}

void addCheckOptions(CLI::App& command, Options& options) {
    static const std::map<std::string, standin::RuleKind> ruleKinds{
        {"standard", standin::RuleKind::Standard},
        {"period", standin::RuleKind::Period},
        {"all", standin::RuleKind::All},
    };
    const auto setRules = [&options](const std::string& name) { options.header.rules = ruleKinds.at(name); };

    command.add_option("FILE", options.argument, "The declaration XML")->required()->type_name("");
    command.add_option("--manufacturer-id", options.header.manufacturerId, "Of the sending software; by default 12345")
        ->option_text("ID");
    command
        .add_option_function<std::string>("--rules", setRules, "The rules to run: standard (default), period or all")
        ->check(CLI::IsMember(ruleKinds))
        ->option_text("KIND");
    CLI::Option* testCase = command.add_flag("--test-case", options.header.testCase, "Mark the request as a test case");
    // The plug-in refuses a test date for a real case.
    command.add_option("--test-date", options.testDate, "The time that the rules take for now; needs --test-case")
        ->check(whatIsNoTime)
        ->needs(testCase)
        ->option_text("YYYYMMDDhhmmss");
    command.add_option("--definitions", options.definitionsPath, "Tax-number definitions in place of the made-up ones")
        ->option_text("FILE");
    command.add_flag("--json", options.json, "Write the result as one JSON object");
}

/// Empty for a path where a PDF can be written, as far as can be told before the tickets are known; else why not.
std::string whatKeepsFromWritingPdf(const std::string& path) {
    if (path.empty()) {
        return "expected a path";
    }
    namespace fs = std::filesystem;
    std::error_code unknown;
    if (fs::is_directory(path, unknown)) {
        return "'" + path + "' is a folder; expected the path of a file in it";
    }
    const std::string parent = fs::path(path).parent_path();
    // A ticket may complete the folder's name.
    if (parent.find("%t") != std::string::npos) {
        return "";
    }
    const std::string folder = parent.empty() ? "." : parent;
    if (!fs::exists(folder, unknown)) {
        return "the folder '" + folder + "' does not exist";
    }
    if (!fs::is_directory(folder, unknown)) {
        return "'" + folder + "' is no folder";
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "the folder '" + folder + "' cannot be written";
    }
    return "";
}

void addPrintOptions(CLI::App& command, Options& options) {
    command
        .add_option("--pdf", options.header.pdfPath,
                    "Required. With several blocks the ticket replaces %t or joins the name")
        ->required()
        ->check(whatKeepsFromWritingPdf)
        ->option_text("PATH");
    command.add_flag("--preview", options.header.preview, "Mark the pages as a preview");
    command.add_option("--template", options.templatePath, "A print template in place of the plug-in's own")
        ->option_text("FILE");
}

/// Empty unless the first argument is neither an option nor a command; then what to say about it. The program itself
/// takes no option but --help, so the first argument that is no option must be the command.
std::string unknownCommand(CLI::App& app, int argc, const char* const* argv) {
    if (argc < 2 || argv[1][0] == '-') {
        return "";
    }
    const std::string_view word = argv[1];
    std::string names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (command->get_name() == word) {
            return "";
        }
        names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return "kiwo-host: '" + standin::withoutControlCharacters(std::string(word)) +
           "' is no command; the commands are " + names + "\nRun with --help for more information.\n";
}

}  // namespace

std::variant<Options, ExitStatus> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App app("A stand-in host for the plug-in of the 2017 wage-tax return.", "kiwo-host");
    app.footer(
        "Exit status: 0 success or hints only; 1 a declaration with errors or that cannot be read, or no such list; 2 "
        "wrong usage or a file that cannot be read; 3 a fault of the plug-in or the host.");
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

    if (const std::string misspelt = unknownCommand(app, argc, argv); !misspelt.empty()) {
        std::cerr << misspelt;
        return exitStatusOf(Situation::CommandLineMistake);
    }
    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) {
            throw CLI::RequiredError("A command");
        }
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? ExitStatus::Success : exitStatusOf(Situation::CommandLineMistake);
    }
    if (options.command == Command::Print) {
        options.header.pdfOutput = standin::PdfOutput::File;
    }
    return options;
}

}  // namespace tavo::cli
