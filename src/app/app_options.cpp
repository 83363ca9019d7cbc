/*
 * Parses the arguments of the window program and the command-line tool with one shared set of
 * global options. The raw byte strings become a QStringList headed by a program name. parseGlobal
 * turns the parser's result into a CommandLine and checks --home and each --port. The window
 * program pulls out its /ELB arguments before parsing and allows nothing else, while the tool
 * keeps COMMAND and everything after it. optionsHelp builds the usage lines from the same option
 * objects.
 */
#include "app/app_options.h"

#include <QCommandLineParser>

#include <charconv>

#include "app/argument_text.h"

namespace lt {

QStringList argumentList(const std::vector<std::string>& arguments) {
    // QCommandLineParser treats the first entry as the program name and skips it.
    QStringList list{QStringLiteral("program")};
    for (const std::string& a : arguments)
        list << argumentText(a);
    return list;
}

std::string optionsHelp(const QList<QCommandLineOption>& options) {
    std::string text;
    for (const QCommandLineOption& option : options) {
        std::string names;
        for (const QString& name : option.names())
            names += (names.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") +
                     argumentBytes(name);
        if (!option.valueName().isEmpty())
            names += ' ' + argumentBytes(option.valueName());
        // Pads the names to 22 characters with at least two blanks: "--home DIR" has 10 characters
        // and gets 12 blanks.
        names.resize(std::max<std::size_t>(names.size() + 2, 22), ' ');
        text += "  " + names + argumentBytes(option.description()) + '\n';
    }
    return text;
}

namespace {

struct GlobalOptions {
    QCommandLineOption home{QStringLiteral("home"),
                            QStringLiteral("the program's home folder (default: $LOBETRACKER_HOME, "
                                           "else $XDG_DATA_HOME/Lobetracker)"),
                            QStringLiteral("DIR")};
    QCommandLineOption port{QStringLiteral("port"),
                            QStringLiteral("\"Com Port\" N (1 to 16) is DEVICE; may be repeated"),
                            QStringLiteral("N=DEVICE")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("prints this text")};
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("prints the program's version")};

    // The help lines come out in this order.
    QList<QCommandLineOption> all() const { return {home, port, help, version}; }
};

std::optional<std::pair<int, std::string>> portMapping(const std::string& spec) {
    const std::size_t eq = spec.find('=');
    // A spec such as "3=DEV" passes; a missing or empty device, as in "3" or "3=", does not.
    if (eq == std::string::npos || eq + 1 == spec.size())
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(spec.data(), spec.data() + eq, number);
    // The number must fill everything before "=" and lie in 1 to 16, so "+3", "3x", "17" and an
    // empty number are refused.
    if (eq == 0 || error != std::errc() || end != spec.data() + eq || number < 1 || number > 16)
        return std::nullopt;
    return std::pair{number, spec.substr(eq + 1)};
}

CommandLine failed(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Fail;
    line.error = std::move(error);
    return line;
}

// Parses the global options into a command line; the positional arguments
// are left in the parser.
CommandLine parseGlobal(QCommandLineParser& parser, const GlobalOptions& global,
                        const QStringList& arguments) {
    parser.addOptions(global.all());
    if (!parser.parse(arguments))
        return failed(argumentBytes(parser.errorText()));
    CommandLine line;
    // Help wins over version when both are given; the checks below still run, and a bad --home or
    // --port fails either way.
    if (parser.isSet(global.help))
        line.action = CommandLine::Action::ShowHelp;
    else if (parser.isSet(global.version))
        line.action = CommandLine::Action::ShowVersion;
    if (parser.isSet(global.home)) {
        line.options.home = argumentBytes(parser.value(global.home));
        if (line.options.home->empty())
            return failed("--home needs a folder, not an empty name");
    }
    for (const QString& value : parser.values(global.port)) {
        const std::string spec = argumentBytes(value);
        const auto mapping = portMapping(spec);
        if (!mapping)
            return failed("--port takes N=DEVICE with N from 1 to 16, not \"" + spec + "\"");
        // A port number given twice keeps the later device.
        line.options.portDevices[mapping->first] = mapping->second;
    }
    return line;
}

bool takesValue(const std::string& argument) {
    return argument == "--home" || argument == "--port";
}

} // namespace

CommandLine parseWindowCommandLine(const std::vector<std::string>& arguments) {
    // The parser would take "/ELB" for a stray argument (or, inside "-x/ELB",
    // for an option), so those arguments are taken out first.
    std::vector<std::string> options;
    std::vector<std::string> kestrova;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // An option's separate value goes along with it, so a folder or device containing "/ELB"
        // stays an option value.
        if (takesValue(a) && i + 1 < arguments.size()) {
            options.push_back(a);
            options.push_back(arguments[++i]);
        } else if (a.find("/ELB") != std::string::npos && !a.starts_with("--home=") &&
                   !a.starts_with("--port=")) {
            kestrova.push_back(a);
        } else {
            // A trailing --home or --port without a value also lands here, for the parser to
            // report.
            options.push_back(a);
        }
    }
    QCommandLineParser parser;
    const GlobalOptions global;
    CommandLine line = parseGlobal(parser, global, argumentList(options));
    if (line.action == CommandLine::Action::Fail)
        return line;
    // The window program takes no other argument; the error names the first stray one.
    if (!parser.positionalArguments().isEmpty())
        return failed("unexpected argument \"" +
                      argumentBytes(parser.positionalArguments().constFirst()) + "\"");
    line.options.rest = std::move(kestrova);
    return line;
}

std::string windowUsage() {
    return "usage: lobetracker [--home DIR] [--port N=DEVICE]... [/ELB]\n" +
           optionsHelp(GlobalOptions().all()) +
           "  /ELB                  started by Kestrova: a graphed profile goes back to it\n";
}

CommandLine parseCliCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    // Whatever follows COMMAND is the command's to read.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const GlobalOptions global;
    CommandLine line = parseGlobal(parser, global, argumentList(arguments));
    if (line.action == CommandLine::Action::Fail)
        return line;
    // Nothing here is checked; the command reads and checks its own options.
    for (const QString& a : parser.positionalArguments())
        line.options.rest.push_back(argumentBytes(a));
    return line;
}

std::string cliGlobalOptionsHelp() {
    return optionsHelp(GlobalOptions().all());
}

std::string programVersion() {
    return LOBETRACKER_VERSION;
}

} // namespace lt
