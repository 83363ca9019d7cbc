#include "link/upload.h"

#include <filesystem>
#include <fstream>

#include "link/profile_files.h"
#include "link/record_reply.h"
#include "link/reply_reader.h"
#include "link/rpm_noise.h"
#include "link/upload_finish.h"

namespace lt {

namespace {

constexpr std::size_t kShortestProfile = 300;
constexpr const char* kCr = "\r";

// Clears the busy flag on every way out, errors included.
class BusyGuard {
  public:
    explicit BusyGuard(std::int16_t& flag) : flag_(flag) { flag_ = 1; }
    ~BusyGuard() { flag_ = 0; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    std::int16_t& flag_;
};

// Every value of a record follows a ": "; a reply without one (an echo, a
// "?") holds no record. Decoded all the same it would pass for a new record
// and get the computer's time.
bool holdsRecordValues(const std::string& reply) {
    return reply.find(": ") != std::string::npos;
}

void hideProgress(LinkContext& link) {
    link.progress.visible = false;
    link.notify();
    link.host.events.processEvents();
}

} // namespace

UploadResult Upload::ReadDataFromLogger() {
    if (UploadBusy == 1)
        return UploadResult::Ended;
    PassEnd end = PassEnd::Done;
    bool answered = true;
    {
        BusyGuard busy(UploadBusy);
        if (link_.client.graphShown()) {
            link_.host.dialogs.show("Turn off the graph before trying to Read Data from Logger.");
            return UploadResult::Ended;
        }
        std::string NextFileName;
        std::int16_t DoMatch = 0;
        ProfilePass = 1;
        end = ReadRecordedData(NextFileName, DoMatch);
        answered = end != PassEnd::NoAnswer;
        // After a lost port the records pass would only add a second message;
        // after a failed profile write its first record would name a missing
        // file. Either way the logger keeps everything for the next upload.
        if (end != PassEnd::PortLost && end != PassEnd::WriteFailed) {
            ProfilePass = 0;
            end = ReadRecordedData(NextFileName, DoMatch);
        }
        answered = answered && end != PassEnd::NoAnswer && end != PassEnd::PortLost;
        link_.observer->uploadEnded();
    }
    link_.host.events.processEvents();
    if (end == PassEnd::WriteFailed)
        return UploadResult::WriteFailed;
    return answered ? UploadResult::Ended : UploadResult::NoAnswer;
}

PassEnd Upload::ReadRecordedData(std::string& NextFileName, std::int16_t& DoMatch) {
    if (link_.settings.RecordToFile == 1) {
        // Each pass starts the raw capture afresh; the data listing appends
        // every line it lists.
        std::ofstream(link_.folder.root / kRawCaptureFile, std::ios::binary | std::ios::trunc);
    }
    LoggerPort line = link_.line();
    if (!line.OpenLoggerPort())
        return PassEnd::NoAnswer;
    link_.host.events.processEvents();
    line.WakeLogger();
    if (line.lost()) {
        reportLostPort(link_);
        return PassEnd::PortLost;
    }

    std::string buffer;
    const PassEnd end = ProfilePass == 1 ? profilePass(line, buffer, NextFileName, DoMatch)
                                         : recordsPass(line, buffer, NextFileName, DoMatch);
    // Records whose file write failed are in the table all the same: the pass
    // ends as usual, and DataChanged has the exit save try again.
    if (end == PassEnd::Done || (end == PassEnd::WriteFailed && ProfilePass == 0))
        endOfPass(buffer);
    return end;
}

PassEnd Upload::profilePass(LoggerPort& line, std::string& buffer, std::string& NextFileName,
                            std::int16_t& DoMatch) {
    link_.observer->stepStarted(UploadStep::Profile, 0);
    line.writePieces({"O", "C"});
    line.write(kCr);
    line.WaitSeconds(1.5);
    const ReplyEnd reply = readReply(link_, line, ReplyKind::Profile, buffer);
    if (reply != ReplyEnd::Received)
        return reply == ReplyEnd::PortLost ? PassEnd::PortLost : PassEnd::NoAnswer;
    if (buffer.size() < kShortestProfile) {
        NextFileName.clear();
        return PassEnd::Ended;
    }
    // Without its TDC line the reply is no profile (line noise, another
    // device on the port): saved, it would stand for the records' cam.
    if (!containsNoCase(buffer, "TDC[")) {
        link_.host.dialogs.show(kNoProfileInReply);
        NextFileName.clear();
        return PassEnd::Ended;
    }
    const std::filesystem::path folder = link_.folder.root / kCamProfilesFolder;
    if (const std::optional<FileError> error =
            saveUploadedProfile(folder, buffer, NextFileName, DoMatch)) {
        link_.host.dialogs.show("The Cam Profile file " + NextFileName +
                                " could not be written: " + error->description +
                                "  full path:" + (folder / NextFileName).string() +
                                "\r\rNothing was added; the logger still holds the profile and "
                                "its records for the next upload.");
        hideProgress(link_);
        return PassEnd::WriteFailed;
    }
    buffer.clear();
    return PassEnd::Done;
}

PassEnd Upload::recordsPass(LoggerPort& line, std::string& buffer, const std::string& NextFileName,
                            std::int16_t DoMatch) {
    int k = 1;
    int newRecords = 0;
    for (;; ++k) {
        link_.observer->stepStarted(UploadStep::Record, k);
        const std::string number = std::to_string(k);
        line.writePieces({"O", "R", number});
        line.write(kCr);
        line.WaitSeconds(1.5);
        const ReplyEnd reply = readReply(link_, line, ReplyKind::Record, buffer);
        if (reply != ReplyEnd::Received)
            return reply == ReplyEnd::PortLost ? PassEnd::PortLost : PassEnd::NoAnswer;

        const bool noData = containsNoCase(buffer, "NO DATA FOR RECORD");
        if ((buffer.size() < 10 && buffer.find("END") != std::string::npos) || (noData && k == 1)) {
            link_.host.dialogs.show("No data was recorded.");
            hideProgress(link_);
            return PassEnd::Ended;
        }
        CamRecord& record = NewRecords[static_cast<std::size_t>(k)];
        if (noData || !holdsRecordValues(buffer)) {
            record = CamRecord{};
            newRecords = k - 1;
            break;
        }
        // The buffer keeps what decoding leaves of it, for the listing.
        record = decodeRecordReply(buffer);
        if (isAlreadySaved(record, link_.records)) {
            newRecords = k - 1;
            break;
        }
        if (k == 1)
            record.fields[field::ProfileFile] = NextFileName;
        if (k == kMaxNewRecords) {
            newRecords = k;
            break;
        }
    }
    const std::span<CamRecord> added(NewRecords.begin() + 1, static_cast<std::size_t>(newRecords));
    return finishRecordsPass(link_, added, NextFileName, DoMatch) ? PassEnd::Done
                                                                  : PassEnd::WriteFailed;
}

void Upload::endOfPass(std::string& buffer) {
    link_.client.FillList(buffer);
    hideProgress(link_);
    // The upload uses neither result of the edit.
    const ListingLines listing = link_.client.listingLines();
    std::string edited;
    std::int16_t changed = 0;
    if (listing.lines)
        CheckBlowbyRPMForNoise(*listing.lines, listing.count, edited, changed);
    link_.window.DataChanged = 1;
}

} // namespace lt
