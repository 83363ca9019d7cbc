/*
 * Reads a calculator definition file. The head holds a caption, output 0's name and limits, and an
 * optional note. The body holds the output names, the counts, the group captions and each group's
 * inputs. DefinitionInput serves whole lines and comma-separated items from one stream. Any
 * missing line or out-of-range count stops the read with complete set to false, and the parts read
 * so far stay in the result.
 */
#include "records/calc_definition.h"

#include <limits>
#include <optional>

#include "core/blank_trim.h"
#include "core/delimited_field.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt {

namespace {

constexpr int kMostChoices = 100;
constexpr int kMostNoteLines = 1000;

// Whole lines and comma-delimited items from one sequence, as the file mixes
// them: an item that ends at a comma leaves the rest of its line for the next read.
class DefinitionInput {
  public:
    explicit DefinitionInput(std::string_view text) : lines_(text) {}

    // A rest left behind by an item is returned first, as if it were a whole line.
    std::optional<std::string> line() {
        if (pending_) {
            pending_ = false;
            return rest_;
        }
        if (lines_.atEnd())
            return std::nullopt;
        return std::string(lines_.next());
    }

    // Example: the line "5,3" gives item "5" and keeps the text after the comma, so the next item
    // reads "3". A pending rest is split the same way, so "a,b,c" yields three items.
    std::optional<std::string> item() {
        std::optional<std::string> source = line();
        if (!source)
            return std::nullopt;
        DelimitedField field = readDelimitedField(*source);
        if (field.hadComma) {
            rest_ = std::string(field.rest);
            pending_ = true;
        }
        return field.value;
    }

    // The negated range test also rejects NaN. The cast truncates, so "2.7" gives 2.
    std::optional<int> count(int lowest, int highest) {
        const std::optional<std::string> text = item();
        if (!text)
            return std::nullopt;
        const double value = parseNumber(*text);
        if (!(value >= lowest && value <= highest))
            return std::nullopt;
        return static_cast<int>(value);
    }

    // Keeps both the trimmed text and its parsed number.
    std::optional<CalcLimit> limit() {
        std::optional<std::string> text = item();
        if (!text)
            return std::nullopt;
        CalcLimit out;
        out.text = trimmed(*text);
        out.value = parseNumber(out.text);
        return out;
    }

  private:
    LineCursor lines_;
    std::string rest_;
    bool pending_ = false;
};

bool readHead(DefinitionInput& in, CalcDefinition& d) {
    std::optional<std::string> caption = in.line();
    std::optional<std::string> name = in.line();
    if (!caption || !name)
        return false;
    d.caption = *caption;
    d.output0Name = *name;
    std::optional<CalcLimit> high = in.limit();
    std::optional<CalcLimit> low = in.limit();
    // A third item follows the two limits; it is discarded but must be present.
    if (!high || !low || !in.item())
        return false;
    d.output0High = *high;
    d.output0Low = *low;
    std::optional<std::string> noteSwitch = in.line();
    if (!noteSwitch)
        return false;
    // A switch line starting with n or N means there is no note; any other line, even an empty
    // one, means three note lines follow.
    if (!noteSwitch->empty() && (noteSwitch->front() == 'n' || noteSwitch->front() == 'N'))
        return true;
    std::optional<std::string> noteCaption = in.line();
    std::optional<std::string> noteLines = in.line();
    std::optional<std::string> noteText = in.line();
    if (!noteCaption || !noteLines || !noteText)
        return false;
    d.hasNote = true;
    d.noteCaption = *noteCaption;
    // A height beyond any window (or no number at all) leaves the note no room.
    const double lines = parseNumber(*noteLines);
    // Example: "12" gives 12, while "5000" and "-1" give 0.
    d.noteLines = lines >= 0 && lines <= kMostNoteLines ? static_cast<int>(lines) : 0;
    d.noteText = *noteText;
    return true;
}

bool readInput(DefinitionInput& in, int group, CalcDefinition& d) {
    std::optional<std::string> caption = in.line();
    if (!caption)
        return false;
    CalcInputDefinition input;
    input.group = group;
    // A "cmb" prefix marks a choice list: "cmbGear" gets the caption "Gear", then up to 100 choice
    // lines follow.
    if (caption->starts_with("cmb")) {
        input.choice = true;
        input.caption = caption->substr(3);
        const std::optional<int> count = in.count(0, kMostChoices);
        if (!count)
            return false;
        for (int i = 0; i < *count; ++i) {
            std::optional<std::string> choice = in.line();
            if (!choice)
                return false;
            input.choices.push_back(*choice);
        }
    } else {
        input.caption = *caption;
        std::optional<CalcLimit> high = in.limit();
        std::optional<CalcLimit> low = in.limit();
        if (!high || !low)
            return false;
        input.high = *high;
        input.low = *low;
    }
    d.inputs.push_back(std::move(input));
    return true;
}

bool readBody(DefinitionInput& in, CalcDefinition& d) {
    const std::optional<int> outputs = in.count(1, kCalcOutputCount);
    if (!outputs)
        return false;
    for (int i = 0; i < *outputs; ++i) {
        std::optional<std::string> name = in.line();
        if (!name)
            return false;
        d.outputNames.push_back(*name);
    }
    // All four counts are read before any check, so the second group's size is consumed even when
    // there is one group.
    const std::optional<int> lastInput = in.count(0, kCalcInputCount);
    const std::optional<int> groups = in.count(1, 2);
    const std::optional<int> firstSize = in.count(0, kCalcInputCount);
    const std::optional<int> secondSize = in.count(0, kCalcInputCount);
    if (!lastInput || !groups || !firstSize || !secondSize)
        return false;
    d.lastInput = *lastInput;
    // Example: one group with sizes 3 and 7 gives {3, 0}, so the 7 is ignored.
    const int sizes[2] = {*firstSize, *groups == 2 ? *secondSize : 0};
    // The two groups together may not exceed the input count.
    if (sizes[0] + sizes[1] > kCalcInputCount)
        return false;
    for (int group = 0; group < *groups; ++group) {
        std::optional<std::string> caption = in.line();
        if (!caption)
            return false;
        d.groupCaptions.push_back(*caption);
        for (int i = 0; i < sizes[group]; ++i)
            if (!readInput(in, group, d))
                return false;
    }
    return true;
}

} // namespace

CalcDefinition readCalcDefinition(const std::filesystem::path& path) {
    CalcDefinition d;
    // A page's few dozen lines; nothing past the bound is read.
    const FileRead read =
        readFileHead(path, std::numeric_limits<std::size_t>::max(), kCalcDefinitionMaxBytes);
    // An unreadable file returns the definition as constructed, with nothing read.
    if (!read.bytes)
        return d;
    DefinitionInput in(*read.bytes);
    // The body is read only when the head succeeds.
    d.complete = readHead(in, d) && readBody(in, d);
    return d;
}

} // namespace lt
