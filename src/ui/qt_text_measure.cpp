#include "ui/qt_text_measure.h"

#include <QFontMetrics>

#include "ui/qt_dialogs.h"
#include "ui/twips.h"

namespace lt::ui {

int QtTextMeasure::widthTwips(std::string_view text) const {
    const QFontMetrics metrics(widget_.font());
    return toTwips(metrics.horizontalAdvance(toQt(std::string(text))));
}

} // namespace lt::ui
