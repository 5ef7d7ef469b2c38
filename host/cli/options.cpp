#include "host/cli/options.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <boost/date_time/gregorian/greg_year.hpp>
#include <unistd.h>

#include "host/cli/complaint.h"

namespace tavo::cli {
namespace {

/// A value as a message quotes it; an empty one would vanish between the quotes.
std::string shown(std::string_view value) {
    return value.empty() ? "an empty value" : "'" + std::string(value) + "'";
}

/// A check that takes one of `names` only.
std::function<std::string(const std::string&)> oneOf(std::vector<std::string> names) {
    return [names = std::move(names)](const std::string& value) {
        std::string expected;
        for (const std::string& name : names) {
            if (name == value) {
                return std::string();
            }
            expected += (expected.empty() ? "" : ", ") + name;
        }
        return "expected one of " + expected + ", not " + shown(value);
    };
}

/// Empty for a value that names a file; an empty one names none, and would pass for the option not given.
std::string whatNamesNoFile(const std::string& path) {
    return path.empty() ? "expected a path, not " + shown(path) : "";
}

CLI::App& addCommand(CLI::App& app, Command command, const std::string& name, const std::string& description,
                     Options& options) {
    CLI::App& added = *app.add_subcommand(name, description);
    added.callback([&options, command] { options.command = command; });
    added.add_option("--plugin", options.pluginPath, "The plug-in; by default the one built with this program")
        ->check(whatNamesNoFile)
        ->option_text("PATH");
    added
        .add_option("--log-level", options.logLevel,
                    "Log to standard error from this level: 0 trace to 4 errors (default)")
        ->check(oneOf({"0", "1", "2", "3", "4"}))
        ->option_text("0..4");
    return added;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Empty for a time of the form YYYYMMDDhhmmss that the calendar has, else what is wrong with it.
std::string whatIsNoTime(const std::string& text) {
    if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) {
        return "expected YYYYMMDDhhmmss, not " + shown(text);
    }
    const auto number = [&text](std::size_t position, std::size_t length) {
        return std::stoi(text.substr(position, length));
    };
    const int year = number(0, 4);
    // The plug-in reads the test date with the calendar of Boost.Date_Time, which knows these years only.
    using Year = boost::gregorian::greg_year;
    if (year < Year::min() || year > Year::max()) {
        return text + " is outside the calendar's years " + std::to_string(Year::min()) + " to " +
               std::to_string(Year::max());
    }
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
    std::vector<std::string> kindNames;
    kindNames.reserve(ruleKinds.size());
    for (const auto& [name, kind] : ruleKinds) {
        kindNames.push_back(name);
    }

    command.add_option("FILE", options.argument, "The declaration XML")->required()->type_name("");
    command.add_option("--manufacturer-id", options.header.manufacturerId, "Of the sending software; by default 12345")
        ->option_text("ID");
    command
        .add_option_function<std::string>("--rules", setRules, "The rules to run: standard (default), period or all")
        ->check(oneOf(kindNames))
        ->option_text("KIND");
    CLI::Option* testCase = command.add_flag("--test-case", options.header.testCase, "Mark the request as a test case");
    // The plug-in refuses a test date for a real case.
    command.add_option("--test-date", options.testDate, "The time that the rules take for now; needs --test-case")
        ->check(whatIsNoTime)
        ->needs(testCase)
        ->option_text("YYYYMMDDhhmmss");
    command.add_option("--definitions", options.definitionsPath, "Tax-number definitions in place of the made-up ones")
        ->check(whatNamesNoFile)
        ->option_text("FILE");
    command.add_flag("--json", options.json, "Write the result as one JSON object");
}

/// Empty for a path where a PDF can be written, as far as can be told before the tickets are known; else why not.
std::string whatKeepsFromWritingPdf(const std::string& path) {
    if (path.empty()) {
        return "expected a path, not " + shown(path);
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
        ->check(whatNamesNoFile)
        ->option_text("FILE");
}

std::string namesOfCommands(const CLI::App& app) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return names;
}

/// Empty unless the first argument is neither an option nor a command; then what to say about it. The program itself
/// takes no option but --help, so the first argument that is no option must be the command.
std::string unknownCommand(const CLI::App& app, int argc, const char* const* argv) {
    if (argc < 2 || argv[1][0] == '-') {
        return "";
    }
    const std::string_view word = argv[1];
    if (!app.get_subcommands([word](const CLI::App* command) { return command->get_name() == word; }).empty()) {
        return "";
    }
    return "'" + std::string(word) + "' is no command; the commands are " + namesOfCommands(app);
}

/// Empty unless `argument` is an option of other commands than the one given; then which commands take it.
std::string commandsOfAForeignOption(const CLI::App& app, std::string_view argument) {
    if (!argument.starts_with("--")) {
        return "";
    }
    const std::string name(argument.substr(0, argument.find('=')));
    const std::vector<CLI::App*> given = app.get_subcommands();
    if (given.empty() || given.front()->get_option_no_throw(name) != nullptr) {
        return "";
    }
    const auto owners =
        app.get_subcommands([&name](const CLI::App* command) { return command->get_option_no_throw(name) != nullptr; });
    std::string names;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        names += (i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ") + owners[i]->get_name();
    }
    return names;
}

/// The arguments that no command or option took, in their order.
std::string unexpectedArguments(const CLI::App& app) {
    const std::vector<std::string> extras = app.remaining(true);
    for (const std::string& extra : extras) {
        if (const std::string owners = commandsOfAForeignOption(app, extra); !owners.empty()) {
            return extra.substr(0, extra.find('=')) + " belongs to " + owners + ", not to " +
                   app.get_subcommands().front()->get_name();
        }
    }
    std::string listed;
    for (const std::string& extra : extras) {
        listed += (listed.empty() ? "" : ", ") + shown(extra);
    }
    return (extras.size() == 1 ? "unexpected argument " : "unexpected arguments ") + listed;
}

/// An option of the command given that was given more than once, or null.
const CLI::Option* repeatedOption(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands()) {
        for (const CLI::Option* option : command->get_options()) {
            if (option->get_type_size() > 0 && option->get_expected_max() == 1 && option->count() > 1) {
                return option;
            }
        }
    }
    return nullptr;
}

/// Empty unless an option of the command given took another of its options for its value, as `--pdf --json` does,
/// where the path was left out; then what to say about it. The parser takes the next argument, whatever it is.
std::string optionTakenForAValue(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands()) {
        for (const CLI::Option* option : command->get_options()) {
            if (!option->nonpositional() || option->get_expected_max() == 0) {
                continue;
            }
            for (const std::string& value : option->results()) {
                const std::string name = value.substr(0, value.find('='));
                if (name.starts_with('-') && command->get_option_no_throw(name) != nullptr) {
                    return option->get_name() + ": expected a value, not the option " + name;
                }
            }
        }
    }
    return "";
}

