#pragma once
// A gauge in black on white: a needle on a half dial, or a vertical bar.
// Progress is kept within MinValue to MaxValue.
#include <QWidget>

class TGauge : public QWidget {
    Q_OBJECT
public:
    enum Kind { Needle, VerticalBar };
    TGauge(QWidget *parent, Kind kind, int minValue, int maxValue, bool border);

    void SetProgress(int value);
    int Progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    int min_, max_, progress_ = 0;
    bool border_;
};
