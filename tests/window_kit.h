#pragma once
// Helpers for tests of the real window: showing it and waiting for its
// set-up, and answering its modal dialogs as they open.
#include "shell/f_ship.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <functional>

// Shows the window and serves events until its drawing area is set up.
inline void ShowAndWait(TF_Ship &w)
{
    w.show();
    QElapsedTimer t;
    t.start();
    while (!w.Initialized() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Serves events until the condition holds (or a generous limit passes).
inline bool WaitFor(const std::function<bool()> &condition)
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
class TDialogAnswerer : public QObject {
public:
    QStringList seen, captions;
    std::deque<QMessageBox::StandardButton> answers;
    std::function<bool()> closeWhen;

    TDialogAnswerer()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != current_) {
            current_ = box;
            seen << box->text();
            captions << box->windowTitle();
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
