#include "shell/sea_view.h"

#include "display/surface.h"

#include <QMouseEvent>
#include <QPainter>

SeaView::SeaView(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // The surface covers every pixel: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SeaView::paintEvent(QPaintEvent *event)
{
    // Cannot throw: it copies pixels of the back surface.
    QPainter p(this);
    if (surface_)
        p.drawImage(event->rect().topLeft(), surface_->image(), event->rect());
    else
        p.fillRect(event->rect(), palette().color(QPalette::Window));
}

void SeaView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit exposed();
}

void SeaView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit exposed();
}

void SeaView::mouseMoveEvent(QMouseEvent *event)
{
    // The window's handler of the signal cannot throw.
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}
