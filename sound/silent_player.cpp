// The sound player of a build without sound (SORVANE_SOUND=OFF): the same
// interface, never ready, and unavailable from start() on, so that the window
// shows why its Play Sounds switch is off. A build chosen so is no fault, so
// nothing is printed.
#include "sound/sound_player.h"

class SoundPlayer::Device {};

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent), pauseAfterMs_(0), closeAfterMs_(0) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setRest(int, int) {}

bool SoundPlayer::isAsleep() const
{
    return false;
}

void SoundPlayer::start()
{
    if (state_ != State::Idle)
        return;
    state_ = State::Opening;
    QMetaObject::invokeMethod(this, &SoundPlayer::finishOpening, Qt::QueuedConnection);
}

void SoundPlayer::finishOpening()
{
    state_ = State::Unavailable;
    reason_ = tr("This build of Sorvane plays no sound.");
    emit unavailable(reason_);
}

void SoundPlayer::play(Sound, float) {}

void SoundPlayer::setMuted(bool muted)
{
    muted_ = muted;
}

void SoundPlayer::becomeUnavailable(const QString &) {}

void SoundPlayer::open() {}

void SoundPlayer::rest() {}

void SoundPlayer::close() {}
