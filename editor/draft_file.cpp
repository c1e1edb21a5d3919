#include "editor/draft_file.h"

#include "base/errors.h"
#include "base/isolated.h"
#include "charts/chart.h"
#include "storage/lock_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

DraftFile::DraftFile(const QString &dataFolder) : folder_(dataFolder), path_(pathOf(1)) {}

DraftFile::~DraftFile() = default;

QString DraftFile::pathOf(int draft) const
{
    const QString name =
        draft == 1 ? QStringLiteral("editor-draft.sorvane") : QStringLiteral("editor-draft-%1.sorvane").arg(draft);
    return QDir(folder_).filePath(name);
}

QString DraftFile::lockPathOf(int draft) const
{
    return pathOf(draft) + QStringLiteral(".lock");
}

bool DraftFile::tryToClaim(int draft)
{
    if (!QDir().mkpath(folder_))
        return false;
    // A lock whose copy has ended (a crash, a kill) is stale and taken over.
    auto lock = std::make_unique<QLockFile>(lockPathOf(draft));
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    path_ = pathOf(draft);
    return true;
}

bool DraftFile::claim(Which which)
{
    if (lock_)
        return true;
    // Every draft's lock a copy that ended left is cleared on the way, so none
    // outlives its copy, whichever draft is taken.
    if (QFileInfo::exists(folder_))
        for (int draft = 1; draft <= kMostDrafts; ++draft)
            removeStaleLock(lockPathOf(draft));
    for (int draft = 1; draft <= kMostDrafts; ++draft)
        if (QFileInfo::exists(pathOf(draft)) == (which == Which::Left) && tryToClaim(draft))
            return true;
    return false;
}

void DraftFile::release()
{
    lock_.reset();
    path_ = pathOf(1);
}

void DraftFile::write(const SeaDescription &sea) const
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        throw Error(QCoreApplication::translate("DraftFile", "The folder of %1 cannot be made.")
                        .arg(isolated(QDir::toNativeSeparators(path_)))
                        .toStdString());
    const QByteArray bytes = chartOf(sea);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(file.errorString().toStdString());
    // The flush is checked before the commit: a commit does not notice a
    // flush that failed (a full disk) and would put a cut-off file in place.
    const bool whole = file.write(bytes) == bytes.size() && file.flush();
    if (!whole || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw Error(why.toStdString());
    }
}

std::optional<SeaDescription> DraftFile::read() const
{
    if (!QFileInfo::exists(path_))
        return std::nullopt;
    try {
        Chart chart;
        chart.loadFile(path_);  // a regular file under the chart's size cap, well-formed
        return describeOnlyMap(chart);
    } catch (const std::exception &) {
        return std::nullopt;  // a draft that cannot be read is no sea to offer
    }
}

void DraftFile::remove()
{
    if (!lock_)
        return;
    QFile::remove(path_);
    release();  // no draft, no lock: none is left behind to meet
}
