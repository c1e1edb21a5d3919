// Which events of a voyage are heard, and when: a sound for each moment (a
// docking, a purchase, a repair, the end of a game), a rock as contact
// starts and then once a second, a cloud as the ship sails under it, the
// tank once as it falls short of the nearest new port.
#include "testkit.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Sounds = std::vector<Sound>;

// Two ports far apart, the ship at sea between them with fuel enough to
// reach the far one (250 px for 224), nothing else.
struct OpenSea : VoyageFixture {
    OpenSea()
    {
        start(chartXml(isleXml(50, 50) + isleXml(400, 300), ""));
        ship().inPort = false;
        ship().x = 200;
        ship().y = 200;
        ship().speed = 0;  // it stays where the case puts it
        ship().fuel = 500;
    }
    Sounds heard() const
    {
        Sounds s;
        for (const auto &[sound, x] : view.sounds)
            s.push_back(sound);
        return s;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            voyage.tick();
    }
};

TEST(SoundCues, EachEventIsHeardWhenItShouldBe)
{
    const Sound rock = Sound::RockContact, cloud = Sound::CloudEntry;
    const struct {
        const char *what;
        std::function<void(OpenSea &)> sail;
        Sounds heard;
    } cases[] = {
        {"a rock: as contact starts, then once a second (5 ticks)",
         [](OpenSea &f) {
             f.add(SeaObject::Kind::Rock, 200, 200, 20, 0.1);
             f.ticks(12);
         },
         {rock, rock, rock}},
        {"a rock left and touched again: heard again at once",
         [](OpenSea &f) {
             SeaObject &r = f.add(SeaObject::Kind::Rock, 200, 200, 20, 0.1);
             f.ticks(2);
             r.x = 300;  // the contact ends
             f.ticks(1);
             r.x = 200;
             f.ticks(1);
         },
         {rock, rock}},
        {"a cloud: as the ship enters it, not while it stays",
         [](OpenSea &f) {
             SeaObject &c = f.add(SeaObject::Kind::Cloud, 200, 200, 40);
             c.speed = 0;
             f.ticks(6);
             c.x = 300;
             f.ticks(1);
             c.x = 200;
             f.ticks(1);
         },
         {cloud, cloud}},
        {"the tank falling short of the nearest new port: once",
         [](OpenSea &f) {
             f.ticks(3);
             f.ship().fuel = 400;  // 200 px
             f.ticks(5);
         },
         {Sound::FuelLow}},
        {"fuel bought: the tank may warn again",
         [](OpenSea &f) {
             f.ship().fuel = 100;
             f.ticks(1);
             f.ship().inPort = true;
             f.ship().money = 1000;
             f.voyage.buyFuel();
             f.ship().inPort = false;
             f.ticks(1);
         },
         {Sound::FuelLow, Sound::BuyFuel, Sound::FuelLow}},
        {"a refused purchase is silent, a repair is heard",
         [](OpenSea &f) {
             f.ship().inPort = true;  // the port's buttons work only there
             f.voyage.buyFuel();      // no money
             f.ship().money = 100;
             f.ship().hull = 99;
             f.voyage.repairShip();
         },
         {Sound::Repair}},
        {"a docking at a new port",
         [](OpenSea &f) {
             f.ship().x = 399;
             f.ship().y = 300;
             f.ticks(1);
         },
         {Sound::Docking}},
        {"a win, after its docking",
         [](OpenSea &f) {
             f.ship().x = 399;
             f.ship().y = 300;
             f.ship().reputation = 1e6;
             f.ticks(1);
         },
         {Sound::Docking, Sound::Won}},
        {"a loss on reputation, after its docking",
         [](OpenSea &f) {
             f.ship().x = 399;
             f.ship().y = 300;
             f.ship().reputation = -100;
             f.ticks(1);
         },
         {Sound::Docking, Sound::LostReputation}},
        {"a wreck",
         [](OpenSea &f) {
             f.ship().hull = 0;
             f.ticks(1);
         },
         {Sound::Wreck}},
        {"an empty tank at sea",
         [](OpenSea &f) {
             f.ship().fuel = 0;
             f.ticks(1);
         },
         {Sound::FuelLow, Sound::EmptyTank}},
    };
    for (const auto &c : cases) {
        OpenSea f;
        c.sail(f);
        EXPECT_EQ(f.heard(), c.heard) << c.what;
    }
}

TEST(SoundCues, ASoundComesFromWhereItHappens)
{
    OpenSea f;
    f.ship().x = 399;
    f.ship().y = 300;
    f.ticks(1);  // docked at the port at x 400
    f.ship().money = 600;
    f.ship().fuel = 100;
    f.voyage.buyFuel();
    ASSERT_EQ(f.view.sounds.size(), 2u);
    EXPECT_EQ(f.view.sounds[0].second, 400);
    EXPECT_EQ(f.view.sounds[1].second, 400);
}

}  // namespace
