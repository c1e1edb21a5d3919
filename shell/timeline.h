#pragma once
// The timeline under the sea while a voyage is watched: a slider over the
// voyage's ticks, each docking at a new port marked under its groove. The
// player moves it (drag, click, keys) to seek; the replay moves it as it
// sails, which seeks nothing. Read by a screen reader as "1:23 of 5:40".
#include <QSlider>
#include <vector>

class AccessibleValue;

class Timeline : public QSlider {
    Q_OBJECT
public:
    // The voyage's length and the ticks it docks at.
    Timeline(int lastTick, std::vector<int> dockings, QWidget *parent = nullptr);

    const std::vector<int> &dockings() const { return dockings_; }
    // Where the replay stands: shown, and no seek.
    void showTick(int tick);

signals:
    // The player moved it to this tick.
    void seekRequested(int tick);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    std::vector<int> dockings_;
    AccessibleValue *value_;  // a child
};
