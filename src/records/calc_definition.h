// The calculator window's definition file (".CLC" in the "CALC" folder): the
// caption, the note, the outputs, the input groups and each input's caption
// and limits or choices, from which the window is laid out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lt {

inline constexpr int kCalcOutputCount = 6;
inline constexpr int kCalcInputCount = 11;
inline constexpr std::size_t kCalcDefinitionMaxBytes = 1 << 20;

// A limit as the file writes it (it shows in messages as written) and its value.
struct CalcLimit {
    std::string text;
    double value = 0;
};

struct CalcInputDefinition {
    std::string caption;
    bool choice = false;
    std::vector<std::string> choices;
    CalcLimit high;
    CalcLimit low;
    int group = 0; // 0 or 1
};

struct CalcDefinition {
    std::string caption;
    std::string output0Name; // the name the limit question uses
    CalcLimit output0High;
    CalcLimit output0Low;
    bool hasNote = false;
    std::string noteCaption;
    int noteLines = 0;
    std::string noteText;
    std::vector<std::string> outputNames;
    int lastInput = 0; // the buttons go below it
    std::vector<std::string> groupCaptions;
    std::vector<CalcInputDefinition> inputs; // input 1 first
    // False when the file ended early or held a count out of range: what was
    // read before stays, the rest is left unset.
    bool complete = false;
};

CalcDefinition readCalcDefinition(const std::filesystem::path& path);

} // namespace lt
