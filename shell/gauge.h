#pragma once
// A gauge in black on white: a needle on a half dial, or a vertical bar.
// The value is kept within its minimum and maximum.
#include <QWidget>

class Gauge : public QWidget {
    Q_OBJECT
public:
    enum Kind { Needle, VerticalBar };
    Gauge(QWidget *parent, Kind kind, int minValue, int maxValue, bool border);

    void setValue(int value);
    int value() const { return value_; }
    // Drawn at the zoom times its laid out size; its size is the board's to set.
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    int min_, max_, value_ = 0;
    bool border_;
    int zoom_ = 1;
};
