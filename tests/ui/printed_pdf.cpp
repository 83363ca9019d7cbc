/*
 * Reads a PDF file written by the program's printing back into its pages, with each page's size
 * and the pictures placed on it, so tests can check them. readPrintedPdf loads the whole file and
 * finds each page dictionary by its "/Type /Page" marker. It takes the page's MediaBox and its
 * content stream, which placedPictures then walks operator by operator, tracking the
 * transformation matrix through q, Q and cm. Each Do records a picture, with its pixel size and
 * filter taken from the image object by pictureNamed. Everything is found by text search in the
 * file's bytes.
 */
#include "printed_pdf.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <zlib.h>

namespace lt::test {

namespace {

using Matrix = std::array<double, 6>; // a b c d e f

// Multiplies PDF matrices as row vectors, so times(m, ctm) applies m first and then ctm; e.g. a
// shift {1,0,0,1,10,20} times a scale {2,0,0,2,0,0} gives {2,0,0,2,20,40}.
Matrix times(const Matrix& m, const Matrix& n) {
    return {m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
            m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
            m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
}

std::string inflate(const std::string& packed) {
    // Starts at twenty times the packed size plus 1024 bytes; while zlib reports the buffer too
    // small it grows fourfold and retries, and any other failure gives an empty string.
    std::string out(packed.size() * 20 + 1024, '\0');
    for (;;) {
        uLongf size = out.size();
        const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                                      reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        if (result == Z_BUF_ERROR) {
            out.resize(out.size() * 4);
            continue;
        }
        if (result != Z_OK)
            return {};
        // uncompress leaves in size the count of bytes it wrote, so the buffer is cut to that.
        out.resize(size);
        return out;
    }
}

// The text between "N 0 obj" and "endobj".
std::string object(const std::string& pdf, const std::string& number) {
    // The leading newline keeps "3 0 obj" from matching inside "13 0 obj".
    const std::string start = "\n" + number + " 0 obj";
    const std::size_t at = pdf.find(start);
    if (at == std::string::npos)
        return {};
    const std::size_t end = pdf.find("endobj", at);
    return pdf.substr(at + start.size(), end - at - start.size());
}

std::string streamOf(const std::string& body) {
    std::size_t at = body.find("stream");
    if (at == std::string::npos)
        return {};
    // Skips the keyword and the one end-of-line after it, either CR LF or LF, so the data starts
    // at its first byte.
    at += 6;
    if (body.compare(at, 2, "\r\n") == 0)
        at += 2;
    else if (body[at] == '\n')
        at += 1;
    const std::size_t end = body.rfind("endstream");
    std::string data = body.substr(at, end - at);
    // The data is inflated only when /FlateDecode comes before the stream keyword, that is, in the
    // stream's own dictionary.
    if (body.find("/FlateDecode") < body.find("stream"))
        return inflate(data);
    return data;
}

std::string field(const std::string& dictionary, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(dictionary, m, std::regex(pattern)) ? m[1].str() : std::string();
}

PrintedPicture pictureNamed(const std::string& pdf, const std::string& name) {
    PrintedPicture picture;
    // The resources name it as "/Im7 7 0 R"; the file is too large for a regex.
    const std::string key = "/" + name + " ";
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos)
        return picture;
    // The object number is the digits right after the name, read by atoi.
    const std::string body = object(pdf, std::to_string(std::atoi(pdf.c_str() + at + key.size())));
    const std::string head = body.substr(0, body.find("stream"));
    picture.pixelWidth = std::atoi(field(head, "/Width (\\d+)").c_str());
    picture.pixelHeight = std::atoi(field(head, "/Height (\\d+)").c_str());
    picture.filter = field(head, "/Filter (/\\w+)");
    return picture;
}

// Runs the placing operators of a page's content.
std::vector<PrintedPicture> placedPictures(const std::string& pdf, const std::string& content,
                                           double pageHeight) {
    std::vector<PrintedPicture> pictures;
    std::vector<Matrix> saved;
    Matrix ctm{1, 0, 0, 1, 0, 0};
    std::vector<std::string> operands;
    std::istringstream tokens(content);
    std::string token;
    while (tokens >> token) {
        // A token starting with a slash, minus, dot or digit is kept as an operand; every operator
        // clears the list, so cm reads the last six numbers before it and Do the last name.
        const bool operand = token[0] == '/' || token[0] == '-' || token[0] == '.' ||
                             std::isdigit(static_cast<unsigned char>(token[0]));
        if (operand) {
            operands.push_back(token);
            continue;
        }
        if (token == "q") {
            saved.push_back(ctm);
        } else if (token == "Q" && !saved.empty()) {
            ctm = saved.back();
            saved.pop_back();
        } else if (token == "cm" && operands.size() >= 6) {
            Matrix m;
            for (std::size_t i = 0; i < 6; ++i)
                m[i] = std::stod(operands[operands.size() - 6 + i]);
            // The new matrix goes before the current one, as cm does, so it acts in the space
            // already set up.
            ctm = times(m, ctm);
        } else if (token == "Do" && !operands.empty()) {
            PrintedPicture picture = pictureNamed(pdf, operands.back().substr(1));
            // The unit square, through the matrix, in points from the bottom-left.
            const double x0 = ctm[4], y0 = ctm[5];
            // Maps corners (0,0) and (1,1) of the image's unit square; e.g. ctm
            // {200,0,0,100,50,600} on a 792-point page gives left 50, width 200, height 100 and
            // top 792 - 700 = 92.
            const double x1 = ctm[0] + ctm[2] + ctm[4], y1 = ctm[1] + ctm[3] + ctm[5];
            picture.left = std::min(x0, x1);
            picture.width = std::abs(x1 - x0);
            picture.height = std::abs(y1 - y0);
            picture.top = pageHeight - std::max(y0, y1);
            pictures.push_back(picture);
        }
        operands.clear();
    }
    return pictures;
}

} // namespace

std::vector<PrintedPage> readPrintedPdf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string pdf = all.str();
    std::vector<PrintedPage> pages;
    if (!pdf.starts_with("%PDF-"))
        return pages;
    const std::string marker = "/Type /Page";
    for (std::size_t at = pdf.find(marker); at != std::string::npos;
         at = pdf.find(marker, at + marker.size())) {
        // A letter after the marker means "/Type /Pages", the page tree, not a page.
        if (std::isalpha(static_cast<unsigned char>(pdf[at + marker.size()]))) // "/Pages"
            continue;
        const std::string dictionary = pdf.substr(at, pdf.find("endobj", at) - at);
        PrintedPage page;
        std::smatch box;
        if (std::regex_search(
                dictionary, box,
                std::regex("/MediaBox \\[([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+)\\]"))) {
            // The size is the difference of the box's corners; without a MediaBox both are left as
            // PrintedPage sets them.
            page.width = std::stod(box[3].str()) - std::stod(box[1].str());
            page.height = std::stod(box[4].str()) - std::stod(box[2].str());
        }
        const std::string contents = field(dictionary, "/Contents (\\d+) 0 R");
        // The page height lets each picture's top be measured down from the page's top edge.
        page.pictures = placedPictures(pdf, streamOf(object(pdf, contents)), page.height);
        pages.push_back(page);
    }
    return pages;
}

} // namespace lt::test
