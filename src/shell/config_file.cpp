/*
 * Reads and writes the configuration file through one shared layout. configLayout lists the file's
 * lines in order, each tied to a Settings member and an encoding. readConfigText and configText
 * both walk that same list, so a given line always maps to the same setting in both directions.
 * Reading stops where the text ends and leaves later settings untouched, while writing emits one
 * line per layout entry. ReadWriteConfig wraps the two with a bounded file read and an atomic
 * write.
 */
#include "shell/config_file.h"

#include "core/atomic_file.h"
#include "core/blank_trim.h"
#include "core/delimited_field.h"
#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/text_lines.h"

namespace lt {

namespace {

ConfigLine integerLine(std::string name, std::int16_t& value) {
    return {std::move(name), ConfigEncoding::Integer, &value};
}
ConfigLine textLine(std::string name, std::string& value) {
    return {std::move(name), ConfigEncoding::TextLine, nullptr, &value};
}
ConfigLine textField(std::string name, std::string& value) {
    return {std::move(name), ConfigEncoding::TextField, nullptr, &value};
}
// An unused line is skipped when read and written back empty.
ConfigLine unusedLine() {
    return {"", ConfigEncoding::Unused};
}
// Reserved lines are read whole and written back unchanged, so their content survives a read and
// write.
ConfigLine reservedLine(std::string& value) {
    return {"", ConfigEncoding::Reserved, nullptr, &value};
}
std::string indexed(const char* name, std::size_t i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

const char* const kExamplePath =
    "C:\\Program Files\\Quillmark\\Lobetracker\\Lobetrack Files\\Example";
const char* const kExamplePathX86 =
    "C:\\Program Files (x86)\\Quillmark\\Lobetracker\\Lobetrack Files\\Example";

// Only changes the exact stored 64-bit example path. If that folder's name is not found there but
// the (x86) folder's is, the path switches to the (x86) folder. Every other path or outcome is
// kept.
void fixUpExampleFolder(std::string& path, const FileNameLookup& lookup) {
    if (path != kExamplePath)
        return;
    if (upper(lookup(kExamplePath)) == "EXAMPLE")
        return;
    if (upper(lookup(kExamplePathX86)) == "EXAMPLE")
        path = kExamplePathX86;
}

void readInteger(const std::string& line, std::int16_t& value) {
    const std::string field = readDelimitedField(line).value;
    // An empty field sets the setting to 0 instead of keeping its default.
    if (field.empty()) {
        value = 0;
        return;
    }
    // A number that does not fit stays as it was, like any failing step.
    if (auto fitted = toInt16(parseNumber(field)))
        value = *fitted;
}

// A value with blanks at an end, a comma or a leading quote reads back
// only between quotes; any other is written as it is, as it always was.
std::string textFieldLine(const std::string& value) {
    // Adds quotes only when reading the bare value back would change it. For example, " 12" would
    // read as "12", so it is written as "\" 12\"". A value already containing a quote is written
    // as it is.
    if (readDelimitedField(value).value == value || value.find('"') != std::string::npos)
        return value;
    return '"' + value + '"';
}

} // namespace

std::vector<ConfigLine> configLayout(Settings& s) {
    std::vector<ConfigLine> layout;
    // The layout's order is the file's order. Inserting or moving an entry shifts every later
    // setting against files already written.
    layout.reserve(kConfigLineCount);
    layout.push_back(integerLine("StripChartTime", s.StripChartTime));
    layout.push_back(unusedLine());
    for (std::string& reserved : s.reservedLines)
        layout.push_back(reservedLine(reserved));
    layout.push_back(integerLine("LineThickness", s.LineThickness));
    layout.push_back(integerLine("TCScaleChoice", s.TCScaleChoice));
    layout.push_back(unusedLine());
    layout.push_back(unusedLine());
    layout.push_back(textLine("FlowUnits", s.FlowUnits));
    for (std::size_t i = 0; i < s.ComPort.size(); ++i)
        layout.push_back(integerLine(indexed("ComPort", i), s.ComPort[i]));
    layout.push_back(integerLine("RecordToFile", s.RecordToFile));
    layout.push_back(integerLine("GraphScaleIndex", s.GraphScaleIndex));
    // This line is read into LastDataFilePath but written from DataFilePath, so the file stores
    // the data path current at exit.
    ConfigLine dataFile = textLine("DataFilePath", s.LastDataFilePath);
    dataFile.writeFrom = &s.DataFilePath;
    layout.push_back(dataFile);
    layout.push_back(integerLine("GridDisplayChoice", s.GridDisplayChoice));
    layout.push_back(textLine("BaselineProfileFile", s.BaselineProfileFile));
    layout.push_back(integerLine("GraphReportChoice", s.GraphReportChoice));
    layout.push_back(textLine("BaselineRecordName", s.BaselineRecordName));
    for (std::size_t i = 0; i < s.BaselineRecordFields.size(); ++i)
        layout.push_back(textLine(indexed("BaselineRecordFields", i), s.BaselineRecordFields[i]));
    layout.push_back(integerLine("GraphExtraData", s.GraphExtraData));
    layout.push_back(textField("PressureSensorRange", s.PressureSensorRange));
    for (std::size_t i = 0; i < s.CRSettings.size(); ++i)
        layout.push_back(textField(indexed("CRSettings", i), s.CRSettings[i]));
    for (std::size_t i = 0; i < s.HelpTipState.size(); ++i)
        layout.push_back(integerLine(indexed("HelpTipState", i), s.HelpTipState[i]));
    layout.push_back(textField("BaselineFileName", s.BaselineFileName));
    layout.push_back(integerLine("FindCompRatio", s.FindCompRatio));
    layout.push_back(integerLine("DontAskLoggerTime", s.DontAskLoggerTime));
    layout.push_back(integerLine("CrateCam", s.CrateCam));
    return layout;
}

std::string lookUpFileName(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, ec))
        return {};
    return p.filename().string();
}

