// What the program around the link does for it: the grid and the data listing
// the upload fills, and what the window shows while an exchange runs. Every
// member is called; a program without a screen still fills its grid.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lt {

struct ListingLines {
    std::vector<std::string>* lines = nullptr;
    std::size_t count = 0;
};

class LinkClient {
  public:
    virtual ~LinkClient() = default;
    // The profile graph stands where the records grid is.
    virtual bool graphShown() = 0;
    // The new records are in the table: the grid shows them, before the
    // upload's closing messages.
    virtual void showNewRecords() = 0;
    // The data listing, with segments on; the listing may change the text.
    virtual void FillList(std::string& TotalInstr) = 0;
    // The listing's lines and how many of them the RPM noise edit takes
    // (those before the selected line); no lines while there is no listing.
    virtual ListingLines listingLines() = 0;
    // The progress line or the service panel changed.
    virtual void linkChanged() = 0;
    virtual void busyPointer(bool busy) = 0;
};

} // namespace lt
