#pragma once
// A voyage file sailed again without a display, as `sorvane-chart
// --verify-replay` does: how it ended (or stopped) and with what hash, or
// the tick where it no longer fits. It answers "ok" only for a proof: the
// logged end reached at its tick with its hash, or, for a voyage without an
// end, every event sailed and the state hash after the last one matched.
// The lists and the replay take a voyage's outcome from the same proof,
// never from the end line a file merely holds.
#include "display/image_list.h"
#include "rules/outcome.h"
#include "rules/voyage_log.h"

#include <QString>
#include <memory>
#include <optional>

class Resail;

struct VoyageCheck {
    bool fits = false;
    QString line;  // "ok: won at tick 1234, hash …", "desync at tick T: expected … got …", "not proved: …",
                   // or why it cannot be read
};

// nativePath: the file's name as the system spells it.
VoyageCheck checkVoyageFile(const QByteArray &nativePath, std::shared_ptr<const ImageList> pictures);
VoyageCheck checkVoyageFile(const QString &path, std::shared_ptr<const ImageList> pictures);

// What sailing a log again proves of it.
struct VoyageProof {
    bool proved = false;
    std::optional<Outcome> outcome;  // the end reached, with its hash; none: it stopped unfinished or is not proved
    int ticks = 0;                   // the ticks sailed
    QString why;                     // when not proved: the sentence for the player (translated)
};
// Throws nothing: a sea that cannot be built is a why too.
VoyageProof proveVoyage(const VoyageLog &log, std::shared_ptr<const ImageList> pictures);
// What a re-sail of the log that has stopped (finished or not) proves of it.
VoyageProof proofAfter(const VoyageLog &log, const Resail &resail);

// For a re-sail that finished: what it leaves unproved as the player reads
// it ("Not proved: its end at tick 500 (line 40) is never reached: …"), or
// empty when the log is proved.
QString unprovedSentence(const VoyageLog &log, const Resail &resail);
