// The options of lobetracker-sim, also the lines of a scenario file.
#include <functional>
#include <map>
#include <sstream>

#include "sim/scenario_setup.h"

namespace lt::sim {
namespace {

using Setter = std::function<std::string(ScenarioSetup&, const std::string&)>;

// A number counts only when stod consumes the whole text: "12abc" is rejected, and an empty text
// makes stod throw, so it is rejected too. Leading blanks are accepted, and so are stod's own
// forms such as "inf".
bool number(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Turns a numeric setter into an option setter that returns the error text, or an empty string on
// success; on a parse failure the setup is left untouched.
Setter real(std::function<void(ScenarioSetup&, double)> set) {
    return [set](ScenarioSetup& s, const std::string& v) -> std::string {
        double x;
        if (!number(v, x))
            return "not a number: " + v;
        set(s, x);
        return {};
    };
}

Setter whole(std::function<void(ScenarioSetup&, int)> set) {
    // Parsed as a real number and then truncated toward zero, so "2.9" sets 2 and "-1.5" sets -1.
    return real([set](ScenarioSetup& s, double x) { set(s, static_cast<int>(x)); });
}

// Flags ignore any value they are given.
Setter flag(std::function<void(ScenarioSetup&)> set) {
    return [set](ScenarioSetup& s, const std::string&) -> std::string {
        set(s);
        return {};
    };
}

// A default PressureSpec is created on first use, so any one of compression-ratio, leak or
// rod-ratio turns the pressure trace on, with the other two at their defaults.
PressureSpec& pressure(ScenarioSetup& s) {
    if (!s.cam.pressure)
        s.cam.pressure = PressureSpec{};
    return *s.cam.pressure;
}

std::string setClock(ScenarioSetup& s, const std::string& v) {
    if (v == "lost") {
        s.clock.lost = true;
        return {};
    }
    std::istringstream in(v);
    std::string date, time;
    in >> date >> time;
    // Only the lengths and the separators at position 2 are checked, so "01/15/24 09:00:00" passes
    // but so would non-digits; any words after the time are ignored.
    if (date.size() != 8 || time.size() != 8 || date[2] != '/' || time[2] != ':')
        return "clock wants \"MM/DD/YY HH:MM:SS\" or lost";
    // Setting a clock clears a "lost" given earlier.
    s.clock = {time, date, false};
    return {};
}

std::string setCam(ScenarioSetup& s, const std::string& v) {
    // Pressure and metric set by earlier options are put back after namedCam fills in the cam.
    // Other cam fields keep whatever namedCam leaves, so options such as durations placed before
    // --cam may not survive it.
    std::optional<PressureSpec> kept = s.cam.pressure;
    bool metric = s.cam.metric;
    if (!namedCam(v, s.cam))
        return "unknown cam: " + v + " (602, 604 or example)";
    if (kept)
        s.cam.pressure = kept;
    s.cam.metric = metric;
    return {};
}

std::string setLive(ScenarioSetup& s, const std::string& v) {
    // Only these exact, lower-case words are accepted.
    if (v != "streaming" && v != "commas" && v != "waiting")
        return "live wants streaming, commas or waiting";
    s.live = v == "streaming" ? LiveMode::Streaming
             : v == "commas"  ? LiveMode::Commas
                              : LiveMode::Waiting;
    return {};
}

std::string setLiveEnd(ScenarioSetup& s, const std::string& v) {
    if (v != "prompt" && v != "silent")
        return "live-end wants prompt or silent";
    s.liveEnd = v == "prompt" ? LiveEnd::Prompt : LiveEnd::Silent;
    return {};
}

std::string setTemplateEcho(ScenarioSetup& s, const std::string& v) {
    if (v != "always" && v != "never")
        return "template-echo wants always or never";
    s.faults.templateEchoNever = v == "never";
    return {};
}

// takesValue is what isScenarioFlag reports, and help is printed right after the option name.
struct Option {
    Setter set;
    bool takesValue;
    const char* help;
};

const std::map<std::string, Option>& options() {
    // Built once on first call; std::map keeps the names sorted, so the help lists options
    // alphabetically.
    static const std::map<std::string, Option> table = {
        {"records",
         {whole([](auto& s, int n) { s.records = n; }), true, "N    stored records (default 5)"}},
        {"no-profile",
         {flag([](auto& s) { s.profile = false; }), false,
          "     the logger holds no full profile"}},
        {"metric",
         {flag([](auto& s) { s.cam.metric = true; }), false, "     lifts reported in millimetres"}},
        {"cam", {setCam, true, "NAME  602, 604 or example (default 602)"}},
        {"template",
         {[](auto& s, const std::string& v) {
              // Any text is taken as the template name, an empty one included.
              s.cam.templateName = v;
              return std::string();
          },
          true, "NAME"}},
        {"intake-duration",
         {real([](auto& s, double x) { s.cam.intake.durationAt050 = x; }), true,
          "DEG  at 0.050\" cam lift"}},
        {"exhaust-duration",
         {real([](auto& s, double x) { s.cam.exhaust.durationAt050 = x; }), true, "DEG"}},
        {"intake-lift",
         {real([](auto& s, double x) { s.cam.intake.maxValveLift = x; }), true, "IN  valve lift"}},
        {"exhaust-lift",
         {real([](auto& s, double x) { s.cam.exhaust.maxValveLift = x; }), true, "IN"}},
        {"intake-centerline",
         {real([](auto& s, double x) { s.cam.intake.centerline = x; }), true, "DEG  ATDC"}},
        {"exhaust-centerline",
         {real([](auto& s, double x) { s.cam.exhaust.centerline = x; }), true, "DEG  BTDC"}},
        {"rocker-ratio",
         {real([](auto& s, double x) { s.cam.intake.rockerRatio = s.cam.exhaust.rockerRatio = x; }),
          true, "R  both valves"}},
        {"lash",
         {real([](auto& s, double x) { s.cam.intake.lash = s.cam.exhaust.lash = x; }), true,
          "IN  both valves"}},
        {"cranking-rpm",
         {real([](auto& s, double x) { s.cam.crankingRpm = x; }), true, "RPM  (default 150)"}},
        {"tdc-count",
         {whole([](auto& s, int n) { s.cam.tdcCount = n; }), true,
          "N  encoder count at firing TDC"}},
        {"compression-ratio",
         {real([](auto& s, double x) { pressure(s).compressionRatio = x; }), true,
          "CR  adds a cylinder-pressure trace"}},
        {"leak",
         {real([](auto& s, double x) { pressure(s).leak = x; }), true,
          "F  fraction lost by 90 deg ATDC"}},
        {"rod-ratio",
         {real([](auto& s, double x) { pressure(s).rodToStroke = x; }), true,
          "R  rod length over stroke"}},
        {"glitch",
         {whole([](auto& s, int n) { s.cam.glitch = GlitchSpec{n}; }), true,
          "N  encoder glitch at sample N"}},
        {"encoder-wrap",
         {flag([](auto& s) { s.cam.encoderWraps = true; }), false, "     counts pass 32767"}},
        {"swap-channels",
         {flag([](auto& s) { s.cam.intakeOnChannelA = true; }), false, "     intake on channel A"}},
        {"clock",
         {setClock, true, "\"MM/DD/YY HH:MM:SS\" | lost  (default: the computer's clock)"}},
        {"live", {setLive, true, "streaming|commas|waiting  at 9600 baud"}},
        {"live-seconds",
         {real([](auto& s, double x) { s.liveSeconds = x; }), true,
          "S  streaming ends S seconds after the port opens at 9600 baud"}},
        {"live-end", {setLiveEnd, true, "prompt|silent  what follows (default prompt)"}},
        {"calibration-seconds",
         {real([](auto& s, double x) { s.calibrationSeconds = x; }), true,
          "S  until \"CC\" reports 0 (default 8)"}},
        {"silent",
         {flag([](auto& s) { s.faults.silent = true; }), false, "     fault: never answers"}},
        {"wake-from",
         {whole([](auto& s, int n) { s.faults.wakeFromW = n; }), true,
          "K  fault: answers from the K-th \"w\""}},
        {"stop-profile-after",
         {whole([](auto& s, int n) {
              // stop-profile-after and stop-record-after share stopIn and stopAfterChars, so
              // whichever comes later replaces the other.
              s.faults.stopIn = ReplyKind::Profile;
              s.faults.stopAfterChars = static_cast<std::size_t>(n);
          }),
          true, "N  fault: profile reply stops after N characters"}},
        {"stop-record-after",
         {whole([](auto& s, int n) {
              s.faults.stopIn = ReplyKind::Record;
              s.faults.stopAfterChars = static_cast<std::size_t>(n);
          }),
          true, "N  fault: record replies stop after N characters"}},
        {"trickle",
         {real([](auto& s, double x) { s.faults.trickleCharsPerSecond = x; }), true,
          "CPS  fault: replies at CPS characters a second"}},
        {"noise",
         {whole([](auto& s, int n) { s.faults.noiseChars = n; }), true,
          "N  fault: N garbage bytes before each upload reply"}},
        {"flood",
         {flag([](auto& s) { s.faults.floodProfile = true; }), false,
          "     fault: profile reply over 100,000 characters"}},
        {"no-exhaust-lash",
         {flag([](auto& s) { s.faults.recordWithoutExhaustLash = true; }), false,
          "     fault: record replies lack \"EXHAUST LASH \""}},
        {"question-calibration",
         {flag([](auto& s) { s.faults.questionFirstCalibration = true; }), false,
          "     fault: \"?\" to the first \"CC\""}},
        {"clock-ignores-set",
         {flag([](auto& s) { s.faults.clockIgnoresSet = true; }), false,
          "     fault: \"SD\" is not taken"}},
        {"question-after-record",
         {whole([](auto& s, int n) { s.faults.questionAfterRecord = n; }), true,
          "K  fault: \"?\" to record requests above K"}},
        {"template-without-el",
         {whole([](auto& s, int n) { s.faults.templateWithoutEL = n; }), true,
          "N  fault: template N lacks its \"EL\" item"}},
        {"template-echo",
         {setTemplateEcho, true,
          "always|never  fault with never: template writes are neither echoed nor taken"}},
    };
    return table;
}

} // namespace

// Unknown names are not flags.
bool isScenarioFlag(const std::string& name) {
    auto it = options().find(name);
    return it != options().end() && !it->second.takesValue;
}

std::string applyScenarioOption(ScenarioSetup& setup, const std::string& name,
                                const std::string& value) {
    auto it = options().find(name);
    if (it == options().end())
        return "unknown option: " + name;
    // The value goes to the setter as given; a flag ignores it, and a numeric option given no
    // value gets an empty text, which number() rejects.
    return it->second.set(setup, value);
}

// Lines are applied in order and the first failing line stops the reading, its error prefixed with
// the 1-based line number; lines before it stay applied. Example: `  --clock "01/15/24 09:00:00"`
// becomes name "clock" and value 01/15/24 09:00:00.
std::string applyScenarioText(ScenarioSetup& setup, const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Strips the CR of CR LF line ends so it does not end up in the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        // Only a "#" at the first non-blank character starts a comment; a "#" later in the line
        // belongs to the value.
        if (start == std::string::npos || line[start] == '#')
            continue;
        line = line.substr(start);
        // rfind with position 0 is a prefix test, so only a leading "--" is removed.
        if (line.rfind("--", 0) == 0)
            line = line.substr(2);
        std::size_t blank = line.find_first_of(" \t");
        std::string name = line.substr(0, blank);
        std::string value;
        if (blank != std::string::npos) {
            std::size_t v = line.find_first_not_of(" \t", blank);
            // The last non-blank character exists whenever v does, so e is at least v and the
            // value is trimmed on both sides.
            std::size_t e = line.find_last_not_of(" \t");
            if (v != std::string::npos)
                value = line.substr(v, e - v + 1);
        }
        // Only a matching pair of quotes at both ends is removed; a single quote character stays.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::string error = applyScenarioOption(setup, name, value);
        if (!error.empty())
            return "line " + std::to_string(number) + ": " + error;
    }
    return {};
}

std::string scenarioOptionsHelp() {
    std::string help;
    for (const auto& [name, option] : options())
        help += "  --" + name + " " + option.help + "\n";
    return help;
}

} // namespace lt::sim
