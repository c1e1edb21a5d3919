// The gamepad on a machine without SDL 2: it says so, finds no pad, and a
// reading does nothing.
#include "input/gamepad.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(GamepadWithoutSdl, FindsNoPadAndSaysWhy)
{
    Gamepad pad;
    QSignalSpy changes(&pad, &Gamepad::padChanged);
    QSignalSpy presses(&pad, &Gamepad::pressed);
    pad.poll();
    EXPECT_FALSE(pad.hasLibrary());
    EXPECT_EQ(pad.padName(), "");
    EXPECT_EQ(changes.count() + presses.count(), 0);
}
