// The program around the logger link, as a test sets it up.
#pragma once

#include <functional>
#include <string>

#include "link/link_client.h"

namespace lt::test {

// The program around the link, as a test sets it up: a member left empty does nothing.
struct ScriptedLinkClient : LinkClient {
    std::function<bool()> shown;
    std::function<void()> fillGrid;
    std::function<void(std::string&)> fillList;
    std::function<ListingLines()> lines;

    bool graphShown() override { return shown && shown(); }
    void showNewRecords() override {
        if (fillGrid)
            fillGrid();
    }
    void FillList(std::string& TotalInstr) override {
        if (fillList)
            fillList(TotalInstr);
    }
    ListingLines listingLines() override { return lines ? lines() : ListingLines{}; }
    void linkChanged() override {}
    void busyPointer(bool) override {}
};

} // namespace lt::test
