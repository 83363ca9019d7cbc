// Text widths in twips, measured in a widget's font.
#pragma once

#include <QWidget>

#include "core/host.h"

namespace lt::ui {

class QtTextMeasure : public TextMeasure {
  public:
    explicit QtTextMeasure(const QWidget& widget) : widget_(widget) {}
    int widthTwips(std::string_view text) const override;

  private:
    const QWidget& widget_;
};

} // namespace lt::ui
