#include "ui/qt_text_measure.h"

#include "ui/qt_dialogs.h"
#include "ui/twips.h"

namespace lt::ui {

int QtTextMeasure::widthTwips(std::string_view text) const {
    if (!metrics_ || font_ != widget_.font()) {
        font_ = widget_.font();
        metrics_.emplace(font_);
    }
    return toTwips(metrics_->horizontalAdvance(toQt(std::string(text))));
}

} // namespace lt::ui
