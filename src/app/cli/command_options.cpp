/*
 * Checks a command's arguments against its option table with QCommandLineParser, then checks each
 * value by its kind, and turns what was given into a normalized list of strings that the command
 * reads back. strictNumber is the parser behind every numeric kind, and numberOption and
 * displayChoiceArgument rely on it too. checkCommandArguments stops at the first problem and
 * returns it as one line, so a command never runs with arguments that were only partly checked.
 */
#include "app/cli/command_options.h"

#include <QCommandLineParser>

#include <charconv>
#include <cmath>

#include "app/argument_text.h"

namespace lt::cli {

std::optional<double> strictNumber(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // A leading "+" is skipped because from_chars does not take one, so "+5" gives 5. It is not
    // skipped before "-", so "+-3" still fails, and a lone "+" is left in place and fails.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Empty text, trailing characters ("4x" stops at 'x'), values out of range ("1e400") and nan
    // or infinity all give nothing.
    if (first == last || error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

// What is wrong with the value of an option, empty when nothing is.
std::string valueProblem(const CliOption& option, const std::string& value) {
    const std::string name = std::string("--") + option.name;
    const std::optional<double> number = strictNumber(value);
    switch (option.value) {
    case OptionValue::None:
        break;
    case OptionValue::Path:
        if (value.empty())
            return name + " needs a path, not an empty name";
        break;
    case OptionValue::RecordNumber:
        // Only wholeness is checked: 3.0 passes and 3.5 fails, while zero and negative numbers
        // pass here.
        if (!number || *number != std::floor(*number))
            return name + " takes a record number, not " + quoted(value);
        break;
    case OptionValue::DisplayChoice:
        // Both ends are included: 0 and 5 pass, 5.5 and 6 fail.
        if (!number || *number != std::floor(*number) || *number < 0 || *number > 5)
            return name + " takes a number from 0 to 5, not " + quoted(value);
        break;
    case OptionValue::Crate:
        if (value != "602" && value != "604")
            return name + " takes 602 or 604, not " + quoted(value);
        break;
    case OptionValue::Degrees:
        // Both ends are included: 720 and -720 pass, 720.5 fails.
        if (!number || std::abs(*number) > 720)
            return name + " takes degrees from -720 to 720, not " + quoted(value);
        break;
    case OptionValue::Seconds:
        if (!number || *number <= 0 || *number > 86400)
            return name + " takes seconds above 0, up to 86400, not " + quoted(value);
        break;
    case OptionValue::Inches:
        if (!number || *number <= 0 || *number >= 1)
            return name + " takes inches above 0, below 1, not " + quoted(value);
        break;
    case OptionValue::Text:
        if (value.empty())
            return name + " needs a text, not an empty one";
        break;
    }
    return {};
}

// Flags take no value and every other kind takes one, so "--record" with nothing after it is a
// parser error.
QCommandLineOption parserOption(const CliOption& option) {
    if (option.value == OptionValue::None)
        return QCommandLineOption(QString::fromLatin1(option.name));
    return QCommandLineOption(QString::fromLatin1(option.name), QString(), QStringLiteral("VALUE"));
}

} // namespace

CheckedArguments checkCommandArguments(const char* command, const CommandOptions& options,
                                       const std::vector<std::string>& arguments) {
    CheckedArguments checked;
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    parser.addOption(help);
    for (const CliOption& option : options.options)
        parser.addOption(parserOption(option));
    // Unknown options and missing values fail here with the parser's own message.
    if (!parser.parse(argumentList(arguments))) {
        checked.error = argumentBytes(parser.errorText());
        return checked;
    }
    checked.helpAsked = parser.isSet(help);
    const QStringList positional = parser.positionalArguments();
    // One positional is allowed only when the table names one. The first extra one is quoted, so
    // "graph x" gives: graph takes no argument "x".
    const qsizetype allowed = options.positional ? 1 : 0;
    if (positional.size() > allowed) {
        checked.error = std::string(command) + " takes no argument " +
                        quoted(argumentBytes(positional.at(allowed)));
        return checked;
    }
    // When help is asked, the positional is not required, so "save-as --help" still prints the
    // usage.
    if (options.positional && !checked.helpAsked) {
        if (positional.isEmpty() || positional.constFirst().isEmpty()) {
            checked.error = std::string(command) + " needs " + options.positional;
            return checked;
        }
        checked.arguments.push_back(argumentBytes(positional.constFirst()));
    }
    for (const CliOption& option : options.options) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        if (option.value == OptionValue::None) {
            checked.arguments.push_back(std::string("--") + option.name);
            continue;
        }
        // When an option is repeated, its last value is the one kept.
        const std::string value = argumentBytes(parser.values(name).constLast());
        checked.error = valueProblem(option, value);
        if (!checked.error.empty())
            return checked;
        // The value is joined with "=", so a value that starts with "--" is never mistaken for a
        // flag by hasFlag.
        checked.arguments.push_back(std::string("--") + option.name + "=" + value);
    }
    return checked;
}

} // namespace lt::cli
