#pragma once
// A line of the status bar that the bar cannot show whole (Where am I? at
// 1x, beside the sea's name), shown again word-wrapped in the helm panel's
// empty right part: it covers neither the sea nor a control, and lets every
// click through. The status bar keeps the line whole for assistive
// technology; the note goes when the bar's message does.
#include <QLabel>

class QStatusBar;
class QTimer;

class HelmNote : public QLabel {
public:
    // A child of the window, over the helm panel, following the status bar's
    // messages; not the board's, whose controls all scale with its zoom.
    HelmNote(QWidget *window, QWidget *helmPanel, QStatusBar *bar);

    // Shows the bar's message again here when the bar cuts it.
    void showIfCut(const QString &text, int ms);

    // Whether the bar shows the text whole beside its permanent widgets.
    static bool fitsIn(const QStatusBar &bar, const QString &text);

private:
    void lookAt(const QString &text, int ms);
    void place();

    QWidget *helmPanel_;
    QStatusBar *bar_;
    QTimer *timer_;
};
