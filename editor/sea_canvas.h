#pragma once
// The editor's canvas: the 482 x 368 sea drawn by the game's own renderer
// and pictures (its islands, rocks and the ship in its home port; clouds
// scatter at random each voyage and are not drawn), with the home port and
// the ship's start marked, the selection framed and a keyboard cursor.
//
// The mouse: a click places with the Island or Rock tool and selects with
// Select; a drag moves the object pressed on. The keyboard (the canvas
// complete without a mouse): the arrows move the selection by a pixel (ten
// with Shift), or the cursor when nothing is selected; Space or Return
// places at the cursor (Select: selects what lies there); Tab and Shift+Tab
// select the next and previous object; Escape drops the selection; Delete
// or Backspace removes it; Ctrl+Tab leaves the canvas.
#include "editor/sea_draft.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class SeaCanvas : public QWidget {
    Q_OBJECT
public:
    enum class Tool { Island, Rock, Select };

    SeaCanvas(SeaDraft &draft, QWidget *parent = nullptr);

    Tool tool() const { return tool_; }
    void setTool(Tool tool);
    // The fields a new rock is placed with (the editor's spin boxes).
    void setNewRockFields(std::function<RockFields()> fields) { newRock_ = std::move(fields); }
    // The sea drawn at a whole zoom (the window's, once it has one).
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // Where Space places, on the sea.
    QPoint cursorPosition() const { return cursor_; }
    // The picture of the sea as drawn, without the editor's marks.
    const QImage &seaPicture() const { return picture_; }

signals:
    void cursorMoved(QPoint at);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void redraw();
    void placeAt(QPoint at);
    void moveCursorTo(QPoint at);
    // A point of the widget as a whole point of the sea, within the sea.
    QPoint seaPoint(QPointF widgetPoint) const;
    void paintMarks(QPainter &p);

    SeaDraft &draft_;
    std::function<RockFields()> newRock_;
    QImage picture_;
    Tool tool_ = Tool::Island;
    int zoom_ = 1;
    QPoint cursor_;
    // The mouse: the object pressed on, where, and whether it is being dragged.
    std::optional<SeaItem> pressed_;
    QPoint pressedAt_, grabOffset_;
    bool dragging_ = false, mouseDown_ = false;
};
