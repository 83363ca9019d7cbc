// The logger's port going away at each step of each exchange, with and
// without reply bytes on their way, and replies that come in pieces of any
// size: one message for a lost port, nothing half-received taken as read.
#include <gtest/gtest.h>

#include "link/logger_port.h"
#include "link_bench.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

enum class Exchange { ClockRead, ClockSet, TemplatesRead, TemplatesWrite, Pid, Upload };

const std::string kUploadPortClosed =
    "The logger's port closed in the middle of the upload; the logger may have been "
    "unplugged.  Nothing received in this pass was used." +
    PortProblemsText();
const std::string kResetOk = "Time and Date correctly reset.\r\rPlease wait while clock timer is "
                             "calibrated, about 10 seconds.";

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// Cuts the cable once `after` has been sent for the `nth` time: at once, or
// after `inFlight` bytes of the reply came (the rest of what was on its way
// is lost with the cable).
struct CableCut {
    std::string after;
    std::size_t nth = 1;
    std::size_t inFlight = 0;

    void apply(TamperingPort& cable) {
        if (inFlight == 0) {
            cable.unplugAfterSending = [this](const std::string& sent) {
                return occurrences(sent, after) >= nth;
            };
            return;
        }
        cable.rewrite = [this](const std::string& sent, const std::string& chunk) {
            if (cut_ || occurrences(sent, after) < nth)
                return chunk;
            const std::string part = chunk.substr(0, inFlight - passed_);
            passed_ += part.size();
            cut_ = passed_ == inFlight;
            return part;
        };
        cable.unplugWhen = [this](const std::string&, std::size_t) { return cut_; };
    }

    // What the cut has let through so far.
    std::size_t passed_ = 0;
    bool cut_ = false;
};

// The logger's twelve templates, read, with the first three changed.
LiftTemplates readAndChange(LinkBench& bench) {
    LiftTemplates templates;
    bench.link.TransferTemplates(templates, 0);
    templates[1][kIntakeRockerRatio] = "1.72";
    templates[2][kTemplateName] = "CHANGED";
    templates[3][kExhaustLash] = ".028";
    bench.dialogs.messages.clear();
    return templates;
}

