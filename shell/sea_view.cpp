#include "shell/sea_view.h"

#include "sea/frame.h"
#include "sea/sea_size.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The veil over a paused sea.
const QColor kVeil(0, 0, 0, 120);

}  // namespace

SeaView::SeaView(QWidget *parent) : QWidget(parent), margin_(marginColour())
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // The surface covers every pixel: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SeaView::~SeaView() = default;

void SeaView::setUp()
{
    back_ = std::make_unique<Surface>(kSeaSize.width(), kSeaSize.height());
    back_->clearSea = clearSea_;
    update();
}

void SeaView::setZoom(int zoom)
{
    zoom_ = std::max(1, zoom);
    update();
}

PixelGrid SeaView::grid() const
{
    const qreal ratio = devicePixelRatioF();
    return PixelGrid(kSeaSize, zoom_, ratio, QPointF(mapTo(window(), QPoint(0, 0))) * ratio);
}

QColor SeaView::marginColour()
{
    QImage sea(1, 1, QImage::Format_RGB32);
    sea.fill(QColor::fromRgb(kSeaColour));
    QPainter(&sea).fillRect(sea.rect(), kVeil);
    return sea.pixelColor(0, 0);
}

void SeaView::setClearSea(bool on)
{
    clearSea_ = on;
    if (back_)
        back_->clearSea = on;
    renderer_.invalidate();
    veiled_ = false;  // a paused sea is drawn again the new way, under its veil
}

bool SeaView::drawFrame(const SpriteEngine &engine, bool paused, const GhostMark *ghost)
{
    // Cannot throw: drawing only reads the sea, and Qt's painting reports
    // nothing by exceptions.
    if (!back_)
        return false;
    if (paused && veiled_)
        return false;  // the frozen sea is shown, dimmed, and stays so
    if (paused != veiled_)
        renderer_.invalidate();  // the veil comes or goes
    if (!renderer_.render(engine, *back_, ghost))
        return false;  // it would look as it does
    if (paused) {
        drawPausedVeil();
        update();
    } else {
        const PixelGrid at = grid();
        for (const QRect &r : renderer_.changed())
            update(at.viewRectOf(r));  // the screen copies only these
    }
    veiled_ = paused;
    ++framesPresented_;
    emit presented();
    return true;
}

void SeaView::drawPausedVeil()
{
    QPainter p(&back_->image());
    p.fillRect(back_->rect(), kVeil);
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
    if (back_) {
        grid().paint(p, back_->image(), event->region(), margin_);
    } else {
        for (const QRect &r : event->region())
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
    const QPoint at = toSea(event->position());
    emit mouseMoved(at.x(), at.y());
}
