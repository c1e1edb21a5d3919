/*
 * Turns mouse and keyboard input into calls on the shared SeaDraft and paints what comes back. The
 * canvas keeps no sea of its own: a command alters the draft, whose changed signal runs redraw,
 * which renders the world into picture_, and paintEvent scales that picture and lays the marks
 * over it. Mouse positions go through seaPoint into sea pixels before they meet an object, and the
 * keyboard cursor follows the selection. A press only records what it hit; a move far enough turns
 * it into a drag, and a release without one counts as a click. The draft is held by reference and
 * must outlive the canvas.
 */
#include "editor/sea_canvas.h"

#include "charts/level.h"
#include "display/surface.h"
#include "sea/frame.h"
#include "sea/sea_size.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The editor's marks over the sea: bright enough on its blue.
const QColor kSelectionColour(255, 220, 0);
const QColor kHomeColour(255, 255, 255);
const QColor kCursorColour(255, 255, 255);
constexpr int kCursorArm = 6;   // pixels of each arm of the keyboard cursor's cross
constexpr int kNudgeFar = 10;   // pixels an arrow with Shift moves
constexpr int kMarkMargin = 3;  // between an object's square and its frame
constexpr int kCaptionPixels = 11;

// The nearest point of the sea, its edges included.
QPoint withinSea(QPoint at)
{
    // The far edge is one past the last pixel: on a sea of 482 x 368, (-5, 400) becomes (0, 368).
    return {std::clamp(at.x(), 0, kSeaSize.width()), std::clamp(at.y(), 0, kSeaSize.height())};
}

}  // namespace

SeaCanvas::SeaCanvas(SeaDraft &draft, QWidget *parent)
    : QWidget(parent), draft_(draft), newRock_([] { return kNewRock; }),
      cursor_(kSeaSize.width() / 2, kSeaSize.height() / 2)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves the widget uncleared before a paint. That works because setZoom fixes the
    // widget at the size of the scaled picture, which covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setZoom(1);
    connect(&draft_, &SeaDraft::changed, this, &SeaCanvas::redraw);
    connect(&draft_, &SeaDraft::selectionChanged, this, [this] {
        // The cursor goes with the selection, so the keys go on from there.
        if (const auto item = draft_.selection())
            moveCursorTo(draft_.positionOf(*item));
        // Needed even when the cursor stays where it is: a dropped selection must lose its frame.
        update();
    });
    redraw();
}

void SeaCanvas::setTool(Tool tool)
{
    tool_ = tool;
}

void SeaCanvas::setZoom(int zoom)
{
    // A zoom of 0 would give the widget no size and make seaPoint divide by zero.
    zoom_ = std::max(1, zoom);
    setFixedSize(kSeaSize * zoom_);
    update();
}

void SeaCanvas::redraw()
{
    Surface back(kSeaSize.width(), kSeaSize.height());
    renderFrame(draft_.world().engine, back);
    picture_ = back.image();
    // A nudge or a drag moves the object while the selection stays the same, so selectionChanged
    // is not sent; the cursor catches up here.
    if (const auto item = draft_.selection())
        moveCursorTo(draft_.positionOf(*item));
    update();
}

QPoint SeaCanvas::seaPoint(QPointF widgetPoint) const
{
    // The sea's pixel under the point: at a zoom of 2, widget pixels 600 and 601 are both 300.
    return withinSea(QPoint(int(std::floor(widgetPoint.x() / zoom_)), int(std::floor(widgetPoint.y() / zoom_))));
}

void SeaCanvas::moveCursorTo(QPoint at)
{
    // A chart can place an object off the sea; the cursor then stops at the nearest edge.
    const QPoint within = withinSea(at);
    if (within == cursor_)
        return;
    cursor_ = within;
    emit cursorMoved(cursor_);
    update();
}

void SeaCanvas::placeAt(QPoint at)
{
    switch (tool_) {
    case Tool::Island:
        draft_.placeIsland(at);
        break;
    case Tool::Rock:
        draft_.placeRock(at, newRock_());
        break;
    case Tool::Select:
        // Over open water itemAt finds nothing, and the selection is dropped.
        draft_.select(draft_.itemAt(at));
        break;
    }
}

void SeaCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // From here on everything is in sea pixels, marks too: a pen 2 wide is 6 widget pixels at a
    // zoom of 3.
    p.scale(zoom_, zoom_);
    p.drawImage(0, 0, picture_);
    paintMarks(p);
}

