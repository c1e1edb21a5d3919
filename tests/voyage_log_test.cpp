// The voyage log: a game recorded and sailed again ends bit for bit as it
// did; a log that no longer fits stops at the first hash that differs.
#include "rules/resail.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

// A voyage to sail a log again on, answering No to "Play new game?".
struct Resailing {
    VoyageFixture f;
    Resail resail;
    explicit Resailing(const VoyageLog &log) : resail(f.voyage, log, f.voyage) { resail.begin(); }
};

TEST(VoyageLog, ARecordedGameSailsAgainBitForBit)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        RecordedGame game(seed);
        const VoyageLog &log = game.log();
        ASSERT_EQ(game.keeper.logs.size(), 1u) << seed;
        EXPECT_EQ(log.rules, kRulesVersion);
        EXPECT_EQ(log.start.seed, seed);
        EXPECT_EQ(log.sea.islands.size(), 9u);
        EXPECT_EQ(log.seaKey, game.f.voyage.seaKey());
        int checks = 0;
        for (const VoyageEvent &e : log.events)
            checks += e.kind == VoyageEvent::Kind::Check;
        EXPECT_GT(checks, 0) << seed;

        Resailing again(log);
        EXPECT_EQ(again.resail.sailTo(log.lastTick()), Resail::Status::Finished) << seed;
        EXPECT_EQ(stateHash(again.f.world), stateHash(game.f.world)) << seed;
        EXPECT_EQ(again.f.ship().x, game.f.ship().x);
        EXPECT_EQ(again.f.ship().reputation, game.f.ship().reputation);
        EXPECT_EQ(again.f.view.ends.size(), game.f.view.ends.size()) << seed;
    }
}

TEST(VoyageLog, ALogThatNoLongerFitsStopsAtTheFirstCheckThatDiffers)
{
    RecordedGame game(7);
    VoyageLog log = game.log();
    // Another course from a tick on: the next check finds a different sea.
    auto firstCommand = std::find_if(log.events.begin(), log.events.end(), [](const VoyageEvent &e) {
        return e.kind == VoyageEvent::Kind::Lever && e.tick > 100;
    });
    ASSERT_NE(firstCommand, log.events.end());
    firstCommand->value = firstCommand->value == 5 ? 4 : 5;
    const int changedAt = firstCommand->tick;
    Resailing again(log);
    EXPECT_EQ(again.resail.sailTo(log.lastTick()), Resail::Status::Desync);
    EXPECT_GT(again.resail.desyncTick(), changedAt);
    EXPECT_LE(again.resail.desyncTick(), changedAt + kCheckEveryTicks);
    EXPECT_NE(again.resail.expected(), again.resail.got());
    EXPECT_EQ(again.f.ship().ticksSailed, again.resail.desyncTick()) << "no tick sailed after the desync";
}

TEST(VoyageLog, AStoppedGameResumesWhereItStopped)
{
    RecordedGame game(11, 400);
    ASSERT_TRUE(game.f.voyage.isUnderWay());
    const VoyageLog &log = game.log();
    EXPECT_EQ(log.events.back().kind, VoyageEvent::Kind::Stop);
    EXPECT_EQ(log.end(), nullptr);
    Resailing again(log);
    EXPECT_EQ(again.resail.sailTo(log.lastTick()), Resail::Status::Finished);
    EXPECT_EQ(stateHash(again.f.world), stateHash(game.f.world));
    EXPECT_TRUE(again.f.voyage.isUnderWay()) << "the game goes on from here";
}

}  // namespace

namespace {

// The hash a fixed game ends with, kept beside the version of the rules
// that sail it. A change that alters what a tick or a command does changes
// the hash: raise kRulesVersion (rules/rules_version.h) and add a line here,
// since every voyage logged before sails differently now.
TEST(RulesVersion, TheRulesAreTheOnesTheirVersionNames)
{
    const struct {
        int rules;
        std::uint64_t hash;
    } versions[] = {
        // Rules 1 since the port's buttons work only in port, as the window
        // always had them: the test's player had bought fuel at sea, which
        // no voyage the game wrote holds (the golden replays sail as before).
        {1, 0x3b9292c8e78d3fc7ull},
    };
    RecordedGame game(2026);
    ASSERT_NE(game.log().end(), nullptr);
    const std::uint64_t hash = game.log().end()->hash;
    const auto current =
        std::find_if(std::begin(versions), std::end(versions), [](const auto &v) { return v.rules == kRulesVersion; });
    ASSERT_NE(current, std::end(versions))
        << "no hash kept for rules " << kRulesVersion << ": it is 0x" << std::hex << hash;
    EXPECT_EQ(hash, current->hash) << "the rules changed without a new version: raise kRulesVersion; its hash is 0x"
                                   << std::hex << hash;
}

}  // namespace
