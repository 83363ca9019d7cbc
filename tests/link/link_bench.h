// A program's link to a simulated logger on virtual time: the logger model,
// its serial port with the transcript of every byte sent, scripted dialogs
// and a home folder with the folders an upload writes to.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "link/logger_link.h"
#include "records/saved_records.h"
#include "sim/logger_model.h"
#include "sim/scenario_setup.h"
#include "sim/simulated_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_link_client.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {

// Remembers the virtual time of every message box.
class TimedDialogs : public ScriptedDialogs {
  public:
    explicit TimedDialogs(const Clock& clock) : clock_(clock) {}
    Answer message(const MessageBox& box) override {
        times.push_back(clock_.secondsSinceMidnight());
        return ScriptedDialogs::message(box);
    }
    std::vector<double> times;

  private:
    const Clock& clock_;
};

// Stands between the program and the simulated logger's port to cut the
// cable or change what arrives.
class TamperingPort : public SerialPort {
  public:
    explicit TamperingPort(SerialPort& inner) : inner_(inner) {}

    std::optional<PortOpenError> open(int portNumber, std::string_view settings) override {
        if (openError)
            return openError;
        if (unplugged || (opensLeft >= 0 && opensLeft-- == 0)) {
            unplugged = true;
            return PortOpenError{PortOpenError::Reason::NotFound, deviceName(portNumber),
                                 "No such file or directory"};
        }
        return inner_.open(portNumber, settings);
    }
    std::string deviceName(int portNumber) const override { return inner_.deviceName(portNumber); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return !unplugged && inner_.isOpen(); }
    bool write(std::string_view bytes) override {
        sent += bytes;
        const bool written = !unplugged && inner_.write(bytes);
        // Gone right after the request left: no byte of the reply on its way.
        if (!unplugged && unplugAfterSending && unplugAfterSending(sent)) {
            unplugged = true;
            inner_.close();
        }
        return written;
    }
    std::string readAvailable() override {
        if (unplugged)
            return {};
        std::string chunk = inner_.readAvailable();
        if (rewrite)
            chunk = rewrite(sent, chunk);
        received += chunk.size();
        if (unplugWhen && unplugWhen(sent, received)) {
            unplugged = true;
            inner_.close();
        }
        return chunk;
    }

    // Opens that still succeed; -1 for any number.
    int opensLeft = -1;
    // Every open fails so, when set.
    std::optional<PortOpenError> openError;
    bool unplugged = false;
    std::function<bool(const std::string& sent, std::size_t received)> unplugWhen;
    std::function<bool(const std::string& sent)> unplugAfterSending;
    std::function<std::string(const std::string& sent, const std::string& chunk)> rewrite;
    std::string sent;
    std::size_t received = 0;

  private:
    SerialPort& inner_;
};

class LinkBench {
  public:
    explicit LinkBench(const sim::LoggerScenario& scenario,
                       DateTime start = {2026, 6, 15, 10, 0, 0})
        : clock(start), dialogs(clock), logger(scenario), port(logger, clock),
          link(settings, window, records, folder, {dialogs, events, clock}, beforeRename, client) {
        std::filesystem::create_directories(home / "Cam Profiles");
        std::filesystem::create_directories(home / "Lobetrack Files");
        folder.root = home.path();
        settings.ComPort[0] = 1;
        link.attachPort(port);
    }

    static sim::LoggerScenario scenario(int records, bool profile = true,
                                        std::function<void(sim::ScenarioSetup&)> adjust = {}) {
        sim::ScenarioSetup setup;
        setup.records = records;
        setup.profile = profile;
        if (adjust)
            adjust(setup);
        return sim::buildScenario(setup);
    }

    // Every piece the program wrote to the logger's port, in order.
    std::vector<std::string> pieces() const {
        std::vector<std::string> all;
        for (const sim::SentBytes& s : port.transcript())
            all.push_back(s.bytes);
        return all;
    }
    std::string sent() const { return port.sentText(); }
    int count(const std::string& piece) const {
        int n = 0;
        for (const sim::SentBytes& s : port.transcript())
            n += s.bytes == piece;
        return n;
    }
    // When the last piece of the first run of `sequence` after `after` was sent.
    double timeOf(const std::vector<std::string>& sequence, double after = -1) const {
        const auto& t = port.transcript();
        for (std::size_t i = 0; i + sequence.size() <= t.size(); ++i) {
            bool match = t[i].time > after;
            for (std::size_t j = 0; match && j < sequence.size(); ++j)
                match = t[i + j].bytes == sequence[j];
            if (match)
                return t[i + sequence.size() - 1].time;
        }
        return -1;
    }
    // Records saved before the upload, in the table and the saved records file.
    void saveBeforehand(std::span<const CamRecord> earlier) {
        SavedRecordsContext context{records, settings, window.DataFileName, folder, dialogs,
                                    events,  {}};
        ReadSavedCamData(context, SavedDataMode::Append, earlier);
        ReadSavedCamData(context, SavedDataMode::Write);
    }

    // What a later start reads back from the saved records file.
    RecordTable rereadSavedRecords() {
        RecordTable reread;
        Settings stored;
        std::string name;
        SavedRecordsContext context{reread, stored, name, folder, dialogs, events, {}};
        ReadSavedCamData(context, SavedDataMode::Read);
        return reread;
    }
    std::filesystem::path profiles() const { return home / "Cam Profiles"; }
    std::filesystem::path savedRecordsFile() const {
        return home / "Lobetrack Files" / "SavedCamData.qmi";
    }

    TempFolder home;
    VirtualClock clock;
    TimedDialogs dialogs;
    CountingEventPump events;
    Settings settings;
    WindowState window;
    RecordTable records;
    ProgramFolder folder;
    std::function<void()> beforeRename;
    sim::LoggerModel logger;
    sim::SimulatedSerialPort port;
    ScriptedLinkClient client;
    LoggerLink link;
};

} // namespace lt::test
