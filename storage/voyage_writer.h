#pragma once
// Keeps the voyages in the data folder's voyages/: each game's log as a
// file of its own, written as the game goes (the lines gathered in memory
// and appended whenever flush() is called: every few seconds, and when the
// window closes), and the folder kept small: the newest kKeptVoyages, and
// every voyage the hall of fame points to, are kept; older ones go.
#include "rules/voyage.h"
#include "rules/voyage_log.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

constexpr int kKeptVoyages = 20;

// What the Watch Voyage list shows of a kept voyage.
struct VoyageSummary {
    QString fileName;
    QString seaName;
    QDateTime began;  // UTC
    int ticks = 0;
    const char *outcome = nullptr;  // outcomeName of its end, or none: it stopped unfinished
    QString error;  // the sentence when the file cannot be read
};

class VoyageWriter : public VoyageRecorder {
public:
    // folder: the voyages folder, made when the first voyage is written.
    explicit VoyageWriter(const QString &folder);

    // A new file for each game; then the folder is pruned, keeping the
    // names keep() gives (the hall's) and the one being written.
    void began(const VoyageLog &header) override;
    void recorded(const VoyageEvent &event) override;
    // Appends what is not yet in the file; false (and the lines kept for the
    // next try) when it cannot.
    bool flush();
    // Goes on writing an earlier voyage's file: a resumed game.
    void resume(const QString &fileName, const VoyageLog &log);
    // No file is written until the next game begins.
    void stop();
    // The game being written is dropped, file and all, if the player gave
    // it no command yet (the voyage begun at start-up, before a resume).
    void discardIfIdle();

    // The file of the game being written and its log so far; empty when none.
    const QString &currentFile() const { return current_; }
    const VoyageLog &currentLog() const { return log_; }
    QString lastError() const { return error_; }

    std::function<QStringList()> keep;  // the file names the hall of fame refers to
    std::function<void()> onBegan;      // a new game's file was started

    // The kept voyages, the newest first.
    static std::vector<VoyageSummary> list(const QString &folder);
    // Removes all but the newest kKeptVoyages and those named.
    static void prune(const QString &folder, const QStringList &keep);

private:
    QString folder_;
    QString current_;
    VoyageLog log_;
    QByteArray unwritten_;
    QString error_;
};
