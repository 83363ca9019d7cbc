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

void hideProgress(LinkContext& link) {
    link.progress.visible = false;
    link.notify();
    link.host.events.processEvents();
}

} // namespace

void Upload::ReadDataFromLogger() {
    if (UploadBusy == 1)
        return;
    {
        BusyGuard busy(UploadBusy);
        if (link_.hooks.graphShown && link_.hooks.graphShown()) {
            link_.host.dialogs.show("Turn off the graph before trying to Read Data from Logger.");
            return;
        }
        std::string NextFileName;
        std::int16_t DoMatch = 0;
        ProfilePass = 1;
        ReadRecordedData(NextFileName, DoMatch);
        ProfilePass = 0;
        ReadRecordedData(NextFileName, DoMatch);
    }
    link_.host.events.processEvents();
}

void Upload::ReadRecordedData(std::string& NextFileName, std::int16_t& DoMatch) {
    if (link_.settings.RecordToFile == 1) {
        // Each pass starts the raw capture afresh; the data listing appends
        // every line it lists.
        std::ofstream(link_.folder.root / kRawCaptureFile, std::ios::binary | std::ios::trunc);
    }
    LoggerPort line = link_.line();
    if (!line.OpenLoggerPort())
        return;
    link_.host.events.processEvents();
    line.WakeLogger();

    std::string buffer;
    const bool passRan = ProfilePass == 1 ? profilePass(line, buffer, NextFileName, DoMatch)
                                          : recordsPass(line, buffer, NextFileName, DoMatch);
    if (passRan)
        endOfPass(buffer);
}

bool Upload::profilePass(LoggerPort& line, std::string& buffer, std::string& NextFileName,
                         std::int16_t& DoMatch) {
    line.writePieces({"O", "C"});
    line.write(kCr);
    line.WaitSeconds(1.5);
    if (readReply(link_, line, ReplyKind::Profile, buffer) != ReplyEnd::Received)
        return false;
    if (buffer.size() < kShortestProfile) {
        NextFileName.clear();
        return false;
    }
    saveUploadedProfile(link_.folder.root / kCamProfilesFolder, buffer, NextFileName, DoMatch);
    buffer.clear();
    return true;
}

bool Upload::recordsPass(LoggerPort& line, std::string& buffer, const std::string& NextFileName,
                         std::int16_t DoMatch) {
    int k = 1;
    int newRecords = 0;
    for (;; ++k) {
        const std::string number = std::to_string(k);
        line.writePieces({"O", "R", number});
        line.write(kCr);
        line.WaitSeconds(1.5);
        if (readReply(link_, line, ReplyKind::Record, buffer) != ReplyEnd::Received)
            return false;

        const bool noData = containsNoCase(buffer, "NO DATA FOR RECORD");
        if ((buffer.size() < 10 && buffer.find("END") != std::string::npos) || (noData && k == 1)) {
            link_.host.dialogs.show("No data was recorded.");
            hideProgress(link_);
            return false;
        }
        if (noData) {
            NewRecords[static_cast<std::size_t>(k)] = CamRecord{};
            newRecords = k - 1;
            break;
        }
        CamRecord& record = NewRecords[static_cast<std::size_t>(k)];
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
    finishRecordsPass(link_, added, NextFileName, DoMatch);
    return true;
}

void Upload::endOfPass(std::string& buffer) {
    if (link_.hooks.FillList)
        link_.hooks.FillList(buffer);
    hideProgress(link_);
    if (link_.hooks.listingLines) {
        // The upload uses neither result of the edit.
        const ListingLines listing = link_.hooks.listingLines();
        std::string edited;
        std::int16_t changed = 0;
        if (listing.lines)
            CheckBlowbyRPMForNoise(*listing.lines, listing.count, edited, changed);
    }
    link_.window.DataChanged = 1;
}

} // namespace lt
