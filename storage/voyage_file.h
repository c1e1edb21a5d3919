#pragma once
// A voyage's log as a file: JSON lines, written as the voyage goes. The
// first line is the header (format and rules versions, the game's version,
// when it began, its start and its whole sea), then one line an event:
//   [tick, "helm", 3]   [tick, "lever", 4]   [tick, "go"]   [tick, "fuel"]
//   [tick, "repair"]    [tick, "pause"]      [tick, "resume"]
//   [tick, "check", "<hash>"]   [tick, "stop", "<hash>"]
//   [tick, "end", "won", "<hash>"]   [tick, "again", false]
// Hashes are 16 hexadecimal digits. No tick of a format 2 file holds more
// helm steps than the helm's pace allows (rules/pace.h); format 1 files,
// written before the helm kept it, are read up to a whole turn a tick.
// Reading follows the hostile-file rules:
// a regular file of at most kMaxVoyageBytes, every line and value checked,
// and a sentence for the player when it does not fit.
#include "base/errors.h"
#include "rules/voyage.h"
#include "rules/voyage_log.h"

#include <QByteArray>
#include <QString>

constexpr qint64 kMaxVoyageBytes = 16 * 1024 * 1024;
constexpr char kVoyageSuffix[] = ".voyage";

class VoyageFileError : public Error {
public:
    using Error::Error;
};

// Throws VoyageFileError with the sentence the player is shown.
VoyageLog readVoyageFile(const QString &path);
VoyageLog readVoyageFile(const QByteArray &nativePath);  // the name as the system spells it
VoyageLog parseVoyage(const QByteArray &bytes);

// A state hash as the file writes it: 16 hexadecimal digits.
QString hashHex(std::uint64_t hash);

QByteArray voyageHeaderLine(const VoyageLog &log);
QByteArray voyageEventLine(const VoyageEvent &event);
QByteArray serializeVoyage(const VoyageLog &log);
