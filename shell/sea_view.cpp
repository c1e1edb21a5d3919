#include "shell/sea_view.h"

#include <QMouseEvent>
#include <QPainter>

SeaView::SeaView(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // The surface covers every pixel: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SeaView::~SeaView() = default;

void SeaView::setUp()
{
    back_ = std::make_unique<Surface>(width(), height());
    back_->clearSea = clearSea_;
    update();
}

void SeaView::setClearSea(bool on)
{
    clearSea_ = on;
    if (back_)
        back_->clearSea = on;
    renderer_.invalidate();
}

bool SeaView::drawFrame(const SpriteEngine &engine, bool paused)
{
    // Cannot throw: drawing only reads the sea, and Qt's painting reports
    // nothing by exceptions.
    if (!back_)
        return false;
    if (paused && veiled_)
        return false;  // the frozen sea is shown, dimmed, and stays so
    if (paused != veiled_)
        renderer_.invalidate();  // the veil comes or goes
    if (!renderer_.render(engine, *back_))
        return false;  // it would look as it does
    if (paused) {
        drawPausedVeil();
        update();
    } else {
        for (const QRect &r : renderer_.changed())
            update(r);  // the screen copies only these
    }
    veiled_ = paused;
    ++framesPresented_;
    emit presented();
    return true;
}

void SeaView::drawPausedVeil()
{
    QPainter p(&back_->image());
    p.fillRect(back_->rect(), QColor(0, 0, 0, 120));
    QFont font = p.font();
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(back_->rect(), Qt::AlignCenter, tr("Paused"));
}

void SeaView::paintEvent(QPaintEvent *event)
{
    // Cannot throw: it copies pixels of the back surface.
    QPainter p(this);
    for (const QRect &r : event->region()) {
        if (back_)
            p.drawImage(r.topLeft(), back_->image(), r);
        else
            p.fillRect(r, palette().color(QPalette::Window));
    }
    if (framesPresented_ > 0 && !firstShown_) {
        firstShown_ = true;
        emit firstFrameShown();
    }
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