TEST(ExchangeFaults, PortLostAtEachStepGivesOneMessageAndUsesNothingCut) {
    struct Case {
        const char* name;
        Exchange exchange;
        CableCut cut;
        std::vector<std::string> messages;
    } cases[] = {
        {"clock read, wake-up",
         Exchange::ClockRead,
         {"w", 1, 0},
         {lostPortText("reading the logger's clock")}},
        {"clock read, request",
         Exchange::ClockRead,
         {"DD\r", 1, 0},
         {lostPortText("reading the logger's clock")}},
        {"clock read, reply",
         Exchange::ClockRead,
         {"DD\r", 1, 12},
         {lostPortText("reading the logger's clock")}},
        {"clock set, request",
         Exchange::ClockSet,
         {"SD ", 1, 0},
         {lostPortText("setting the logger's clock")}},
        {"clock set, read-back request",
         Exchange::ClockSet,
         {"DD\r", 2, 0},
         {lostPortText("reading the logger's clock")}},
        {"clock set, read-back reply",
         Exchange::ClockSet,
         {"DD\r", 2, 12},
         {lostPortText("reading the logger's clock")}},
        {"clock calibration, request",
         Exchange::ClockSet,
         {"CC\r", 1, 0},
         {kResetOk, lostPortText("the clock timer calibration")}},
        {"clock calibration, reply",
         Exchange::ClockSet,
         {"CC\r", 1, 3},
         {kResetOk, lostPortText("the clock timer calibration")}},
        {"templates read, wake-up",
         Exchange::TemplatesRead,
         {"w", 1, 0},
         {lostPortText("reading the templates")}},
        {"templates read, request 1",
         Exchange::TemplatesRead,
         {"DT 1\r", 1, 0},
         {lostPortText("reading the templates")}},
        {"templates read, reply 6",
         Exchange::TemplatesRead,
         {"DT 6\r", 1, 20},
         {lostPortText("reading the templates")}},
        {"templates write, wake-up",
         Exchange::TemplatesWrite,
         {"w", 1, 0},
         {lostPortText("saving the templates")}},
        {"templates write, first field",
         Exchange::TemplatesWrite,
         {"ET 1", 1, 0},
         {lostPortText("saving the templates") + "\r\r 0 changes saved to logger."}},
        {"templates write, second field's echo",
         Exchange::TemplatesWrite,
         {"EN 2", 1, 4},
         {lostPortText("saving the templates") + "\r\r 1 changes saved to logger."}},
        {"PID, request", Exchange::Pid, {"MAN\r", 1, 0}, {lostPortText("the PID command")}},
        {"PID, reply", Exchange::Pid, {"MAN\r", 1, 3}, {lostPortText("the PID command")}},
        {"upload, profile reply", Exchange::Upload, {"OC\r", 1, 300}, {kUploadPortClosed}},
        {"upload, clock check",
         Exchange::Upload,
         {"DD\r", 1, 0},
         {"1 records saved.",
          "New complete Cam Profile file   CP0000000.txt   and    1   new record(s) added to the "
          "TOP of the list.",
          lostPortText("reading the logger's clock")}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBench bench(LinkBench::scenario(1, true, [](sim::ScenarioSetup& s) {
            s.clock.time = "08:00:00";
            s.clock.date = "01/01/26";
        }));
        LiftTemplates templates;
        const bool writing = c.exchange == Exchange::TemplatesWrite;
        if (writing)
            templates = readAndChange(bench);
        const LiftTemplates asRead = bench.link.templatesAsRead();
        TamperingPort cable(bench.port);
        c.cut.apply(cable);
        bench.link.attachPort(cable);
        const double start = bench.clock.elapsed();

        std::string time = "old", date = "old";
        bool portStayed = true;
        std::int16_t errorFlag = 0;
        switch (c.exchange) {
        case Exchange::ClockRead:
            portStayed = bench.link.SetLoggerTimeSub(1, time, date, 0);
            break;
        case Exchange::ClockSet:
            portStayed = bench.link.SetLoggerTimeSub(0, time, date, 1);
            break;
        case Exchange::TemplatesRead:
        case Exchange::TemplatesWrite:
            errorFlag = bench.link.TransferTemplates(templates, writing ? 1 : 0);
            break;
        case Exchange::Pid:
            bench.link.PID();
            break;
        case Exchange::Upload:
            bench.link.ReadDataFromLogger();
            break;
        }

        EXPECT_TRUE(cable.unplugged);
        EXPECT_EQ(bench.dialogs.texts(), c.messages);
        // Noticed at the next read: no retries against a port that is gone.
        EXPECT_LT(bench.clock.elapsed() - start, 20);
        switch (c.exchange) {
        case Exchange::ClockRead:
        case Exchange::ClockSet:
            EXPECT_FALSE(portStayed);
            // Cut in the calibration, the clock was set and read back.
            if (c.cut.after != "CC\r") {
                EXPECT_EQ(time + date, "") << "a cut reply is not taken for the clock";
            }
            break;
        case Exchange::TemplatesRead:
            EXPECT_EQ(errorFlag, 1);
            // Templates 1 to 5 came whole; from the cut one on, nothing is filled in.
            for (int n = 1; n <= kTemplateCount; ++n) {
                if (n >= 6 || c.cut.after != "DT 6\r")
                    EXPECT_EQ(templates[n], LiftTemplate{}) << "template " << n;
                else
                    EXPECT_NE(templates[n], LiftTemplate{}) << "template " << n;
            }
            break;
        case Exchange::TemplatesWrite: {
            EXPECT_EQ(errorFlag, 1);
            EXPECT_EQ(bench.link.templatesAsRead(), asRead) << "only a read says what is there";
            const TemplateWriteReport& report = bench.link.lastTemplateWrite();
            if (c.cut.after != "w") {
                EXPECT_EQ(report.confirmed + report.unconfirmed.size(), 3u);
            }
            break;
        }
        case Exchange::Pid:
        case Exchange::Upload:
            break;
        }
        EXPECT_FALSE(bench.link.uploadBusy());
    }
}

TEST(ExchangeFaults, LiveReadingsEndWithTheirMessageWhenThePortGoes) {
    LinkBench bench(LinkBench::scenario(0, false));
    bench.window.ReadTimeoutCycles = 400;
    TamperingPort cable(bench.port);
    CableCut cut{"", 0, 25};
    cut.apply(cable);
    bench.link.attachPort(cable);
    LiveReader& reader = bench.link.live();
    std::int16_t Erflg = 1;
    reader.StartComm(Erflg);
    reader.ReadComm();
    EXPECT_TRUE(cable.unplugged);
    EXPECT_EQ(bench.window.StopRequested, 1);
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"Not receiving data on Com Port 1"});
}

