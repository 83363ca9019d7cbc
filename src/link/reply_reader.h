// Collects one reply of the logger after a request: polls the port every
// 0.2 s until the reply is complete, ends, floods or times out.
#pragma once

#include <string>

#include "link/link_context.h"

namespace lt {

enum class ReplyKind { Profile, Record };

enum class ReplyEnd {
    Received, // complete, ended, cut at the size limit, or timed out: process it
    Nothing,  // almost nothing came: the pass ends unprocessed
    PortLost, // the port went away in the middle: the pass ends unprocessed
};

inline constexpr std::size_t kReplyLimit = 100000;

// The profile reply is complete with more than 10 characters after "TDC["; a
// complete one loses the line that stands just before the empty line ahead of
// "TDC[".
bool completeProfileReply(std::string& buffer);
bool completeRecordReply(const std::string& buffer);

bool containsNoCase(const std::string& text, const std::string& upperNeedle);

// Tells the observer how much has come as the reply grows.
ReplyEnd readReply(LinkContext& link, LoggerPort& line, ReplyKind kind, std::string& buffer);

// The port closed under a pass (the logger unplugged): the one message of
// that pass, which adds nothing.
void reportLostPort(LinkContext& link);

} // namespace lt
