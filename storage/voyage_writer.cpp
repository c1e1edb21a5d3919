#include "storage/voyage_writer.h"

#include "storage/voyage_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

QStringList voyageFiles(const QDir &dir)
{
    // Names begin with the UTC time they were made: by name is by age.
    QStringList names = dir.entryList({QStringLiteral("*") + kVoyageSuffix}, QDir::Files, QDir::Name);
    std::reverse(names.begin(), names.end());
    return names;
}

}  // namespace

VoyageWriter::VoyageWriter(const QString &folder) : folder_(folder)
{
}

void VoyageWriter::began(const VoyageLog &header)
{
    flush();  // whatever the last game still had: its end and the answer
    log_ = header;
    log_.began = QDateTime::currentDateTimeUtc();
    current_ = log_.began.toString("yyyyMMdd-HHmmss-zzz") +
               QStringLiteral("-%1").arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0')) +
               kVoyageSuffix;
    unwritten_ = voyageHeaderLine(log_);
    QDir().mkpath(folder_);
    QStringList kept = keep ? keep() : QStringList();
    kept << current_;
    prune(folder_, kept);
    if (onBegan)
        onBegan();
}

void VoyageWriter::recorded(const VoyageEvent &event)
{
    if (current_.isEmpty())
        return;
    log_.events.push_back(event);
    unwritten_ += voyageEventLine(event);
}

bool VoyageWriter::flush()
{
    if (current_.isEmpty() || unwritten_.isEmpty())
        return true;
    QDir().mkpath(folder_);
    QFile file(QDir(folder_).filePath(current_));
    // Whole lines are appended at the end. A write cut short (a full disk) is
    // taken back to the lines before it, and the lines stay here for the
    // next try, so the file never holds half a line or a line twice.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error_ = file.errorString();
        return false;
    }
    const qint64 before = file.size();
    if (file.write(unwritten_) != unwritten_.size() || !file.flush()) {
        error_ = file.errorString();
        file.resize(before);
        return false;
    }
    unwritten_.clear();
    error_.clear();
    return true;
}

void VoyageWriter::resume(const QString &fileName, const VoyageLog &log)
{
    flush();
    current_ = fileName;
    log_ = log;
    unwritten_.clear();
}

void VoyageWriter::stop()
{
    flush();
    current_.clear();
    unwritten_.clear();
}

void VoyageWriter::discardIfIdle()
{
    if (current_.isEmpty())
        return;
    for (const VoyageEvent &e : log_.events)
        if (e.kind != VoyageEvent::Kind::Check)
            return;
    QFile::remove(QDir(folder_).filePath(current_));
    current_.clear();
    unwritten_.clear();
}

std::vector<VoyageSummary> VoyageWriter::list(const QString &folder)
{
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
                v.outcome = outcomeName(static_cast<Outcome>(end->value));
        } catch (const VoyageFileError &e) {
            v.error = QString::fromStdString(e.what());
        }
        voyages.push_back(v);
    }
    return voyages;
}

void VoyageWriter::prune(const QString &folder, const QStringList &keep)
{
    QDir dir(folder);
    const QStringList names = voyageFiles(dir);
    for (int i = kKeptVoyages; i < names.size(); ++i)
        if (!keep.contains(names[i]))
            dir.remove(names[i]);
}
