#pragma once
// What assistive technology reads as the value of a board control that
// shows one (the money, the hull bar, the needle, the lever, the fuel on
// the sea), and the announcement of its changes: at once, then at most once
// a second per control, the last value winning.
#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// A control tells assistive technology of a change at most once a second,
// and so does a repeating piece of news: a screen reader is not drowned by a
// value that changes every tick.
constexpr int kToldAtMostEveryMs = 1000;

class AccessibleValue : public QObject {
    Q_OBJECT
public:
    // Lives as the control's child; the control reads as role with this value.
    AccessibleValue(QWidget *control, QAccessible::Role role, double minimum, double maximum);

    void set(const QString &text, double number);
    const QString &text() const { return text_; }
    double number() const { return number_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    QAccessible::Role role() const { return role_; }
    // Changes announced so far.
    int announced() const { return announced_; }

    // The value a control carries, if it carries one.
    static AccessibleValue *of(QObject *control);
    // Makes assistive technology ask these controls for their values; once.
    static void install();

private:
    void announce();

    QWidget *control_;
    QAccessible::Role role_;
    double minimum_, maximum_, number_ = 0;
    QString text_;
    QTimer quiet_;  // running: announced less than a second ago
    bool pending_ = false;
    int announced_ = 0;
};
