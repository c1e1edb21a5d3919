// The voyages folder as a whole: the list Watch Voyage shows, and the
// clean-up that keeps it small.
#include "base/regular_file.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QDir>
#include <QFile>

namespace {

QStringList voyageFiles(const QDir &dir)
{
    // Names begin with the UTC time they were made: by name is by age.
    QStringList names = dir.entryList({QStringLiteral("*") + kVoyageSuffix}, QDir::Files, QDir::Name);
    std::reverse(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<VoyageSummary> VoyageWriter::list(const QString &folder)
{
    VoyageClaim::removeStaleClaims(folder);
    std::vector<VoyageSummary> voyages;
    const QDir dir(folder);
    for (const QString &name : voyageFiles(dir)) {
        VoyageSummary v;
        v.fileName = name;
        try {
            const VoyageLog log = readVoyageFile(dir.filePath(name));
            v.seaName = log.sea.name;
            v.began = log.began;
            v.ticks = log.lastTick();
            if (const VoyageEvent *end = log.end())
                v.outcome = static_cast<Outcome>(end->value);
        } catch (const VoyageFileError &e) {
            v.error = QString::fromStdString(e.what());
        }
        voyages.push_back(v);
    }
    return voyages;
}

bool VoyageWriter::holdsCommand(const QString &path)
{
    const RegularFileBytes read = readRegularFile(QFile::encodeName(path), kMaxVoyageBytes);
    if (read.refusal != RegularFile::Refusal::None)
        return true;
    // The events' names, after the header (whose sea name could hold any word).
    const qsizetype events = read.bytes.indexOf('\n');
    if (events < 0)
        return true;
    const QByteArrayView rest = QByteArrayView(read.bytes).sliced(events);
    for (const char *command : {"\"helm\"", "\"lever\"", "\"go\"", "\"fuel\"", "\"repair\""})
        if (rest.contains(QByteArrayView(command)))
            return true;
    return false;
}

void VoyageWriter::prune(const QString &folder, const QStringList &keep)
{
    VoyageClaim::removeStaleClaims(folder);
    QDir dir(folder);
    int commanded = 0;
    for (const QString &name : voyageFiles(dir)) {
        const QString path = dir.filePath(name);
        if (holdsCommand(path) && ++commanded <= kKeptVoyages)
            continue;
        if (keep.contains(name))
            continue;
        // Claimed while it goes, so no copy takes it up meanwhile; a voyage
        // another copy writes cannot be claimed and stays.
        VoyageClaim claim;
        if (claim.claim(path))
            dir.remove(name);
    }
}
