#pragma once
// The speed lever: a vertical track bar from -1 at the top to 5 at the
// bottom, ticks on both sides, the stretch from -1 to 0 marked on the track.
// The arrow keys and Page Up/Down move it one step.
#include <QSlider>

class SpeedLever : public QSlider {
    Q_OBJECT
public:
    explicit SpeedLever(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
