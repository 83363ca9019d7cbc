/*
 * Models the logger's firmware. receive() feeds each host byte to takeByte(), which echoes it,
 * gathers a command line and on a carriage return hands it to runCommand(). The command handlers
 * queue replies through reply(), which applies the scenario's faults and places the text on the
 * ReplyTimeline out_ at the arrival time plus a delay, at the line rate. Live readings are not
 * queued as they fall due; they are produced whenever takeSentBy() or nextByteTime() is asked, so
 * output exists only as far as those calls have reached. Template writes change
 * scenario_.templates, which templateRead() and templates() then show.
 */
#include "sim/logger_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lt::sim {
namespace {

constexpr double kLivePeriod = 0.1; // a reading line every 100 ms
constexpr double kPromptPeriod = 2.0;
// produceLiveOutput never starts further behind the asked time than this, so after a long gap at
// most five seconds of live lines (fifty at 100 ms) are made.
constexpr double kLiveBacklog = 5.0; // older live output is dropped, like a full buffer
constexpr std::size_t kLongestLine = 200;
// A command left unfinished this long is forgotten, as a terminal would.
constexpr double kLineTimeout = 2.0;

std::string trimmed(std::string_view text) {
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos)
        return {};
    std::size_t b = text.find_last_not_of(' ');
    return std::string(text.substr(a, b - a + 1));
}

