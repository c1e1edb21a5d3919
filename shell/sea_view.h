#pragma once
// The drawing area: shows the back surface one to one, reports the mouse
// and asks for its set-up right after the window is first shown.
#include <QWidget>

class TSurface;

class TSeaView : public QWidget {
    Q_OBJECT
public:
    explicit TSeaView(QWidget *parent);
    // Not owned: the window's back surface, or none before set-up.
    void SetSurface(const TSurface *surface) { surface_ = surface; }
    // Shows the back surface now.
    void Present() { update(); }

signals:
    void MouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const TSurface *surface_ = nullptr;
};
