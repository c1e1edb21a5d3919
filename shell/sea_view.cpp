#include "shell/sea_view.h"

#include "display/surface.h"

#include <QMouseEvent>
#include <QPainter>

TSeaView::TSeaView(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // The surface covers every pixel: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSeaView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (surface_)
        p.drawImage(event->rect().topLeft(), surface_->Image(), event->rect());
    else
        p.fillRect(event->rect(), palette().color(QPalette::Window));
}

void TSeaView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMoved(at.x(), at.y());
}