/// The switch of the command given whose value the parser could not read, as "Could not convert: --json = x" names
/// it, or null.
const CLI::Option* unreadSwitch(const CLI::App& app, std::string_view said) {
    for (const CLI::App* command : app.get_subcommands()) {
        for (const CLI::Option* option : command->get_options()) {
            if (option->get_expected_max() == 0 &&
                said.starts_with("Could not convert: " + option->get_name() + " = ")) {
                return option;
            }
        }
    }
    return nullptr;
}

/// What the parser found wrong, in the program's words. The parser's own texts list the unexpected arguments last
/// first, speak of counts of arguments where an option is given twice or lacks its value, and give a switch's value
/// that it cannot read as a failed conversion.
std::string complaintOf(const CLI::ParseError& error, const CLI::App& app) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        return unexpectedArguments(app);
    }
    std::string said = error.what();
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        if (const CLI::Option* option = unreadSwitch(app, said)) {
            std::string unread;
            for (const std::string& value : option->results()) {
                if (bool ignored = false; !CLI::detail::lexical_cast(value, ignored)) {
                    unread += (unread.empty() ? "" : ", ") + shown(value);
                }
            }
            if (!unread.empty()) {
                return option->get_name() + ": expected no value, or true or false, not " + unread;
            }
        }
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        if (const CLI::Option* repeated = repeatedOption(app)) {
            return repeated->get_name() + " is given " + std::to_string(repeated->count()) +
                   " times; it takes one value";
        }
        // "--plugin: 1 required TEXT missing"
        if (said.ends_with(" missing")) {
            return said.substr(0, said.find(':')) + ": expected a value";
        }
    }
    return said;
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

    std::string complaint = unknownCommand(app, argc, argv);
    if (complaint.empty()) {
        try {
            app.parse(argc, argv);
            complaint = app.get_subcommands().empty()
                            ? "a command is required; the commands are " + namesOfCommands(app)
                            : optionTakenForAValue(app);
        } catch (const CLI::ParseError& error) {
            // The help.
            if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
                app.exit(error);
                return ExitStatus::Success;
            }
            // An option that took another for its value may leave that one missing, as `--template --pdf a.pdf`
            // leaves --pdf.
            const std::string taken = optionTakenForAValue(app);
            complaint = taken.empty() ? complaintOf(error, app) : taken;
        }
    }
    if (!complaint.empty()) {
        writeComplaint(std::cerr, complaint);
        std::cerr << "Run with --help for more information.\n";
        return exitStatusOf(Situation::CommandLineMistake);
    }
    if (options.command == Command::Print) {
        options.header.pdfOutput = standin::PdfOutput::File;
    }
    return options;
}

}  // namespace tavo::cli
