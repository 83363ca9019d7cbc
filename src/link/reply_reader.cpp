/*
 * Reads one logger reply by polling the port, appending each chunk to the buffer and reporting its
 * growth to the observer while a progress bar advances every poll. After more than ten empty reads
 * in a row, the buffer is tested for completeness by the reply's kind. A buffer past kReplyLimit
 * closes the port and is taken as it stands. Once more than two seconds pass since checkTime, the
 * buffer is checked for near-emptiness and for an end marker, and after ten seconds for a plain
 * time-out. Only a lost port and a near-empty reply end the pass unprocessed.
 */
#include "link/reply_reader.h"

#include "core/blank_trim.h"

namespace lt {

namespace {

constexpr int kSilentReadsBeforeTest = 10;
constexpr double kCheckSeconds = 2;
constexpr double kTimeOutSeconds = 10;
constexpr double kPollSeconds = 0.2;

// Seconds from `from` to now. Across midnight the time of day falls back;
// counted as a negative time, the time-outs would never come and a silent
// logger would hold the upload for ever.
double secondsSince(const LinkContext& link, double from) {
    const double seconds = link.host.clock.secondsSinceMidnight() - from;
    // From 86390 s to 5 s after midnight, 5 - 86390 = -86385, and adding 86400 gives 15.
    return seconds < 0 ? seconds + 86400 : seconds;
}

void hideProgress(LinkContext& link) {
    link.progress.visible = false;
    link.notify();
    link.host.events.processEvents();
}

} // namespace

// The cable or the device went; what came so far may be cut anywhere, so
// nothing of it is kept.
void reportLostPort(LinkContext& link) {
    link.host.dialogs.show("The logger's port closed in the middle of the upload; the logger may "
                           "have been unplugged.  Nothing received in this pass was used." +
                           PortProblemsText());
    hideProgress(link);
}

bool containsNoCase(const std::string& text, const std::string& upperNeedle) {
    return upper(text).find(upperNeedle) != std::string::npos;
}

bool completeProfileReply(std::string& buffer) {
    const std::size_t p = upper(buffer).find("TDC[");
    // More than 10 characters must follow the "T" of "TDC[": with p = 100, the buffer needs at
    // least 112 characters.
    if (p == std::string::npos || p + 1 + 10 >= buffer.size())
        return false;
    // Only a buffer of at least 101 characters is trimmed; a shorter complete one is returned as
    // it is.
    if (buffer.size() >= 101) {
        // The empty line (CR LF CR LF) at or before "TDC[" counts only within 40 characters ahead
        // of it; q >= 4 keeps q - 4 from wrapping.
        const std::size_t q = buffer.rfind("\r\n\r\n", p);
        if (q != std::string::npos && q + 40 >= p && q >= 4) {
            // Searching from q - 4 means the removed line, from r + 2 up to q, holds at least q -
            // r - 2 >= 2 characters, and it must start within 60 characters of the empty line.
            const std::size_t r = buffer.rfind("\r\n", q - 4);
            if (r != std::string::npos && r + 60 >= q)
                buffer.erase(r + 2, q - r); // the line with its own line end
        }
    }
    return true;
}

bool completeRecordReply(const std::string& buffer) {
    const std::size_t p = upper(buffer).find("EXHAUST LASH ");
    // The search runs on an upper-case copy, so the marker counts in any letter case.
    return p != std::string::npos && p + 1 + 4 < buffer.size();
}

ReplyEnd readReply(LinkContext& link, LoggerPort& line, ReplyKind kind, std::string& buffer) {
    double checkTime = link.host.clock.secondsSinceMidnight();
    buffer.clear();
    link.progress.visible = true;
    link.progress.length = 20;
    link.notify();
    // The first read comes before the loop and, unlike the reads inside it, is not checked for a
    // lost port.
    buffer += line.read();
    if (!buffer.empty())
        link.observer->replyGrew(buffer.size());

    int silentReads = 0;
    for (;;) {
        const std::string chunk = line.read();
        if (line.lost()) {
            reportLostPort(link);
            return ReplyEnd::PortLost;
        }
        if (!chunk.empty()) {
            silentReads = 0;
        } else if (++silentReads > kSilentReadsBeforeTest) {
            const bool complete = kind == ReplyKind::Profile ? completeProfileReply(buffer)
                                                             : completeRecordReply(buffer);
            if (complete)
                return ReplyEnd::Received;
        }
        buffer += chunk;
        if (!chunk.empty())
            link.observer->replyGrew(buffer.size());
        // Past the limit, the reply is kept cut as it stands, and the port is closed.
        if (buffer.size() > kReplyLimit) {
            line.close();
            link.host.events.processEvents();
            return ReplyEnd::Received;
        }
        if (secondsSince(link, checkTime) > kCheckSeconds) {
            // Fewer than 6 characters after the check interval is the only time-out that ends the
            // pass unprocessed.
            if (buffer.size() < 6) {
                link.host.dialogs.show("Timed out waiting with almost nothing being received." +
                                       PortProblemsText());
                hideProgress(link);
                return ReplyEnd::Nothing;
            }
            if (buffer.find("END") != std::string::npos ||
                containsNoCase(buffer, "NO DATA FOR RECORD"))
                return ReplyEnd::Received;
            // checkTime moves on only when a chunk arrives after the two-second mark. This
            // time-out therefore needs ten seconds since the last such reset and an empty read
            // now.
            if (secondsSince(link, checkTime) > kTimeOutSeconds && chunk.empty()) {
                link.host.dialogs.show(
                    "Timed out after waiting 10 seconds, but no 'End of Data' marker found.");
                return ReplyEnd::Received;
            }
            if (!chunk.empty())
                checkTime = link.host.clock.secondsSinceMidnight();
        }
        line.WaitSeconds(kPollSeconds);
        link.progress.length += 20;
        // The bar grows by 20 each poll and wraps from above 2000 back to 100.
        if (link.progress.length > 2000)
            link.progress.length = 100;
        link.notify();
    }
}

} // namespace lt
