// A logger link whose port answers the fuzzer's bytes, on step time, in a
// scratch home folder.
#pragma once

#include <functional>
#include <string>

#include "fuzz_support.h"
#include "link/link_context.h"

namespace lt::fuzz {

// The program around the link: no graph, no grid, no listing.
struct QuietLinkClient : LinkClient {
    bool graphShown() override { return false; }
    void showNewRecords() override {}
    void FillList(std::string&) override {}
    ListingLines listingLines() override { return {}; }
    void linkChanged() override {}
    void busyPointer(bool) override {}
};

struct FuzzLink {
    FuzzLink(std::string reply, bool streaming = false) : port(std::move(reply), streaming) {
        folder.root = scratch.path();
        settings.ComPort[0] = 1;
    }

    ScratchFolder scratch;
    Settings settings;
    WindowState window;
    RecordTable records;
    ProgramFolder folder;
    DeclineDialogs dialogs;
    QuietEvents events;
    StepClock clock;
    std::function<void()> beforeRename;
    ReplyPort port;
    UnwatchedUpload unwatched;
    QuietLinkClient client;
    LinkContext context{settings,     window,  records,    folder, {dialogs, events, clock},
                        beforeRename, &port,   &unwatched, client, {},
                        {},           nullptr, {}};
};

} // namespace lt::fuzz
