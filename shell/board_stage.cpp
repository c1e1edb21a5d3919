/*
 * Keeps the board centred in one of two modes: normally the board's size sets the stage's, and
 * while fitting the stage's size sets the board's zoom, again at each resize.
 */
#include "shell/board_stage.h"

#include "shell/board.h"
#include "shell/sea_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

BoardStage::BoardStage(QWidget *parent, Board *board) : QWidget(parent), board_(board)
{
    board_->setParent(this);
    followBoard();
}

int BoardStage::zoomThatFits(QSize room)
{
    // Whole division rounds down: 1366 by 768 gives 2 across and 1 down, so 1. A room smaller than
    // the board gives 0, raised to 1, and the board then overhangs.
    return std::max(1, std::min(room.width() / Board::kSize.width(), room.height() / Board::kSize.height()));
}

void BoardStage::setFitting(bool fitting)
{
    fitting_ = fitting;
    if (fitting_) {
        // Lifts the fixed size set by followBoard, which would keep the window from enlarging the
        // stage.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        board_->setZoom(zoomThatFits(size()));
        centreBoard();
    } else {
        followBoard();
    }
    update();
}

void BoardStage::followBoard()
{
    if (!fitting_)
        setFixedSize(board_->size());
    centreBoard();
}

void BoardStage::centreBoard()
{
    board_->move((width() - board_->width()) / 2, (height() - board_->height()) / 2);
}

void BoardStage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (fitting_)
        board_->setZoom(zoomThatFits(size()));
    centreBoard();
}

void BoardStage::paintEvent(QPaintEvent *event)
{
    // Cannot throw: plain painting. Only the margins show: the board covers the rest.
    QPainter p(this);
    const QRegion margins = event->region().subtracted(board_->geometry());
    for (const QRect &r : margins)
        p.fillRect(r, SeaView::marginColour());
}
