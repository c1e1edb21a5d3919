#pragma once
// The speed lever: a vertical track bar from -1 at the top to 5 at the
// bottom, ticks on both sides, the stretch from -1 to 0 marked on the track.
// It answers its keys as a track bar: Left and Up one step toward Reverse,
// Right and Down one step toward Full speed, Page Up and Page Down one step,
// Home to Reverse and End to Full speed. Left and Right may be left to the
// window instead (Settings > Arrow Keys Steer).
#include <QSlider>
#include <memory>

class SpeedLever : public QSlider {
    Q_OBJECT
public:
    explicit SpeedLever(QWidget *parent);
    ~SpeedLever() override;
    // The groove, handle and ticks the zoom times their size; the lever's
    // size is the board's to set. The style measures it, so a drag and a
    // click on it act as at 1x.
    void setZoom(int zoom);
    // Left and Right go on to the window (the helm's), not to the lever.
    void setSidewaysArrowsPassedOn(bool on) { sidewaysPassedOn_ = on; }

signals:
    // Left or Right moved the lever.
    void movedBySidewaysArrow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class ZoomedStyle;
    std::unique_ptr<ZoomedStyle> style_;
    int zoom_ = 1;
    bool sidewaysPassedOn_ = false;
};