// A serial driver may hand a reply over a byte at a time, or hold it back
// and give it in blocks: the upload, which polls until a reply is complete,
// reads the same either way. (The clock and the templates are read once
// after a fixed wait, by which time their short replies are whole.)
TEST(ExchangeFaults, UploadRepliesInPiecesOfAnySizeReadTheSame) {
    enum class Delivery { AsItComes, OneByteARead, InBlocks };
    struct Run {
        std::vector<std::string> messages;
        std::vector<CamRecord> records;
        std::string profile;
    };
    const auto run = [](Delivery delivery) {
        LinkBench bench(LinkBench::scenario(3));
        bench.settings.DontAskLoggerTime = 1; // the clock check is a read after a fixed wait
        TamperingPort cable(bench.port);
        std::string pending;
        bool heldOver = false;
        cable.rewrite = [&](const std::string&, const std::string& chunk) {
            std::string out;
            switch (delivery) {
            case Delivery::AsItComes:
                out = chunk;
                break;
            case Delivery::OneByteARead:
                pending += chunk;
                out = pending.substr(0, 1);
                pending.erase(0, out.size());
                break;
            case Delivery::InBlocks:
                // As an adapter holds them: until a block is full, at most
                // until the next read.
                if (heldOver || pending.size() + chunk.size() >= 1024) {
                    out.swap(pending);
                    heldOver = false;
                }
                pending += chunk;
                heldOver = !pending.empty();
                if (pending.size() >= 1024) {
                    out += pending;
                    pending.clear();
                    heldOver = false;
                }
                break;
            }
            return out;
        };
        bench.link.attachPort(cable);
        bench.link.ReadDataFromLogger();
        Run r;
        for (int n = 1; n <= bench.records.NumCamRecords(); ++n)
            r.records.push_back(bench.records.record(n));
        if (fs::exists(bench.profiles() / "CP0000000.txt"))
            r.profile = readAll(bench.profiles() / "CP0000000.txt");
        r.messages = bench.dialogs.texts();
        return r;
    };
    const Run normal = run(Delivery::AsItComes);
    ASSERT_EQ(normal.records.size(), 3u);
    ASSERT_FALSE(normal.profile.empty());
    for (const Delivery d : {Delivery::OneByteARead, Delivery::InBlocks}) {
        SCOPED_TRACE(d == Delivery::InBlocks ? "in blocks" : "one byte a read");
        const Run other = run(d);
        EXPECT_EQ(other.messages, normal.messages);
        ASSERT_EQ(other.records.size(), normal.records.size());
        for (std::size_t n = 0; n < normal.records.size(); ++n)
            EXPECT_EQ(other.records[n].fields, normal.records[n].fields) << "record " << n + 1;
        EXPECT_EQ(other.profile, normal.profile);
    }
}

} // namespace
} // namespace lt::test
