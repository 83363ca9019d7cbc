#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace lt::fuzz {

Answer DeclineDialogs::message(const MessageBox& box) {
    ++shown;
    // Ok alone gets Ok, OkCancel gets Cancel, and both Yes/No kinds fall through to No.
    switch (box.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::No;
}

std::optional<PortOpenError> ReplyPort::open(int, std::string_view) {
    open_ = true;
    // A streaming port queues the reply on the first open only, since replied_ stays set
    // afterward.
    if (streaming_ && !replied_) {
        pending_ = reply_;
        replied_ = true;
    }
    return std::nullopt;
}

bool ReplyPort::write(std::string_view text) {
    if (!open_)
        return false;
    for (const char c : text) {
        // Each 'w' is echoed until the reply goes out; within one write of "w\r", the echo comes
        // before the reply.
        if (c == 'w' && !replied_)
            pending_ += 'w';
        if (c == '\r' && !replied_) {
            pending_ += reply_;
            replied_ = true;
        }
    }
    return true;
}

std::string ReplyPort::readAvailable() {
    std::string out;
    // Swapping empties the pending text, so each byte is handed out only once.
    out.swap(pending_);
    return out;
}

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec)
        base = "/tmp";
    std::string pattern = (base / "lt-fuzz-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so pattern then holds the new folder's path.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

namespace {
void printQuoted(const char* label, std::string_view text, std::size_t from) {
    std::fprintf(stderr, "%s (%zu bytes, from byte %zu): \"", label, text.size(), from);
    // The start is clamped to the text's size; at most 400 bytes are printed, with the quote, the
    // backslash and non-printing bytes written as \xNN.
    text = text.substr(std::min(from, text.size()));
    for (const unsigned char c : text.substr(0, 400)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "%s\"\n", text.size() > 400 ? "..." : "");
}
} // namespace

void roundTripFailed(std::string_view what, std::string_view wrote, std::string_view readBack) {
    std::fprintf(stderr, "round trip failed: %.*s\n", static_cast<int>(what.size()), what.data());
    // Shown from a little before the first difference.
    std::size_t same = 0;
    while (same < wrote.size() && same < readBack.size() && wrote[same] == readBack[same])
        ++same;
    // A first difference at byte 200 prints from byte 120; one at byte 50 prints from byte 0.
    const std::size_t from = same > 80 ? same - 80 : 0;
    printQuoted("wrote", wrote, from);
    printQuoted("read back", readBack, from);
    std::abort();
}

} // namespace lt::fuzz
