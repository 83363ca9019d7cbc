// The product logo in the main window's top right corner.
#pragma once

#include <QPixmap>
#include <QSize>

namespace lt::ui {

QPixmap logoPixmap(QSize size);

} // namespace lt::ui
