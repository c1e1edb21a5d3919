// A recorded voyage sailed again with sound, in a process of its own (OpenAL
// Soft reads its configuration once per process), for voyage_sound_test.cpp:
//   voyage_sound_session around FILE [muted]
//       sails FILE quietly to a few seconds before its first docking, plays
//       a marker sound, then sails on at the game's pace (200 ms a tick)
//       through the docking with sound, printing "at MS marker", "at MS tick
//       T" before each tick and "at MS play SOUND" for each sound, times
//       since the marker
//   voyage_sound_session whole FILE
//       sails FILE to its end at once with the sound player on and prints the
//       voyage's check: how it ended, at which tick, with what hash
#include "rules/resail.h"
#include "rules/silent_view.h"
#include "sound/sound_player.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTicksBefore = 10;  // 2 s of sea before the docking
constexpr int kTicksAfter = 10;
constexpr double kMarkerLead = 1.0;  // seconds of quiet after the marker

// Hears the voyage: each sound goes to the player, placed as the window
// places it, and is told on stdout with when.
class Hearing : public SilentView {
public:
    explicit Hearing(SoundPlayer &player) : player_(player) {}
    bool loud = false;
    bool tell = true;  // each sound on stdout
    Clock::time_point start;
    std::vector<int> dockings;  // ticks, found while sailing quietly

    const Voyage *voyage = nullptr;

    void play(Sound sound, double x) override
    {
        if (sound == Sound::Docking)
            dockings.push_back(voyage->world().ship->ticksSailed);
        if (!loud)
            return;
        player_.play(sound, float(std::clamp(x / kSeaSize.width() * 2 - 1, -1.0, 1.0)));
        if (tell)
            std::printf("at %.1f play %d\n", ms(), int(sound));
    }
    double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    SoundPlayer &player_;
};

bool waitForDevice(SoundPlayer &player)
{
    QEventLoop loop;
    QObject::connect(&player, &SoundPlayer::ready, &loop, &QEventLoop::quit);
    QObject::connect(&player, &SoundPlayer::unavailable, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return player.isReady() || !player.isAvailable();
}

int firstDocking(const VoyageLog &log, const std::shared_ptr<const ImageList> &pictures, SoundPlayer &player)
{
    Hearing quiet(player);
    Voyage voyage(quiet, pictures);
    quiet.voyage = &voyage;
    Resail resail(voyage, log, voyage);
    resail.begin();
    while (quiet.dockings.empty() && resail.step() == Resail::Status::Sailing) {
    }
    return quiet.dockings.empty() ? -1 : quiet.dockings.front();
}

int around(const QString &file, bool muted)
{
    const VoyageLog log = readVoyageFile(file);
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    SoundPlayer player;
    player.start();
    if (!waitForDevice(player) || !player.isReady())
        return 1;
    const int docking = firstDocking(log, pictures, player);
    if (docking < 0)
        return 1;
    Hearing hearing(player);
    Voyage voyage(hearing, pictures);
    hearing.voyage = &voyage;
    Resail resail(voyage, log, voyage);
    resail.begin();
    resail.sailTo(std::max(0, docking - 1 - kTicksBefore));
    player.setMuted(muted);
    hearing.loud = true;
    hearing.start = Clock::now();
    player.play(Sound::RockContact, 0.0f);  // the marker: where the recording's clock starts
    std::printf("at 0.0 marker\n");
    const auto first = hearing.start + std::chrono::duration<double>(kMarkerLead);
    for (int i = 0; i <= kTicksBefore + kTicksAfter; ++i) {
        std::this_thread::sleep_until(first + std::chrono::milliseconds(kTickIntervalMs * i));
        std::printf("at %.1f tick %d\n", hearing.ms(), resail.tick() + 1);
        resail.step();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the last sounds ring out
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);  // the pictures load without a display
    const QStringList args = app.arguments().mid(1);
    int rc = 2;
    if (args.size() >= 2 && args[0] == "around") {
        rc = around(args[1], args.value(2) == "muted");
    } else if (args.size() == 2 && args[0] == "whole") {
        // The voyage's check, with a sound player beside it.
        SoundPlayer player;
        player.start();
        waitForDevice(player);
        const VoyageLog log = readVoyageFile(args[1]);
        Hearing hearing(player);
        hearing.loud = true;
        hearing.tell = false;
        Voyage voyage(hearing, ImageList::loadGamePictures());
        hearing.voyage = &voyage;
        hearing.start = Clock::now();
        Resail resail(voyage, log, voyage);
        resail.begin();
        resail.sailTo(log.lastTick());
        const VoyageEvent *end = log.end();
        std::printf("%s tick %d hash %016llx\n", resail.status() == Resail::Status::Finished ? "fits" : "desync",
                    end ? end->tick : -1, (unsigned long long)stateHash(voyage.world()));
        rc = 0;
    }
    std::fflush(stdout);
    return rc;
}
