/*
 * Draws the logo into a pixmap of the requested size: a filled cam-lobe outline with a dark hub,
 * and the product name in the bottom band, all scaled from the width and height.
 */
#include "ui/logo_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace lt::ui {

namespace {
// A cam lobe: base circle with a raised nose, as the logger measures it.
QPainterPath lobe(QPointF centre, double base, double lift) {
    QPainterPath path;
    // Makes 121 points 3 degrees apart; the last repeats the first and closes the outline.
    for (int deg = 0; deg <= 360; deg += 3) {
        const double a = deg * M_PI / 180.0;
        // away is the angle from the top (90 degrees), from 0 to 180; within 80 degrees of it the
        // radius gains lift times a squared cosine, giving base + lift at 90 degrees and base +
        // lift / 2 at 130 degrees.
        const double away = std::abs(std::remainder(deg - 90.0, 360.0));
        const double r =
            base + (away < 80 ? lift * std::pow(std::cos(away / 80.0 * M_PI / 2), 2) : 0);
        // y is subtracted because screen y grows downward, which puts the nose at the top.
        const QPointF p(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a));
        if (deg == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}
} // namespace

QPixmap logoPixmap(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(16, 40, 88));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    painter.setPen(QPen(QColor(255, 200, 40), std::max(2.0, w / 40)));
    painter.setBrush(QColor(60, 90, 150));
    painter.drawPath(lobe({w / 2, h * 0.50}, w * 0.20, w * 0.16));
    painter.setBrush(QColor(16, 40, 88));
    painter.drawEllipse(QPointF(w / 2, h * 0.50), w * 0.06, w * 0.06);
    QFont font = painter.font();
    font.setBold(true);
    // The text is about an 8.5th of the height and at least 8 px: a pixmap 170 px high gives 20
    // px.
    font.setPixelSize(std::max(8, static_cast<int>(h / 8.5)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, h * 0.80, w, h * 0.18), Qt::AlignCenter,
                     QStringLiteral("Lobetracker"));
    return pixmap;
}

} // namespace lt::ui
