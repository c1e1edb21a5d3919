#pragma once
// The window's middle: the board, and around it, when the window is larger
// than the board (full screen), margins in the colour of the veiled sea.
// In a window it is the board's size; while it fits, the board takes the
// largest whole zoom its size holds, centred.
#include <QWidget>

class Board;

class BoardStage : public QWidget {
    Q_OBJECT
public:
    BoardStage(QWidget *parent, Board *board);

    // Full screen: the stage takes what the window gives it and the board
    // the largest zoom that fits. Otherwise it is the board's size.
    void setFitting(bool fitting);
    bool isFitting() const { return fitting_; }
    // The board's zoom changed: the stage follows it.
    void followBoard();
    // The largest whole zoom at which the board fits this size (at least 1).
    static int zoomThatFits(QSize room);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreBoard();

    Board *board_;  // a child of the stage
    bool fitting_ = false;
};
