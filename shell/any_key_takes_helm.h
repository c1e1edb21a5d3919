#pragma once
// While a holder yields the helm to any key (the captain's demo): any plain
// key or click in the game's window takes it (the holder's escape). The
// game's shortcuts (P, M, F1, Escape, ...) do what they say, and the menus
// and the dialogs they open work as ever.
#include <QObject>
#include <functional>

class QWidget;

class AnyKeyTakesHelm : public QObject {
public:
    AnyKeyTakesHelm(const QWidget &window, std::function<void()> take);
    ~AnyKeyTakesHelm() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QWidget &window_;
    std::function<void()> take_;
};
