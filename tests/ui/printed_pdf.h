// Reads back a PDF that the printing wrote (Qt's PDF writer): each page's
// size and where each picture on it lands, by running the few operators of
// the page's content that place things (q, Q, cm, Do).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lt::test {

struct PrintedPicture {
    // In points, measured from the page's top-left corner, y downwards.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // The picture's own size in pixels and how it is stored ("/FlateDecode", "/DCTDecode").
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string filter;
};

struct PrintedPage {
    double width = 0; // points
    double height = 0;
    std::vector<PrintedPicture> pictures;
};

// The pages in the order they are written; empty when the file is missing
// or no PDF.
std::vector<PrintedPage> readPrintedPdf(const std::filesystem::path& file);

} // namespace lt::test
