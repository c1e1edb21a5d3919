// The player of a build without sound: unavailable once, with its reason,
// and nothing it is asked does anything, nor prints.
#include "sound/sound_player.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(SilentPlayer, IsUnavailableOnceWithItsReasonAndDoesNothingElse)
{
    SoundPlayer player;
    QSignalSpy ready(&player, &SoundPlayer::ready);
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    testing::internal::CaptureStderr();
    player.play(Sound::Docking, 0.0f);
    player.start();
    EXPECT_TRUE(player.isAvailable());  // the answer comes through the event loop
    player.start();
    QCoreApplication::processEvents();
    player.play(Sound::Won, 1.0f);
    player.setMuted(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ready.count(), 0);
    ASSERT_EQ(unavailable.count(), 1);
    EXPECT_EQ(unavailable.first().first().toString(), "This build of Sorvane plays no sound.");
    EXPECT_EQ(player.unavailableReason(), "This build of Sorvane plays no sound.");
    EXPECT_FALSE(player.isAvailable());
    EXPECT_FALSE(player.isReady());
    EXPECT_TRUE(player.isMuted());
}

}  // namespace
