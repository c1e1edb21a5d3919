// The voyage left under way: remembered in the settings by its file's name,
// and resumed by sailing its log again in silence up to where it was left.
#include "session/voyage_session.h"

#include "rules/resail.h"
#include "rules/voyage.h"
#include "session/player_at_helm.h"
#include "session/replay.h"
#include "storage/records_json.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const char kResumableKey[] = "voyage/resumable";

}  // namespace

QString VoyageSession::resumableFile() const
{
    const QString name = settings_.value(kResumableKey).toString();
    if (name.isEmpty() || !isPlainFileName(name) || !QFileInfo(QDir(voyagesFolder_).filePath(name)).isFile())
        return {};
    return name;
}

QString VoyageSession::voyageFile() const
{
    return hasPlayersCommand() ? writer_->currentFile() : QString();
}

void VoyageSession::keepResumable(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    settings_.setValue(kResumableKey, fileName);
    resumable_ = fileName;
}

void VoyageSession::forgetResumable()
{
    settings_.remove(kResumableKey);
    resumable_.clear();
}

VoyageSession::Resumed VoyageSession::resume(const QString &fileName, const VoyageLog &log, QString *why)
{
    auto player = std::make_unique<PlayerAtHelm>(*deck_, records_, PlayerAtHelm::Start::Resume);
    if (!mayLeaveFor(*player))
        return Resumed::Kept;
    Resumed resumed = Resumed::Yes;
    handTheHelmTo(std::move(player), [&] {
        // Claimed before it sails: a voyage another copy writes is not taken.
        if (!writer_->resume(fileName, log)) {
            resumed = Resumed::ClaimLost;
            *why = writer_->lastError();
            return;
        }
        {
            // The past sails again in silence: no box, no sound, until the ship is handed back.
            ++hushed_;
            struct Unhush {
                int &count;
                ~Unhush() { --count; }
            } unhush{hushed_};
            Resail resail(*voyage_, log, *voyage_);
            resail.begin();
            if (resail.sailTo(log.lastTick()) == Resail::Status::Desync) {
                resumed = Resumed::Desynced;
                *why = Replay::whyItStopped(resail);
                writer_->stop();
                return;
            }
        }
        // The re-sail has let go of the voyage's recorder: the pause is the
        // writer's, so the file says the ship was handed back paused.
        voyage_->setPaused(true);  // the player takes the helm when ready
    });
    if (resumed == Resumed::Desynced)
        forgetResumable();  // it can never be sailed on
    return resumed;
}
