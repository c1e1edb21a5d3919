#pragma once
// The editor's draft: the sea being made, kept every so often while it
// holds unsaved changes, in <data folder>/editor-draft.sorvane (beside the
// seas folder, never in it, so the chooser never lists it). It is removed
// when the editor saves, discards or closes; one found when the editor
// opens is what a crash or a kill left.
#include "charts/sea_description.h"

#include <optional>

class DraftFile {
public:
    explicit DraftFile(const QString &dataFolder);
    QString path() const { return path_; }

    // The sea as a one-map chart, written whole or not at all (QSaveFile);
    // throws Error with the reason.
    void write(const SeaDescription &sea) const;
    // The sea a draft left behind, read under the chart's rules for a file
    // from outside; none when there is no draft or it cannot be read.
    std::optional<SeaDescription> read() const;
    void remove() const;

private:
    QString path_;
};
