/*
 * Draws a graph panel's lines, dots and text through a fresh QPainter per call onto a pixmap or
 * image, mapping user-scale coordinates to pixels with the rectangle set by setScale.
 */
#include "ui/qt_canvas.h"

#include <functional>

namespace lt::ui {

namespace {
// The window background the panels share with the main window.
QColor background() {
    return QColor(240, 240, 240);
}
} // namespace

void QtCanvas::resize(QSize pixels) {
    // A zero or negative size becomes at least one pixel each way: QSize(0, 300) becomes 300 by 1,
    // so the surface is never null and toPixel never divides by zero.
    size_ = pixels.expandedTo(QSize(1, 1));
    if (surface_ == Surface::Pixmap)
        pixmap_ = QPixmap(size_);
    else
        image_ = QImage(size_, QImage::Format_RGB32);
    // A new pixmap or image starts with undefined contents, so it is filled with the background at
    // once.
    clear();
}

QPaintDevice* QtCanvas::device() {
    if (surface_ == Surface::Pixmap)
        return pixmap_.isNull() ? nullptr : static_cast<QPaintDevice*>(&pixmap_);
    return image_.isNull() ? nullptr : static_cast<QPaintDevice*>(&image_);
}

void QtCanvas::paint(const std::function<void(QPainter&)>& draw) {
    QPaintDevice* target = device();
    if (!target)
        return;
    QPainter painter(target);
    // Antialiasing stays off so lines and dots land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen_);
    draw(painter);
}

void QtCanvas::drawOnto(QPainter& painter, QPoint at) const {
    if (surface_ == Surface::Pixmap)
        painter.drawPixmap(at, pixmap_);
    else
        painter.drawImage(at, image_);
}

void QtCanvas::clear() {
    if (surface_ == Surface::Pixmap && !pixmap_.isNull())
        pixmap_.fill(background());
    else if (surface_ == Surface::Image && !image_.isNull())
        image_.fill(background());
}

void QtCanvas::setScale(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    // A zero extent becomes 1 to avoid dividing by zero; a negative one flips the axis.
    width_ = width == 0 ? 1 : width;
    height_ = height == 0 ? 1 : height;
}

void QtCanvas::setStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Solid:
        pen_.setStyle(Qt::SolidLine);
        break;
    case LineStyle::Dotted:
        pen_.setStyle(Qt::DotLine);
        break;
    case LineStyle::Dashed:
        pen_.setStyle(Qt::DashLine);
        break;
    }
}

QPointF QtCanvas::toPixel(double x, double y) const {
    // With setScale(0, 100, 10, -100) on a 200 by 100 surface, (5, 50) maps to pixel (100, 50) and
    // (5, 0) to (100, 100), so y grows upward.
    return {(x - left_) / width_ * size_.width(), (y - top_) / height_ * size_.height()};
}

QPointF QtCanvas::fromPixel(QPointF pixel) const {
    return {left_ + pixel.x() / size_.width() * width_,
            top_ + pixel.y() / size_.height() * height_};
}

void QtCanvas::line(double x1, double y1, double x2, double y2) {
    paint([&](QPainter& p) { p.drawLine(toPixel(x1, y1), toPixel(x2, y2)); });
}

void QtCanvas::dot(double x, double y) {
    paint([&](QPainter& p) { p.drawPoint(toPixel(x, y)); });
}

void QtCanvas::text(double x, double y, std::string_view text) {
    paint([&](QPainter& p) {
        // Decoded as Latin-1, the same 8-bit text that toQt reads.
        p.drawText(toPixel(x, y),
                   QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    });
}

} // namespace lt::ui
