#pragma once
// Helpers for tests of the real window: showing it and waiting for its
// set-up, and answering its modal dialogs as they open.
#include "base/isolated.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// The window's control of that objectName (its member's name without "_").
template <class T> T *part(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Shows the window and serves events until its drawing area is set up.
inline void showAndWait(MainWindow &w)
{
    w.show();
    QElapsedTimer t;
    t.start();
    while (!w.isSeaReady() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();  // and what the set-up left for right after it
}

// A window of the tests: the shipped chart, a fixed seed, and a data folder
// and settings of its own, so no test reads or writes the player's records
// or another test's.
inline WindowOptions testWindow(const QTemporaryDir &data, std::uint32_t seed = 4242)
{
    WindowOptions options;
    options.seed = seed;
    options.dataFolder = data.path();
    options.settings = data.filePath("settings.ini");
    options.cacheFolder = data.filePath("cache");
    return options;
}

// The real window on the shipped chart with a fixed seed, shown and set up.
struct WindowFixture : ::testing::Test {
    QTemporaryDir data;
    MainWindow w{testWindow(data)};
    Ship *ship = nullptr;
    void SetUp() override
    {
        showAndWait(w);
        ship = w.voyage().world().ship;  // the ship's fields are the tests' to set
        ASSERT_NE(ship, nullptr);
    }
};

// Makes the window the active one again: offscreen, a closed box does not
// give the activation back as a desktop's window manager does.
inline void activate(QWidget &w)
{
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Who holds the helm: "player", "demo" or "replay".
inline bool isHeldBy(const MainWindow &w, const char *holder)
{
    return std::string(w.helm().name()) == holder;
}

// Docks at the second island of Home waters with a reputation that wins.
inline void winAtTheSecondPort(MainWindow &w)
{
    part<QToolButton>(w, "goButton")->click();  // the player's GO: from here on the voyage is kept
    Ship &ship = *w.voyage().world().ship;
    ship.x = 184;
    ship.y = 72;
    ship.reputation = 1e6;
    w.onGameTick();
}

// Sets sail with an empty tank: the next tick loses the voyage.
inline void setSailDry(MainWindow &w)
{
    w.voyage().world().ship->fuel = 0;
    w.setSail();
}

// Serves events until the condition holds (or a generous limit passes).
inline bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// Answers every message box that opens: records its caption and text, and
// presses the next scripted button (OK, or No for a question) once
// closeWhen allows it.
class DialogAnswerer : public QObject {
public:
    QStringList seen, captions;
    QStringList details;  // each box's informative text, under its text
    QStringList buttons;  // each box's buttons' texts, joined by "|"
    QStringList rich;     // the boxes' texts that Qt shows as rich text (markup read, not shown)
    std::deque<QMessageBox::StandardButton> answers;
    std::function<bool()> closeWhen;

    DialogAnswerer()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != current_) {
            current_ = box;
            seen << box->text();
            details << box->informativeText();
            captions << box->windowTitle();
            QStringList texts;
            for (QAbstractButton *b : box->buttons())
                texts << b->text();
            buttons << texts.join('|');
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                    rich << label->text();
        }
        if (closeWhen && !closeWhen())
            return;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answer == QMessageBox::NoButton)
            answer = box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok;
        current_ = nullptr;
        box->button(answer)->click();
    }

    QTimer timer_;
    QMessageBox *current_ = nullptr;
};