void SeaCanvas::paintMarks(QPainter &p)
{
    const SeaDescription &sea = draft_.sea();
    QFont font = p.font();
    font.setPixelSize(kCaptionPixels);
    font.setBold(true);
    p.setFont(font);
    // The text is drawn in black one pixel down and to the right, then in white, to stand out on
    // any ground. A negative "below" puts it above the centre.
    const auto caption = [&](QPoint centre, int below, const QString &text) {
        const QRect box(centre.x() - 60, centre.y() + below, 120, kCaptionPixels + 4);
        p.setPen(Qt::black);
        p.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, text);
        p.setPen(kHomeColour);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    };
    // The ship's start, whose first hop the fuel circle shows; the home port under its island.
    caption(QPoint(int(kStartX), int(kStartY)), -kIslandSide / 2 - kCaptionPixels, tr("Start"));
    // The home port is the first island of the list, and it can be deleted like any other, so
    // there may be none.
    if (!sea.islands.empty()) {
        const QPoint home(sea.islands[0].x, sea.islands[0].y);
        p.setPen(QPen(kHomeColour, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        const int half = kIslandSide / 2;
        p.drawRect(QRect(home - QPoint(half, half), home + QPoint(half, half)));
        caption(home, half + 1, tr("Home port"));
    }
    if (const auto item = draft_.selection()) {
        // In doubles, and cut to a little beyond the sea: a chart may place
        // an object, or size a rock, anywhere within int.
        const QPoint at = draft_.positionOf(*item);
        // A rock of side 34 is framed 34 / 2 + 3 = 20 from its centre; one of side 4 counts as 10
        // wide, as it does for a click, and gets 8.
        const double half = std::max(draft_.sideOf(*item), kLeastPickSide) / 2 + kMarkMargin;
        const auto within = [](double v, int most) { return std::clamp(v, -10.0, most + 10.0); };
        p.setPen(QPen(kSelectionColour, 2, Qt::DashLine));
        p.drawRect(QRectF(QPointF(within(at.x() - half, kSeaSize.width()), within(at.y() - half, kSeaSize.height())),
                          QPointF(within(at.x() + half, kSeaSize.width()), within(at.y() + half, kSeaSize.height()))));
    }
    // The keyboard's cursor, while the keyboard is the canvas's.
    if (hasFocus()) {
        p.setPen(QPen(kCursorColour, 1));
        p.drawLine(cursor_ - QPoint(kCursorArm, 0), cursor_ + QPoint(kCursorArm, 0));
        p.drawLine(cursor_ - QPoint(0, kCursorArm), cursor_ + QPoint(0, kCursorArm));
    }
}

bool SeaCanvas::event(QEvent *event)
{
    // Tab goes through the sea's objects; Ctrl+Tab leaves the canvas.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
        // Caught here because QWidget::event would use a plain Tab to move the focus before
        // keyPressEvent saw it.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (key->modifiers().testFlag(Qt::ControlModifier))
                focusNextPrevChild(!back);
            else
                draft_.selectNext(back ? -1 : 1);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();  // the cursor shows with the focus
    return QWidget::event(event);
}

void SeaCanvas::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? kNudgeFar : 1;
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = {-step, 0};
        break;
    case Qt::Key_Right:
        by = {step, 0};
        break;
    case Qt::Key_Up:
        by = {0, -step};
        break;
    case Qt::Key_Down:
        by = {0, step};
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        placeAt(cursor_);
        return;
    case Qt::Key_Escape:
        // With nothing to drop, the key is left to the parent widget.
        if (!draft_.selection()) {
            event->ignore();
            return;
        }
        draft_.select(std::nullopt);
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        draft_.removeSelection();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the arrows get this far. A nudge moves the cursor too, by way of the draft's changed
    // signal and redraw.
    if (draft_.selection())
        draft_.nudgeSelection(by);
    else
        moveCursorTo(cursor_ + by);
}

void SeaCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    mouseDown_ = true;
    dragging_ = false;
    pressedAt_ = seaPoint(event->position());
    pressed_ = draft_.itemAt(pressedAt_);
    // Keeps the object from jumping to the mouse: a centre at (100, 100) pressed at (104, 98)
    // gives (-4, 2), so a move to (150, 98) puts the centre at (146, 100).
    if (pressed_)
        grabOffset_ = draft_.positionOf(*pressed_) - pressedAt_;
}

void SeaCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouseDown_ || !pressed_)
        return;
    const QPoint at = seaPoint(event->position());
    // Measured in widget pixels: with a drag distance of 10 and a zoom of 2, five sea pixels start
    // the drag.
    if (!dragging_ && (at - pressedAt_).manhattanLength() * zoom_ < QApplication::startDragDistance())
        return;
    if (!dragging_) {
        dragging_ = true;
        draft_.startDrag();
        // Selected before the first dragTo, whose command remembers the selection it finds:
        // undoing the drag leaves this object selected.
        draft_.select(pressed_);
    }
    draft_.dragTo(*pressed_, withinSea(at + grabOffset_));
}

void SeaCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mouseDown_)
        return QWidget::mouseReleaseEvent(event);
    mouseDown_ = false;
    const QPoint at = seaPoint(event->position());
    // A click waits for the release, since the press might still become a drag. It uses the tool
    // even over an object.
    if (!dragging_) {
        moveCursorTo(at);
        placeAt(at);
    }
    dragging_ = false;
    pressed_.reset();
}
