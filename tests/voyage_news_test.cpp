// The words a listener hears at the voyage's moments: each sound's news
// from the ship as it stands, the hull's news under one topic (it repeats),
// and nothing for the ends that have a box of their own.
#include "rules/voyage_news.h"
#include "sea/ship.h"
#include "testkit.h"

#include <gtest/gtest.h>

namespace {

TEST(VoyageNews, EachSoundOfTheVoyageBringsItsWordsFromTheShip)
{
    VoyageFixture f;
    f.start(chartXml(isleXml(50, 50) + isleXml(262, 262), ""));
    Ship &ship = f.ship();
    ship.money = 1250;
    ship.reputation = 900;
    ship.ticks = 10;
    ship.hull = 72.6;
    ship.fuel = 120;
    const struct {
        Sound sound;
        const char *text;
        bool hullTopic;
    } news[] = {
        {Sound::Docking, "In port: money 1250, average 90.0.", false},
        {Sound::BuyFuel, "Fuel 120 of 500: 12 s at full speed.", false},
        {Sound::Repair, "Hull 73 percent.", false},
        {Sound::RockContact, "Rock! Hull 73 percent.", true},
        {Sound::CloudEntry, "Under a cloud. Hull 73 percent.", true},
        {Sound::FuelLow, "Fuel low. Fuel 120 of 500: 12 s at full speed.", false},
        {Sound::Wreck, "", false},
        {Sound::EmptyTank, "", false},
        {Sound::LostReputation, "", false},
        {Sound::Won, "", false},
    };
    ASSERT_EQ(std::size(news), std::size_t(kSoundCount));
    for (const auto &n : news) {
        const VoyageNews said = newsOf(n.sound, ship);
        EXPECT_EQ(said.text, n.text) << int(n.sound);
        EXPECT_EQ(!said.topic.isEmpty(), n.hullTopic) << int(n.sound);
    }
    EXPECT_EQ(newsOf(Sound::RockContact, ship).topic, newsOf(Sound::CloudEntry, ship).topic);
    // A voyage not yet under way has no average to speak of.
    ship.ticks = 0;
    EXPECT_EQ(newsOf(Sound::Docking, ship).text, "In port: money 1250, average 0.0.");
}

}  // namespace
