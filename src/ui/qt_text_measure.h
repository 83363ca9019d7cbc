// Text widths in twips, measured in a widget's font at the window's twips
// to the pixel.
#pragma once

#include <QFont>
#include <QWidget>
#include <array>

#include "core/host.h"

namespace lt::ui {

class QtTextMeasure : public TextMeasure {
  public:
    explicit QtTextMeasure(const QWidget& widget) : widget_(widget) {}
    int widthTwips(std::string_view text) const override;

  private:
    // A grid refill measures thousands of names: the width of each of the 256
    // 8-bit characters is looked up once per font and added up (without kerning).
    void learnFont() const;

    const QWidget& widget_;
    mutable QFont font_;
    mutable bool known_ = false;
    mutable double twipsPerPixel_ = 15;
    mutable std::array<qreal, 256> advance_{};
};

} // namespace lt::ui
