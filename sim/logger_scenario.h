// What a simulated logger holds and how it misbehaves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/record_report.h"

namespace lt::sim {

struct LoggerTemplate {
    std::string name;
    std::string IR = "1.50"; // intake rocker ratio
    std::string ER = "1.50";
    std::string IL = "0.000"; // intake lash, inches
    std::string EL = "0.000";
};

// The logger's clock at the start of the simulation, as its own texts.
struct ClockStart {
    std::string time = "10:00:00"; // "HH:MM:SS"
    std::string date = "06/15/26"; // "MM/DD/YY"
    bool lost = false;             // the power button was pressed: "00:00:00 00/00/00"
};

enum class LiveMode {
    Streaming, // reading lines on its own at 9600 baud, fields three blanks apart
    Commas,    // the same lines with commas between the fields
    Waiting,   // "PLEASE SEND A COMMAND" instead
};

// What a streaming logger does once its streaming time is over.
enum class LiveEnd {
    Prompt, // falls back to its command prompt
    Silent, // stops sending anything
};

enum class ReplyKind { None, Profile, Record };

// Each fault is off by default.
struct FaultModes {
    bool silent = false; // sends nothing, ever
    // Asleep (no echo, no command taken) until this many "w" have come; 0: awake from the start.
    int wakeFromW = 0;
    ReplyKind stopIn = ReplyKind::None;    // stop in the middle of this kind of reply ...
    std::size_t stopAfterChars = 0;        // ... after this many characters
    double trickleCharsPerSecond = 0;      // > 0: replies come this slowly
    int noiseChars = 0;                    // garbage bytes before every profile and record reply
    bool floodProfile = false;             // the profile reply runs past 100,000 characters
    bool recordWithoutExhaustLash = false; // "END" but no "EXHAUST LASH "
    bool questionFirstCalibration = false; // "?" to the first "CC"
    bool clockIgnoresSet = false;          // "SD ..." is echoed but not taken
    int templateWithoutEL = 0;             // this template's reply lacks its "EL" item (0: none)
    // Template writes ("EN ...", "ET ...") are neither echoed past their
    // first two letters nor taken.
    bool templateEchoNever = false;
    // > 0: record requests above this number get "?" instead of a record,
    // as from a logger that lost track in the middle of an upload.
    int questionAfterRecord = 0;
};

struct LoggerScenario {
    std::vector<RecordValues> records; // [0] is record 1, the newest
    std::string profileReply;          // the latest full profile; empty when none is held
    ClockStart clock;
    std::vector<LoggerTemplate> templates; // twelve; missing ones are filled with defaults
    LiveMode live = LiveMode::Streaming;
    double liveSeconds = 0; // > 0: streaming ends this long after each 9600-baud connection ...
    LiveEnd liveEnd = LiveEnd::Prompt; // ... and this follows
    double calibrationSeconds = 8;     // until "CC" reports " 0"
    FaultModes faults;
};

} // namespace lt::sim
