#pragma once
// A gauge in black on white: a needle on a half dial, or a vertical bar.
// The value is kept within its minimum and maximum.
#include <QList>
#include <QWidget>

class Gauge : public QWidget {
    Q_OBJECT
public:
    enum Kind { Needle, VerticalBar };
    Gauge(QWidget *parent, Kind kind, int minValue, int maxValue, bool border);

    void setValue(int value);
    int value() const { return value_; }
    // The needle's dial marks, from left to right: the minimum, the
    // maximum and the even steps between them.
    QList<int> marks() const;
    // Drawn at the zoom times its laid out size; its size is the board's to set.
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kDialSteps = 4;  // the dial's marks stand this many steps apart
    Kind kind_;
    int min_, max_, value_ = 0;
    bool border_;
    int zoom_ = 1;
};
