#pragma once
// The drawing area: shows the back surface one to one, reports the mouse
// and asks for its set-up right after the window is first shown.
#include <QWidget>

class Surface;

class SeaView : public QWidget {
    Q_OBJECT
public:
    explicit SeaView(QWidget *parent);
    // Not owned: the window's back surface, or none before set-up.
    void setSurface(const Surface *surface) { surface_ = surface; }
    // Shows the back surface now.
    void present() { update(); }

signals:
    void mouseMoved(int x, int y);
    // Shown or resized: its picture must be drawn again.
    void exposed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const Surface *surface_ = nullptr;
};
