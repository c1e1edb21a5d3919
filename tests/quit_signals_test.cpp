// A logout, a shutdown or ^C reaches the window as a request to quit, on
// its event loop, instead of ending the process where it stands.
#include "shell/quit_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(QuitSignals, TermIntAndHupEachAskTheWindowToQuit)
{
    QuitSignals endings;
    QSignalSpy asked(&endings, &QuitSignals::quitRequested);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        asked.clear();
        ASSERT_EQ(::raise(signal), 0);  // the process lives on
        QCoreApplication::processEvents();
        ASSERT_EQ(asked.size(), 1) << signal;
        EXPECT_EQ(asked.front().front().toInt(), signal);
    }
}

}  // namespace
