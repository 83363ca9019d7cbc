/*
 * Adds up per-character pixel advances cached for the widget's font and converts the total to
 * twips; the cache is filled on first use and again whenever the widget's font changes.
 */
#include "ui/qt_text_measure.h"

#include <QFontMetricsF>
#include <cmath>

#include "ui/twips.h"

namespace lt::ui {

void QtTextMeasure::learnFont() const {
    font_ = widget_.font();
    const QFontMetricsF metrics(font_);
    for (int c = 0; c < 256; ++c)
        advance_[static_cast<std::size_t>(c)] =
            metrics.horizontalAdvance(QChar::fromLatin1(static_cast<char>(c)));
    twipsPerPixel_ = twipsPerPixel();
    known_ = true;
}

int QtTextMeasure::widthTwips(std::string_view text) const {
    // A changed widget font refills the whole table, and only then is the twips-per-pixel ratio
    // read again.
    if (!known_ || font_ != widget_.font())
        learnFont();
    qreal pixels = 0;
    for (const char c : text)
        pixels += advance_[static_cast<unsigned char>(c)];
    return static_cast<int>(std::lround(pixels * twipsPerPixel_));
}

} // namespace lt::ui
