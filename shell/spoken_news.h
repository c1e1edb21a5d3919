#pragma once
// News of the voyage for a screen reader, as it happens: setting sail, a
// docking, the fuel running low, the hull hit, a hint, a pause, "Where am
// I?". Each piece is a notification object shown to assistive technology,
// the one route a screen reader speaks while the focus stays on the lever;
// nothing of it is painted. A topic that repeats (the hull under a cloud) is
// spoken at most once a second, the last news of it winning.
#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

class SpokenNews : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // The notice lives in `window`, which owns it.
    explicit SpokenNews(QWidget *window);
    ~SpokenNews() override;

    // Says the text; a text with a topic waits while that topic was spoken
    // less than a second ago. Nothing is sent while nobody listens.
    void say(const QString &text, const QString &topic = {});
    // What was spoken last, and how many pieces so far.
    const QString &lastSpoken() const { return last_; }
    int spoken() const { return spoken_; }
    // Whether a screen reader listens: assistive technology is active, or a
    // test stands in for it (the offscreen platform has none).
    bool hasListener() const;
    void assumeListener(bool on);

signals:
    // A screen reader began or stopped listening.
    void listenerChanged();

private:
    void accessibilityActiveChanged(bool) override { emit listenerChanged(); }
    void speak(const QString &text);

    QWidget *notice_;  // owned by the window
    QString last_;
    int spoken_ = 0;
    bool assumed_ = false;
    struct Held {
        QTimer *quiet;
        QString text;  // waiting to be said when the quiet second ends
    };
    QHash<QString, Held> topics_;
};
