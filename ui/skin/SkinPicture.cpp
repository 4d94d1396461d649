#include "skin/SkinPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace parolex {

SkinPicture::SkinPicture(QStringView picture, QSize size, QWidget *parent) : QWidget(parent)
{
    resize(size);
    setPicture(picture);
}

SkinPicture::~SkinPicture() = default;

void SkinPicture::setPicture(QStringView picture)
{
    m_picture = std::make_unique<Picture>(picture);
    update();
}

void SkinPicture::makeButton(const QString &name)
{
    m_button = true;
    setAccessibleName(name);
}

void SkinPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_picture->draw(painter, m_button ? QRectF(rect()) : deviceAlignedRect());
}

QRectF SkinPicture::deviceAlignedRect() const
{
    // At a scale such as 1.25 a piece's edge falls inside a screen pixel; smoothing would
    // leave that pixel part-covered by both neighbours and show the background through as a
    // light seam. Drawn out to whole screen pixels, the piece above covers it (the clip keeps
    // the picture within the pixels that are its own).
    const qreal scale = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPoint(0, 0));
    const auto outwards = [scale](qreal from, qreal to) {
        return std::pair{std::floor(from * scale) / scale, std::ceil(to * scale) / scale};
    };
    const auto [left, right] = outwards(origin.x(), origin.x() + width());
    const auto [top, bottom] = outwards(origin.y(), origin.y() + height());
    return QRectF(QPointF(left, top) - origin, QPointF(right, bottom) - origin);
}

void SkinPicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
}

void SkinPicture::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace parolex
