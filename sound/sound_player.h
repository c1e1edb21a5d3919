#pragma once
// Plays the game's sounds. The window owns one player, calls start() once
// the window is up, play() for each event and setMuted() from its Play Sounds
// switch. Nothing else in the game knows how a sound reaches the speakers
// (OpenAL Soft, in sound_player.cpp; a build without it gets a player that
// stays silent and says so, silent_player.cpp).
#include "rules/sound.h"

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;  // waits for an opening that is still under way

    // Opens the sound device on a thread of its own and returns at once;
    // ready() or unavailable() follows through the event loop. Call it once,
    // from the thread that owns the player.
    void start();

    // Plays a sound placed by where it happens on the sea: pan -1 is the left
    // edge, +1 the right. Dropped while muted, before the device is ready and
    // once it is unavailable. Finds out that a device was lost.
    void play(Sound sound, float pan = 0.0f);

    // While muted nothing sounds; muting stops what is sounding. Remembered
    // whatever the device does.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    bool isReady() const { return state_ == State::Ready; }
    // False once the device is found missing or lost; then it stays false.
    bool isAvailable() const { return state_ != State::Unavailable; }
    // Why there is no sound, a sentence for the player; empty while available.
    QString unavailableReason() const { return reason_; }

signals:
    void ready();
    // Sent once, with unavailableReason().
    void unavailable(const QString &reason);

private:
    enum class State { Idle, Opening, Ready, Unavailable };
    class Device;  // the open device, its sounds and its voices

    void finishOpening();
    void becomeUnavailable(const QString &reason);

    State state_ = State::Idle;
    bool muted_ = false;
    QString reason_;
    // Written by the opening thread alone until finishOpening(), which runs
    // on the owner's thread after the opening thread is done with it.
    std::unique_ptr<Device> device_;
    std::thread opener_;
};
