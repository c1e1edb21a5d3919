// The voyages folder as a whole: the list Watch Voyage shows, and the
// clean-up that keeps it small.
#include "base/regular_file.h"
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

namespace {

// The version of a cached summary's layout.
constexpr qint32 kSummaryLayout = 1;

QStringList byAge(const QDir &dir, QDir::Filters filters)
{
    // Names begin with the UTC time they were made: by name is by age.
    QStringList names = dir.entryList({QStringLiteral("*") + kVoyageSuffix}, filters, QDir::Name);
    std::reverse(names.begin(), names.end());
    return names;
}

QStringList voyageFiles(const QDir &dir)
{
    return byAge(dir, QDir::Files);
}

QByteArray encode(const VoyageSummary &v)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kSummaryLayout << v.seaName << v.began << qint32(v.ticks) << qint32(v.outcome ? int(*v.outcome) : -1)
        << v.unproved << v.error;
    return bytes;
}

std::optional<VoyageSummary> decode(const QByteArray &bytes)
{
    QDataStream in(bytes);
    qint32 layout = 0, ticks = 0, outcome = -1;
    VoyageSummary v;
    in >> layout >> v.seaName >> v.began >> ticks >> outcome >> v.unproved >> v.error;
    const bool known = std::any_of(kOutcomes.begin(), kOutcomes.end(),
                                   [&](const OutcomeFacts &f) { return int(f.outcome) == outcome; });
    if (in.status() != QDataStream::Ok || !in.atEnd() || layout != kSummaryLayout || ticks < 0 ||
        (outcome != -1 && !known))
        return std::nullopt;
    v.ticks = ticks;
    if (outcome != -1)
        v.outcome = static_cast<Outcome>(outcome);
    return v;
}

VoyageSummary summaryOf(const VoyageLog &log, const std::shared_ptr<const ImageList> &pictures)
{
    VoyageSummary v;
    v.seaName = log.sea.name;
    v.began = log.began;
    const VoyageProof proof = proveVoyage(log, pictures);
    v.ticks = proof.ticks;
    v.outcome = proof.outcome;
    v.unproved = proof.why;
    return v;
}

}  // namespace

QStringList VoyageWriter::listNames(const QString &folder)
{
    VoyageClaim::removeStaleClaims(folder);  // the locks of copies that ended, met as the voyages are listed
    return byAge(QDir(folder), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

VoyageSummary VoyageWriter::summarize(const QString &folder, const QString &name,
                                      const std::shared_ptr<const ImageList> &pictures, const ListCache *cache)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    const SteadyFileBytes read = readSteadyFile(path, kMaxVoyageBytes);
    VoyageSummary v;
    if (read.refusal != RegularFile::Refusal::None) {
        // Told in the reader's own sentence; a file that reads by now is summed up as it is.
        try {
            v = summaryOf(readVoyageFile(path), pictures);
        } catch (const VoyageFileError &e) {
            v.error = QString::fromStdString(e.what());
        }
        v.fileName = name;
        return v;
    }
    const QByteArray key = ListCache::keyOf("voyage", QDir(folder).filePath(name), read.bytes, read.times);
    if (cache)
        if (const std::optional<QByteArray> kept = cache->find(key))
            if (std::optional<VoyageSummary> known = decode(*kept)) {
                known->fileName = name;
                return *known;
            }
    try {
        v = summaryOf(parseVoyage(read.bytes), pictures);
    } catch (const VoyageFileError &e) {
        v.error = QString::fromStdString(e.what());
    }
    if (cache)
        cache->store(key, encode(v));
    v.fileName = name;
    return v;
}

std::vector<VoyageSummary> VoyageWriter::list(const QString &folder)
{
    return list(folder, ImageList::loadGamePictures());
}

std::vector<VoyageSummary> VoyageWriter::list(const QString &folder, const std::shared_ptr<const ImageList> &pictures)
{
    std::vector<VoyageSummary> voyages;
    for (const QString &name : listNames(folder))
        voyages.push_back(summarize(folder, name, pictures));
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
