// The firmware of a simulated logger: takes the bytes the host sent with the
// time they arrived and produces reply bytes on a timeline, at the line rate.
// It has no clock of its own, so it runs the same on virtual time (tests) and
// on real time (the pseudo-terminal server).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sim/logger_clock.h"
#include "sim/logger_scenario.h"
#include "sim/reply_timeline.h"

namespace lt::sim {

class LoggerModel {
  public:
    explicit LoggerModel(LoggerScenario scenario);

    // The host opened its port with this line rate (19200 for commands, 9600
    // for live readings), or closed it: what is on the way is lost.
    void connect(double time, int baud);
    void disconnect(double time);
    bool connected() const { return connected_; }

    // The moment the scenario's clock start holds; without it, the first
    // connection.
    void startClockAt(double time) { origin_ = time; }

    // Bytes that arrived from the host at `time` (seconds, never decreasing).
    void receive(double time, std::string_view bytes);

    // The reply bytes fully sent by `time`; later bytes stay queued.
    std::string takeSentBy(double time);
    // When the next byte will be complete; a large number when nothing is queued.
    double nextByteTime(double time);

    const LoggerClock& clock() const { return clock_; }
    const std::vector<LoggerTemplate>& templates() const { return scenario_.templates; }
    int wakeUpsSeen() const { return wakeUps_; }
    int calibrationsStarted() const { return calibrations_; }

  private:
    void takeByte(double time, char c);
    void runCommand(double time, const std::string& line);
    void reply(double time, double delay, std::string text, ReplyKind kind = ReplyKind::None);
    void echo(double time, std::string_view text);
    // The line so far is a template write the logger lets fall.
    bool swallowsTemplateWrite() const;
    void produceLiveOutput(double time);
    double charsPerSecond() const;
    // The scenario's clock start holds at the model's first moment.
    double clockTime(double time);

    void profileRequest(double time);
    void recordRequest(double time, std::string_view number);
    void clockRead(double time);
    void clockSet(double time, std::string_view text);
    void calibrate(double time);
    void templateRead(double time, std::string_view number);
    void templateWrite(double time, std::string_view text, bool name);

    LoggerScenario scenario_;
    LoggerClock clock_;
    ReplyTimeline out_;
    std::string line_;
    bool connected_ = false;
    int baud_ = 19200;
    int wakeUps_ = 0;
    int calibrations_ = 0;
    double nextLiveTime_ = 0;
    double liveSince_ = 0;
    double origin_ = -1;
    double lastByteTime_ = 0;
    unsigned noiseSeed_ = 12345;
};

} // namespace lt::sim
