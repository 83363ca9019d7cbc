/*
 * Releases queued reply text as simulated time passes, one byte per character time. Segments sit
 * in a deque in sending order, and each segment's `taken` marks how much of it has already gone
 * out. takeSentBy consumes what is due, and nextByteTime tells the caller when the next byte will
 * be.
 */
#include "sim/reply_timeline.h"

#include <algorithm>
#include <limits>

namespace lt::sim {

void ReplyTimeline::add(double start, double charsPerSecond, std::string text) {
    // Empty text is dropped, which also keeps end() from being taken on an empty text, where
    // size() - 1 would wrap.
    if (text.empty())
        return;
    if (!segments_.empty())
        start = std::max(start, segments_.back().end());
    segments_.push_back({start, charsPerSecond, std::move(text)});
}

std::string ReplyTimeline::takeSentBy(double time) {
    std::string out;
    while (!segments_.empty()) {
        Segment& s = segments_.front();
        std::size_t end = s.taken;
        // Byte i is complete at start + (i + 1) / charsPerSecond, so a byte due exactly at `time`
        // is included.
        while (end < s.text.size() && s.byteTime(end) <= time)
            ++end;
        out.append(s.text, s.taken, end - s.taken);
        s.taken = end;
        // A partly sent segment stops the loop, so later segments wait behind it.
        if (s.taken < s.text.size())
            break;
        segments_.pop_front();
    }
    return out;
}

double ReplyTimeline::nextByteTime() const {
    if (segments_.empty())
        return std::numeric_limits<double>::max();
    const Segment& s = segments_.front();
    return s.byteTime(s.taken);
}

} // namespace lt::sim