// A whole positive number, or 0.
int positiveNumber(std::string_view text) {
    std::string t = trimmed(text);
    // Four digits at most keep std::stoi in range; signs, inner blanks or letters give 0, and so
    // does "0" itself, so 0 is never a valid number to the callers.
    if (t.empty() || t.size() > 4 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(t);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A reading line: its number, then two lifts, an air/fuel ratio and a
// temperature, three blanks or a comma apart.
std::string liveLine(double t, bool commas) {
    // The readings repeat every six seconds of t, and the line number is t in tenths, so t = 1.5
    // gives 15.
    const double phase = t * 2 * 3.14159265358979 / 6;
    const char* format =
        commas ? "%ld,%.3f,%.3f,%.1f,%.0f\r\n" : "%ld   %.3f   %.3f   %.1f   %.0f\r\n";
    char line[96];
    std::snprintf(line, sizeof line, format, std::lround(t * 10), 0.2 + 0.18 * std::sin(phase),
                  0.2 + 0.18 * std::cos(phase), 14.7 + 5 * std::sin(phase / 3),
                  150 + 10 * std::sin(phase * 2));
    return line;
}

} // namespace

LoggerModel::LoggerModel(LoggerScenario scenario)
    : scenario_(std::move(scenario)), clock_(scenario_.clock) {
    // Templates 1 to 12 always exist after this; a padded one is named by its number, so the fifth
    // becomes "TEMPLATE 5".
    while (scenario_.templates.size() < 12) {
        LoggerTemplate t;
        t.name = "TEMPLATE " + std::to_string(scenario_.templates.size() + 1);
        scenario_.templates.push_back(t);
    }
}

double LoggerModel::clockTime(double time) {
    // The first call fixes origin_ unless startClockAt() already set it, and clock times count
    // from there, so the scenario's start time is what shows at that moment.
    if (origin_ < 0)
        origin_ = time;
    return time - origin_;
}

void LoggerModel::connect(double time, int baud) {
    clockTime(time);
    connected_ = true;
    baud_ = baud;
    // A new connection drops anything queued and any half-typed command; live lines start one
    // period later, and liveSince_ starts the streaming time limit.
    out_.clear();
    line_.clear();
    nextLiveTime_ = time + kLivePeriod;
    liveSince_ = time;
}

void LoggerModel::disconnect(double) {
    connected_ = false;
    out_.clear();
}

double LoggerModel::charsPerSecond() const {
    // At ten bit times per character, 19200 baud sends 1920 characters a second and 9600 sends
    // 960.
    return baud_ / 10.0;
}

void LoggerModel::receive(double time, std::string_view bytes) {
    // A silent logger ignores input entirely, so not even an echo is produced.
    if (scenario_.faults.silent)
        return;
    for (char c : bytes)
        takeByte(time, c);
}

void LoggerModel::takeByte(double time, char c) {
    // Wakefulness is judged before this byte is counted, so the "w" that reaches the threshold is
    // echoed, but commands are taken only from the next byte on.
    bool awake = wakeUps_ >= scenario_.faults.wakeFromW;
    // A pause longer than kLineTimeout throws away a half-typed command before this byte is taken.
    if (time - lastByteTime_ > kLineTimeout)
        line_.clear();
    lastByteTime_ = time;
    // A "w" at the start of a line is a wake-up and never part of a command; with wakeFromW at 0,
    // each one is echoed.
    if (c == 'w' && line_.empty()) {
        ++wakeUps_;
        if (wakeUps_ >= scenario_.faults.wakeFromW)
            echo(time, "w");
        return;
    }
    // While asleep, every other byte is dropped without echo; a line feed is always dropped, so CR
    // LF and CR alone end a command the same way.
    if (!awake || c == '\n')
        return;
    // The test sees the line before this byte, so "E" and "N" (or "T") are echoed normally; what
    // follows is gathered silently, and the carriage return discards it without running it.
    if (swallowsTemplateWrite()) {
        if (c == '\r')
            line_.clear();
        else if (line_.size() < kLongestLine)
            line_ += c;
        return;
    }
    if (c == '\r') {
        echo(time, "\r\n");
        // The line is emptied before the command runs, so the next byte starts a fresh line.
        std::string line = line_;
        line_.clear();
        runCommand(time, line);
        return;
    }
    echo(time, std::string(1, c));
    if (line_.size() < kLongestLine)
        line_ += c;
}

bool LoggerModel::swallowsTemplateWrite() const {
    return scenario_.faults.templateEchoNever &&
           (startsWith(line_, "EN") || startsWith(line_, "ET"));
}

void LoggerModel::echo(double time, std::string_view text) {
    out_.add(time, charsPerSecond(), std::string(text));
}

void LoggerModel::reply(double time, double delay, std::string text, ReplyKind kind) {
    const FaultModes& f = scenario_.faults;
    // Truncation touches only profile and record replies and counts only the reply's own
    // characters, because noise is prepended afterwards.
    if (kind != ReplyKind::None && f.stopIn == kind && text.size() > f.stopAfterChars)
        text.resize(f.stopAfterChars);
    if (kind != ReplyKind::None && f.noiseChars > 0) {
        // Line noise: high bytes and punctuation, never a marker character.
        static const char kPunctuation[] = "#%&*+=~^|";
        std::string noise;
        for (int i = 0; i < f.noiseChars; ++i) {
            // noiseSeed_ carries over between replies, so each reply gets different noise; only
            // bits 16 to 23 of the state are used.
            noiseSeed_ = noiseSeed_ * 1103515245u + 12345u;
            unsigned r = (noiseSeed_ >> 16) & 0xFF;
            // 200 of the 256 values become bytes with the high bit set, and the rest pick one of
            // the nine punctuation marks.
            noise += r < 200 ? static_cast<char>(0x80 | (r & 0x7F)) : kPunctuation[r % 9];
        }
        text = noise + text;
    }
    // A trickle rate slows replies only; echoes and live lines keep the line rate.
    double rate = f.trickleCharsPerSecond > 0 ? f.trickleCharsPerSecond : charsPerSecond();
    out_.add(time + delay, rate, std::move(text));
}

void LoggerModel::runCommand(double time, const std::string& line) {
    // Some commands must match the whole line and others only a prefix, with the rest passed on;
    // an empty line gets no reply, and anything unknown gets "?".
    if (line == "OC")
        profileRequest(time);
    else if (startsWith(line, "OR"))
        recordRequest(time, std::string_view(line).substr(2));
    else if (line == "DD")
        clockRead(time);
    else if (startsWith(line, "SD "))
        clockSet(time, std::string_view(line).substr(3));
    else if (line == "CC")
        calibrate(time);
    else if (startsWith(line, "DT"))
        templateRead(time, std::string_view(line).substr(2));
    else if (startsWith(line, "EN "))
        templateWrite(time, std::string_view(line).substr(3), true);
    else if (startsWith(line, "ET "))
        templateWrite(time, std::string_view(line).substr(3), false);
    else if (line == "MAN")
        reply(time, 0.02, "PID  P= 2.50  I= 0.40  D= 0.05  SET= 180\r\n");
    else if (!line.empty())
        reply(time, 0.02, "?\r\n");
}

void LoggerModel::profileRequest(double time) {
    std::string text = scenario_.profileReply;
    if (text.empty()) {
        reply(time, 0.2, "NO PROFILE HELD\r\nEND\r\n", ReplyKind::Profile);
        return;
    }
    if (scenario_.faults.floodProfile) {
        // A logger that keeps sending its sample lines over and over.
        std::size_t first = text.find("\r\n0: ");
        std::size_t end = text.rfind("END\r\n");
        if (first != std::string::npos && end != std::string::npos && end > first) {
            std::string samples = text.substr(first + 2, end - first - 2);
            std::string flood = text.substr(0, end);
            while (flood.size() <= 120000)
                flood += samples;
            text = flood + "END\r\n";
        }
    }
    reply(time, 0.3, std::move(text), ReplyKind::Profile);
}

void LoggerModel::recordRequest(double time, std::string_view number) {
    int k = positiveNumber(number);
    const int answered = scenario_.faults.questionAfterRecord;
    // With this fault, record numbers above the limit get "?" even when the record exists.
    if (answered > 0 && k > answered) {
        reply(time, 0.02, "?\r\n");
        return;
    }
    // records[0] is record 1; a 0 (not a number) or a number past the last record gets the no-data
    // reply carrying that number.
    if (k >= 1 && k <= static_cast<int>(scenario_.records.size())) {
        RecordReportStyle style;
        style.withoutExhaustLash = scenario_.faults.recordWithoutExhaustLash;
        reply(time, 0.2, recordReportText(k, scenario_.records[k - 1], style), ReplyKind::Record);
    } else {
        reply(time, 0.2, std::string(kNoDataReply) + " " + std::to_string(k) + "\r\n",
              ReplyKind::Record);
    }
}

void LoggerModel::clockRead(double time) {
    reply(time, 0.05, clock_.text(clockTime(time)) + "\r\n");
}

void LoggerModel::clockSet(double time, std::string_view text) {
    // With this fault the set is dropped with no reply, though its bytes were already echoed; a
    // good set is otherwise answered by silence.
    if (scenario_.faults.clockIgnoresSet)
        return;
    if (!clock_.set(clockTime(time), trimmed(text)))
        reply(time, 0.02, "?\r\n");
}

void LoggerModel::calibrate(double time) {
    ++calibrations_;
    // calibrations_ counts every CC, including the one answered with "?", so only the very first
    // is refused.
    if (scenario_.faults.questionFirstCalibration && calibrations_ == 1) {
        reply(time, 0.05, "?\r\n");
        return;
    }
    double whole = scenario_.calibrationSeconds;
    // With the default 8 seconds, "DRIFT 2" comes 4 seconds after the command and "DRIFT 0" at 8.
    reply(time, whole / 2, "TIMER DRIFT 2\r\n");
    reply(time, whole, "TIMER DRIFT 0\r\n");
}

void LoggerModel::templateRead(double time, std::string_view number) {
    // positiveNumber trims blanks, so "DT3" and "DT 3" both read template 3.
    int n = positiveNumber(number);
    if (n < 1 || n > 12) {
        reply(time, 0.02, "?\r\n");
        return;
    }
    const LoggerTemplate& t = scenario_.templates[n - 1];
    std::string items = "IR " + t.IR + ", ER " + t.ER + ", IL " + t.IL;
    if (scenario_.faults.templateWithoutEL != n)
        items += ", EL " + t.EL;
    reply(time, 0.1, "Template " + std::to_string(n) + ": " + t.name + "\r\n" + items + "\r\n");
}

void LoggerModel::templateWrite(double time, std::string_view text, bool name) {
    std::size_t blank = text.find(' ');
    // "ET 3 IR 1.60" gives n = 3 and rest "IR 1.60"; its first two letters pick the field, and the
    // trimmed text after the blank becomes the value.
    int n = positiveNumber(text.substr(0, blank));
    if (n < 1 || n > 12 || blank == std::string_view::npos) {
        reply(time, 0.02, "?\r\n");
        return;
    }
    LoggerTemplate& t = scenario_.templates[n - 1];
    std::string_view rest = text.substr(blank + 1);
    if (name) {
        t.name = std::string(rest);
    } else {
        std::string code(rest.substr(0, 2));
        std::string value = rest.size() > 3 ? trimmed(rest.substr(3)) : std::string();
        std::string* field = code == "IR"   ? &t.IR
                             : code == "ER" ? &t.ER
                             : code == "IL" ? &t.IL
                             : code == "EL" ? &t.EL
                                            : nullptr;
        // A blank at position 2 and at least one more character are required, so "IR " or "IR1.60"
        // is refused with "?".
        if (!field || rest.size() < 4 || rest[2] != ' ') {
            reply(time, 0.02, "?\r\n");
            return;
        }
        *field = value;
    }
    reply(time, 0.02, "OK\r\n");
}

void LoggerModel::produceLiveOutput(double time) {
    // Live lines flow only while connected at 9600 baud; at any other rate nothing is produced
    // here.
    if (!connected_ || baud_ != 9600 || scenario_.faults.silent)
        return;
    nextLiveTime_ = std::max(nextLiveTime_, time - kLiveBacklog);
    while (nextLiveTime_ <= time) {
        const double t = nextLiveTime_;
        // Streaming time counts from the connection: with liveSeconds 3 and a connection at time
        // 10, lines run from 10.1 until about 13.0, and then the end behaviour takes over.
        const bool over = scenario_.liveSeconds > 0 && t >= liveSince_ + scenario_.liveSeconds;
        if (over && scenario_.liveEnd == LiveEnd::Silent) {
            // A far-future time stops all further live output and keeps nextByteTime() from
            // reporting any.
            nextLiveTime_ = 1e300;
            return;
        }
        if (over || scenario_.live == LiveMode::Waiting) {
            // A prompt without a line end: the logger waits at it.
            out_.add(t, charsPerSecond(), "PLEASE SEND A COMMAND> ");
            nextLiveTime_ += kPromptPeriod;
            continue;
        }
        out_.add(t, charsPerSecond(), liveLine(t, scenario_.live == LiveMode::Commas));
        nextLiveTime_ += kLivePeriod;
    }
}

std::string LoggerModel::takeSentBy(double time) {
    produceLiveOutput(time);
    return out_.takeSentBy(time);
}

double LoggerModel::nextByteTime(double time) {
    produceLiveOutput(time);
    // Upcoming live output counts only while it can flow, on a connected 9600-baud port.
    return std::min(out_.nextByteTime(), connected_ && baud_ == 9600 ? nextLiveTime_ : 1e300);
}

} // namespace lt::sim
