// A graph panel's drawing surface: a QPixmap in the window (or a QImage where
// there is no display, as in the command-line tool) that keeps what is drawn,
// addressed in the panel's user scale.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <functional>

#include "core/canvas.h"

namespace lt::ui {

class QtCanvas : public Canvas {
  public:
    enum class Surface { Pixmap, Image };

    explicit QtCanvas(Surface surface = Surface::Pixmap) : surface_(surface) {}

    // A new size starts a blank surface; the scale is kept.
    void resize(QSize pixels);
    QSize size() const { return size_; }
    QImage toImage() const { return surface_ == Surface::Pixmap ? pixmap_.toImage() : image_; }
    // Draws the surface at a point of another painter.
    void drawOnto(QPainter& painter, QPoint at) const;

    void clear() override;
    void setScale(double left, double top, double width, double height) override;
    void setColour(Rgb colour) override { pen_.setColor(QColor(colour.r, colour.g, colour.b)); }
    void setWidth(int pixels) override { pen_.setWidthF(pixels); }
    void setStyle(LineStyle style) override;
    void line(double x1, double y1, double x2, double y2) override;
    void dot(double x, double y) override;
    void text(double x, double y, std::string_view text) override;

    // The pixel of a point in the user scale, and back.
    QPointF toPixel(double x, double y) const;
    QPointF fromPixel(QPointF pixel) const;

  private:
    QPaintDevice* device();
    void paint(const std::function<void(QPainter&)>& draw);

    Surface surface_;
    QSize size_;
    QPixmap pixmap_;
    QImage image_;
    QPen pen_{Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin};
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

} // namespace lt::ui
