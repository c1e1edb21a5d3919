/*
 * Draws a framed panel with its caption on top, and turns mouse presses and releases into signals
 * carrying the panel itself, so one slot can tell several panels apart.
 */
#include "shell/panel.h"

#include <QMouseEvent>
#include <QPainter>

Panel::Panel(QWidget *parent, const QString &caption) : QFrame(parent), caption_(caption)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Panel::setHeld(bool held)
{
    // Only the shadow changes; the Panel shape set in the constructor stays.
    setFrameShadow(held ? QFrame::Sunken : QFrame::Raised);
}

void Panel::paintEvent(QPaintEvent *event)
{
    // Cannot throw: plain painting; the press and release below reach the
    // window's guarded handlers through signals.
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps Qt from passing it on to the parent widget.
    event->accept();
    emit pressed(this);
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit released(this);
}
