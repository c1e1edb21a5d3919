#pragma once
// The editor's draft: the sea being made, kept every so often while it
// holds unsaved changes, in <data folder>/editor-draft.sorvane (beside the
// seas folder, never in it, so the chooser never lists it). It is removed
// when the editor saves, discards or closes; one found when the editor
// opens is what a crash or a kill left. Each open editor claims a draft of
// its own under a lock once it has a sea to keep, so two copies of the game
// on one data folder keep two drafts (editor-draft-2.sorvane, …) and never
// offer each other's; a lock a copy that ended left is removed when met.
#include "charts/sea_description.h"

#include <memory>
#include <optional>

class QLockFile;

// The drafts two or more copies may keep at once.
constexpr int kMostDrafts = 8;

class DraftFile {
public:
    // The first draft's place, not claimed.
    explicit DraftFile(const QString &dataFolder);
    ~DraftFile();
    QString path() const { return path_; }

    // Claims a draft no running copy holds: an empty one for a sea being
    // made (a draft another copy left is never taken over unasked), or one
    // with a sea left in it, to offer that sea. False when there is none
    // (the draft is then not kept, or there is nothing to offer).
    enum class Which { Empty, Left };
    bool claim(Which which = Which::Empty);
    bool isClaimed() const { return lock_ != nullptr; }
    void release();

    // The sea as a one-map chart, written whole or not at all (QSaveFile);
    // throws Error with the reason.
    void write(const SeaDescription &sea) const;
    // The sea a draft left behind, read under the chart's rules for a file
    // from outside; none when there is no draft or it cannot be read.
    std::optional<SeaDescription> read() const;
    // Only a claimed draft is removed, and its claim with it: the others are
    // other copies' or left to offer.
    void remove();

private:
    QString pathOf(int draft) const;
    QString lockPathOf(int draft) const;
    bool tryToClaim(int draft);

    QString folder_, path_;
    std::unique_ptr<QLockFile> lock_;
};
