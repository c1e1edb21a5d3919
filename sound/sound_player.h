#pragma once
// Plays the game's sounds. The window owns one player, calls start() once
// the window is up, play() for each event and setMuted() from its Play Sounds
// switch. Nothing else in the game knows how a sound reaches the speakers
// (OpenAL Soft, in sound_player.cpp; a build without it gets a player that
// stays silent and says so, silent_player.cpp).
//
// The device sleeps while nothing sounds, since an open device mixes
// silence all the time on a thread of its own: paused a short while after
// the last sound ends, closed after a long rest (which gives its memory
// back) or at once where it cannot pause, and never open while muted. The
// next sound wakes it.
#include "rules/sound.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <thread>

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;  // waits for an opening that is still under way

    // Opens the sound device on a thread of its own and returns at once;
    // ready() or unavailable() follows through the event loop. Call it once,
    // from the thread that owns the player. While muted nothing opens until
    // the player is unmuted.
    void start();

    // Plays a sound placed by where it happens on the sea: pan -1 is the left
    // edge, +1 the right. Dropped while muted, before the device is first
    // ready and once it is unavailable; a sleeping device wakes for it (a
    // closed one plays it once it has opened again). Finds out that a device
    // was lost.
    void play(Sound sound, float pan = 0.0f);

    // While muted nothing sounds; muting stops what is sounding, and the
    // device closes at its next look at what sounds. Remembered whatever the
    // device does.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    // How long the device stays awake with nothing sounding before it
    // pauses (it looks every pauseAfterMs; the sound that ended is given one
    // more look, so its last samples reach the speakers), and how long it
    // then stays paused before it closes; a negative closeAfterMs keeps it
    // open.
    void setRest(int pauseAfterMs, int closeAfterMs);

    // The device is open and mixing.
    bool isReady() const { return state_ == State::Ready; }
    // The device is open and paused until the next sound.
    bool isAsleep() const;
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
    struct Pending {
        Sound sound;
        float pan;
    };

    void open();
    void finishOpening();
    void becomeUnavailable(const QString &reason);
    // Looks at what sounds: the device pauses, or closes, when it may.
    void rest();
    void close();

    State state_ = State::Idle;
    bool muted_ = false;
    bool wanted_ = false;             // start() was called: the device opens whenever it may
    bool opened_ = false;             // it opened once: a sound while it opens again waits for it
    bool heard_ = false;              // something sounded since the last look
    std::optional<Pending> pending_;  // the sound that asked for the opening
    bool quiet_ = false;              // OpenAL Soft's diagnostics were turned off before its first opening
    int pauseAfterMs_, closeAfterMs_;
    QTimer rest_;
    QString reason_;
    // Written by the opening thread alone until finishOpening(), which runs
    // on the owner's thread after the opening thread is done with it.
    std::unique_ptr<Device> device_;
    std::thread opener_;
};
