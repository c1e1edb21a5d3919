#pragma once
// Keeps the voyages in the data folder's voyages/: each game's log as a
// file of its own, written as the game goes, and the folder kept small.
//
// A voyage is kept only once the player has done something in it: a game
// begins in memory, and its file (header first, then every event so far)
// is made at the first command (helm, lever, GO, fuel, repair). From then
// on the file is claimed (VoyageClaim) and the lines gathered in memory are
// appended whenever flush() is called: every few seconds, and when the
// window closes. Whole lines only: a write that fails (a full disk) is cut
// back to the lines before it, and the lines wait in memory for the next
// try. Nothing is written after a game's end line but its one answer to
// "Play new game?".
//
// The folder keeps the newest kKeptVoyages voyages that hold a command,
// every voyage the records file on disk points to (and those keep() names),
// and never one that a running copy of the game claims.
#include "display/image_list.h"
#include "rules/voyage.h"
#include "rules/voyage_log.h"
#include "storage/list_cache.h"
#include "storage/voyage_claim.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

constexpr int kKeptVoyages = 20;

// What the Watch Voyage list shows of a kept voyage.
struct VoyageSummary {
    QString fileName;
    QString seaName;
    QDateTime began;  // UTC
    int ticks = 0;
    std::optional<Outcome> outcome;  // how it ended as sailing it again proves, or none
    QString unproved;                // when sailing it again does not prove it: why, for the player
    QString error;                   // the sentence when the file cannot be read
};

class VoyageWriter : public VoyageRecorder {
public:
    // folder: the voyages folder, made when the first voyage is written.
    // recordsFile: the hall of fame's file, read again before each clean-up
    // so that no voyage another copy's records point to goes; by default
    // records.json in the folder above, the data folder.
    explicit VoyageWriter(const QString &folder, const QString &recordsFile = {});
    ~VoyageWriter() override;
    VoyageWriter(const VoyageWriter &) = delete;
    VoyageWriter &operator=(const VoyageWriter &) = delete;

    // A new game, kept in memory until its first command; the game before
    // is written out and its claim let go.
    void began(const VoyageLog &header) override;
    void recorded(const VoyageEvent &event) override;
    // Writes what is not yet in the file (making the file if a command came
    // and it is not there yet); false, with lastError(), when it cannot: the
    // lines are kept for the next try.
    bool flush();
    // Goes on writing an earlier voyage's file (a resumed game), claiming it
    // first. False, with lastError() "This voyage is being sailed in another
    // window.", when another running copy writes it; nothing changes then.
    bool resume(const QString &fileName, const VoyageLog &log);
    // The next game to begin races this ghost, and its file names it
    // (VoyageLog::ghostKind and ghostFile); the games after it race none.
    void raceNextGame(const QString &ghostKind, const QString &ghostFile);
    // Writes what is left and lets the voyage go: nothing more is written
    // until the next game begins.
    void stop();
    // Whether the game being written holds a command of the player's.
    bool hasCommand() const { return hasCommand_; }
    // The file of the game being written, empty until the file exists.
    const QString &currentFile() const { return current_; }
    // The log of the game being written, from its header on.
    const VoyageLog &currentLog() const { return log_; }
    QString lastError() const { return error_; }
    // A sentence for the player that is not a failure, once: the file was
    // removed under way and was written again whole.
    QString takeNotice() { return std::exchange(notice_, {}); }

    // File names to keep besides the records file's (results not yet saved).
    std::function<QStringList()> keep;
    // A game's file was made: its first command came.
    std::function<void()> onCreated;

    // The kept voyages, the newest first, each summed up by summarize().
    static std::vector<VoyageSummary> list(const QString &folder);
    static std::vector<VoyageSummary> list(const QString &folder, const std::shared_ptr<const ImageList> &pictures);
    // The names of the kept voyages, the newest first: whatever lies there
    // named like a voyage (a FIFO, a folder too), so that the list names it.
    static QStringList listNames(const QString &folder);
    // One kept voyage as the list shows it, its outcome proved by sailing it
    // again; cache, when given, keeps what was made for the file as it is.
    // Safe from any thread.
    static VoyageSummary summarize(const QString &folder, const QString &name,
                                   const std::shared_ptr<const ImageList> &pictures, const ListCache *cache = nullptr);
    // Removes all but the newest kKeptVoyages that hold a command, never one
    // named in keep nor one claimed by a running copy.
    static void prune(const QString &folder, const QStringList &keep);
    // Whether the voyage file holds a command of the player's (one that
    // cannot be read counts as holding one: it is not taken for untouched).
    static bool holdsCommand(const QString &path);

private:
    bool create();
    bool append();
    void pruneFolder();
    void letGo();

    QString folder_;
    QString recordsFile_;
    QString name_;     // the file name of the game being kept
    QString current_;  // name_ once the file exists
    VoyageLog log_;
    QByteArray unwritten_;
    QString error_;
    QString notice_;
    VoyageClaim claim_;
    bool active_ = false;  // a game is being kept
    bool hasCommand_ = false;
    bool ended_ = false;
    bool answered_ = false;
    QString raceKind_, raceFile_;  // the ghost the next game races
};