void readConfigText(const std::string& text, Settings& settings, const FileNameLookup& lookup) {
    LineCursor reader(text);
    // The layout holds pointers into settings and is rebuilt on each call, so it never outlives
    // them.
    for (const ConfigLine& line : configLayout(settings)) {
        if (reader.atEnd())
            break;
        const std::string raw(reader.next());
        switch (line.encoding) {
        case ConfigEncoding::Integer:
            readInteger(raw, *line.integer);
            break;
        case ConfigEncoding::TextLine:
        // TextLine and Reserved lines keep the whole raw line, including commas and quotes.
        case ConfigEncoding::Reserved:
            *line.text = raw;
            break;
        case ConfigEncoding::TextField:
            // Text after a comma is dropped; the next setting reads its own line.
            *line.text = readDelimitedField(raw).value;
            break;
        case ConfigEncoding::Unused:
            break;
        }
        // Only the data file path line has writeFrom, so only that path gets the example-folder
        // fix-up.
        if (line.writeFrom)
            fixUpExampleFolder(*line.text, lookup);
    }
    // HelpTipState values below 2, negatives included, become 0; values of 2 and above stay as
    // read.
    for (std::int16_t& state : settings.HelpTipState)
        if (state < 2)
            state = 0;
}

std::string configText(Settings& settings) {
    LineWriter writer;
    for (const ConfigLine& line : configLayout(settings)) {
        switch (line.encoding) {
        case ConfigEncoding::Integer:
            writer.line(numberFileText(*line.integer));
            break;
        case ConfigEncoding::TextLine:
        case ConfigEncoding::Reserved:
            // writeFrom takes precedence over text when writing.
            writer.line(line.writeFrom ? *line.writeFrom : *line.text);
            break;
        case ConfigEncoding::TextField:
            writer.line(textFieldLine(line.writeFrom ? *line.writeFrom : *line.text));
            break;
        case ConfigEncoding::Unused:
            writer.line("");
            break;
        }
    }
    return writer.text();
}

ConfigResult ReadWriteConfig(ConfigDirection direction, Settings& settings,
                             const std::filesystem::path& file, const FileNameLookup& lookup) {
    ConfigResult result;
    if (direction == ConfigDirection::Read) {
        // Only its lines are read, however big the file has grown.
        const FileRead read = readFileHead(file, kConfigLineCount, kConfigMaxBytes);
        result.fileFound = read.bytes.has_value();
        // A missing file leaves every default; it is created at exit. One
        // that is there but cannot be read (a folder in its place) does too,
        // and the caller says so.
        if (read.bytes)
            readConfigText(*read.bytes, settings, lookup);
        else if (!read.notFound())
            result.readError = read.error;
        // The same clamp as readConfigText, repeated so it also covers a missing or unreadable
        // file, where readConfigText never ran. Applying it twice changes nothing.
        for (std::int16_t& state : settings.HelpTipState)
            if (state < 2)
                state = 0;
        return result;
    }
    // When writing, lookup is unused and fileFound stays true; only writeError can be set.
    result.writeError = writeFileAtomically(file, configText(settings));
    return result;
}

std::string configReadErrorText(const FileError& error, const std::filesystem::path& file) {
    return "ReadWriteConfigEr: " + error.description + "  full path:" + file.string();
}

} // namespace lt
