// The logger's outgoing line: texts queued at a character rate, each byte
// complete one character time after the previous one.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace lt::sim {

class ReplyTimeline {
  public:
    // Queues text to start no earlier than `start`, behind what is queued.
    void add(double start, double charsPerSecond, std::string text);
    std::string takeSentBy(double time);
    double nextByteTime() const; // a large number when empty
    bool empty() const { return segments_.empty(); }
    void clear() { segments_.clear(); }

  private:
    struct Segment {
        double start;
        double charsPerSecond;
        std::string text;
        std::size_t taken = 0;
        double byteTime(std::size_t i) const {
            return start + static_cast<double>(i + 1) / charsPerSecond;
        }
        double end() const { return byteTime(text.size() - 1); }
    };
    std::deque<Segment> segments_;
};

} // namespace lt::sim
