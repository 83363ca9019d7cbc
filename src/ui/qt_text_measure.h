// Text widths in twips, measured in a widget's font.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <optional>

#include "core/host.h"

namespace lt::ui {

class QtTextMeasure : public TextMeasure {
  public:
    explicit QtTextMeasure(const QWidget& widget) : widget_(widget) {}
    int widthTwips(std::string_view text) const override;

  private:
    const QWidget& widget_;
    // Kept while the widget's font stays the same: a grid refill measures many names.
    mutable QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
};

} // namespace lt::ui
