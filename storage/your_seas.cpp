#include "storage/your_seas.h"

#include "base/isolated.h"
#include "base/regular_file.h"
#include "charts/chart.h"
#include "charts/chart_error.h"
#include "charts/chart_file.h"
#include "charts/sea_thumbnail.h"
#include "storage/records_file.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace {

// Tries of "Name 2", "Name 3"… before a new sea's file gives up on a name.
constexpr int kFreeNames = 1000;
// The longest file name made from a sea's name, before its number and suffix.
constexpr int kMaxStemLength = 64;

[[noreturn]] void fail(const QString &sentence)
{
    throw Error(sentence.toStdString());
}

// Whether the bytes begin as an XML document does: '<' after any white
// space and a UTF-8 byte order mark. A UTF-16 mark is left to the parser.
bool beginsAsMarkup(const QByteArray &bytes)
{
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    else if (rest.startsWith("\xFF\xFE") || rest.startsWith("\xFE\xFF"))
        return true;
    rest = rest.trimmed();
    return rest.startsWith('<');
}

bool lies(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A file name from a sea's name: letters, digits, blanks, '-' and '_' kept,
// anything else (a '/', a dot that could hide it) made a '-'.
QString stemOf(const QString &seaName)
{
    QString stem;
    for (const QChar c : seaName.trimmed().left(kMaxStemLength))
        stem += c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' ? c : QChar('-');
    stem = stem.trimmed();
    return stem.isEmpty() ? QStringLiteral("sea") : stem;
}

// The sea a chart's bytes hold, read as a .sorvane file is read.
YourSea seaOf(Chart &chart, const QString &path)
{
    if (chart.mapCount() != 1)
        throw ChartError(
            YourSeas::tr("%1 is not a sea: a sea file holds one map, this one %n.", nullptr, chart.mapCount())
                .arg(isolated(path))
                .toStdString());
    return {path, describeMap(chart, 0), chart.mapDifficulty(0), chart.mapMedalTimes(0), {}};
}

bool sameSea(const YourSea &read, const SeaDescription &sea, std::optional<int> marks, const MedalTimes &medals)
{
    // Marks out of 1..5 and times no proof gives are not written (chartOf), so none come back.
    const int kept = marks && *marks >= 1 && *marks <= 5 ? *marks : 0;
    return read.sea == sea && read.marks.value_or(0) == kept && read.medals == keptMedalTimes(medals);
}

}  // namespace

YourSeas::YourSeas(const QString &dataFolder) : folder_(QDir(dataFolder).filePath(kSeasFolderName)) {}

QString YourSeas::folder() const
{
    return folder_;
}

QStringList YourSeas::paths() const
{
    // Everything named like a sea, a folder or a FIFO too, so that the list
    // names it; read() opens none of those.
    const QDir dir(folder_);
    QStringList names = dir.entryList({QStringLiteral("*") + kSeaSuffix},
                                      QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // By the name without its suffix, as a player reads it: "Bay" before "Bay 2", "bay" beside "Bay".
    const auto stem = [](const QString &name) { return QStringView(name).chopped(qsizetype(sizeof kSeaSuffix) - 1); };
    std::stable_sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        return stem(a).compare(stem(b), Qt::CaseInsensitive) < 0;
    });
    QStringList paths;
    for (const QString &name : names)
        paths << dir.filePath(name);
    return paths;
}

std::vector<YourSea> YourSeas::list() const
{
    std::vector<YourSea> seas;
    for (const QString &path : paths()) {
        try {
            seas.push_back(read(path));
        } catch (const Error &e) {
            seas.push_back({path, {}, {}, {}, QString::fromStdString(e.what())});
        }
    }
    return seas;
}

YourSea YourSeas::read(const QString &path)
{
    Chart chart;
    const RegularFileBytes file = readRegularFile(QFile::encodeName(path), kMaxChartBytes);
    if (file.refusal != RegularFile::Refusal::None) {
        chart.loadFile(path);  // refused again, in the chart reader's words
        return seaOf(chart, path);
    }
    // A sea's file is a chart: a file that does not begin as markup (notes,
    // a picture) is told in the game's words, not the XML parser's.
    if (!beginsAsMarkup(file.bytes))
        fail(tr("the file holds no sea chart"));
    chart.load(file.bytes);
    return seaOf(chart, path);
}

void YourSeas::writeTo(const QString &path, const SeaDescription &sea, std::optional<int> marks,
                       const MedalTimes &medals)
{
    const QByteArray bytes = chartOf(sea, marks, medals);
    // Read as the file will be before anything is written: a sea that would
    // not come back (a name no chart can hold) never replaces a good file.
    try {
        Chart chart;
        chart.load(bytes);
        if (!sameSea(seaOf(chart, path), sea, marks, medals))
            fail(tr("The sea would not read back as it is."));
    } catch (const ChartError &e) {
        fail(tr("The sea cannot be written as a chart (%1).").arg(QString::fromStdString(e.what())));
    }
    const bool wasThere = lies(path);
    QString why;
    if (!writeRecordsFile(path, bytes, {}, why))
        fail(tr("The sea could not be saved to %1 (%2).").arg(isolated(path), why));
    try {
        if (sameSea(read(path), sea, marks, medals))
            return;
        why = tr("it reads back as another sea");
    } catch (const Error &e) {
        why = QString::fromStdString(e.what());
    }
    // A new file that did not come back whole is not left to be taken for one.
    if (!wasThere)
        QFile::remove(path);
    fail(tr("The sea was written to %1 but does not read back (%2).").arg(isolated(path), why));
}

QString YourSeas::save(const SeaDescription &sea, std::optional<int> marks, const QString &path,
                       const MedalTimes &medals) const
{
    makeFolder();
    if (!path.isEmpty()) {
        writeTo(path, sea, marks, medals);
        return path;
    }
    const QString target = freePath(sea.name);
    try {
        writeTo(target, sea, marks, medals);
    } catch (const Error &) {
        QFile::remove(target);  // the name freePath held for it
        throw;
    }
    return target;
}

QString YourSeas::add(const QString &path) const
{
    const YourSea sea = read(path);
    return save(sea.sea, sea.marks, {}, sea.medals);
}

QString YourSeas::freePath(const QString &seaName) const
{
    const QDir dir(folder_);
    const QString stem = stemOf(seaName);
    for (int i = 1; i <= kFreeNames; ++i) {
        const QString name = (i == 1 ? stem : QStringLiteral("%1 %2").arg(stem).arg(i)) + kSeaSuffix;
        // The name is taken by creating the file, which fails where anything
        // lies: another copy of the game saving a sea of the same name at the
        // same moment gets the next name instead of replacing this one.
        QFile file(dir.filePath(name));
        if (!lies(file.fileName()) && file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
    }
    fail(tr("There is no free name for the sea in %1.").arg(isolated(folder_)));
}

void YourSeas::makeFolder() const
{
    if (QFileInfo(folder_).isDir())
        return;
    // A file (or anything else) in the folder's place is left alone.
    if (!lies(folder_) && QDir().mkpath(folder_))
        return;
    if (QFileInfo(folder_).isDir())
        return;  // another copy made it meanwhile
    if (lies(folder_))
        fail(tr("The folder for your seas, %1, cannot be made: something else lies there.").arg(isolated(folder_)));
    fail(tr("The folder for your seas, %1, cannot be made.").arg(isolated(folder_)));
}

namespace {

// The version of a cached summary's layout: 2 holds the medal times.
constexpr qint32 kSummaryLayout = 2;

QByteArray encode(const YourSeaSummary &sea)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kSummaryLayout << sea.name << qint32(sea.marks.value_or(0)) << qint32(sea.medals.silverTicks)
        << qint32(sea.medals.goldTicks) << sea.seaKey << sea.picture << sea.error;
    return bytes;
}

std::optional<YourSeaSummary> decode(const QByteArray &bytes, QSize pictureSize)
{
    QDataStream in(bytes);
    qint32 layout = 0, marks = 0, silver = 0, gold = 0;
    YourSeaSummary sea;
    in >> layout >> sea.name >> marks >> silver >> gold >> sea.seaKey >> sea.picture >> sea.error;
    sea.medals = {silver, gold};
    if (in.status() != QDataStream::Ok || !in.atEnd() || layout != kSummaryLayout || marks < 0 || marks > 5 ||
        keptMedalTimes(sea.medals) != sea.medals || (sea.error.isEmpty() && sea.picture.size() != pictureSize))
        return std::nullopt;
    if (marks > 0)
        sea.marks = marks;
    return sea;
}

YourSeaSummary summaryOf(Chart &chart, const QString &path, const std::shared_ptr<const ImageList> &pictures,
                         QSize pictureSize)
{
    YourSeaSummary summary;
    try {
        const YourSea sea = seaOf(chart, path);
        summary.name = sea.sea.name;
        summary.marks = sea.marks;
        summary.medals = sea.medals;
        summary.seaKey = seaHash(sea.sea);
        Chart own;
        own.load(chartOf(sea.sea));
        summary.picture = seaThumbnail(own, 0, pictures, pictureSize);
    } catch (const Error &e) {
        summary = {};
        summary.error = QString::fromStdString(e.what());
    }
    return summary;
}

}  // namespace

YourSeaSummary YourSeas::summarize(const QString &path, const std::shared_ptr<const ImageList> &pictures,
                                   QSize pictureSize, const ListCache *cache)
{
    const SteadyFileBytes read = readSteadyFile(QFile::encodeName(path), kMaxChartBytes);
    if (read.refusal != RegularFile::Refusal::None) {
        // Told in the reader's own sentence; a file that reads by now is summed up as it is.
        try {
            Chart chart;
            chart.loadFile(path);
            return summaryOf(chart, path, pictures, pictureSize);
        } catch (const Error &e) {
            YourSeaSummary summary;
            summary.error = QString::fromStdString(e.what());
            return summary;
        }
    }
    const QByteArray key = ListCache::keyOf("sea", path,
                                            read.bytes + QByteArray::number(pictureSize.width()) + 'x' +
                                                QByteArray::number(pictureSize.height()),
                                            read.times);
    if (cache)
        if (const std::optional<QByteArray> kept = cache->find(key))
            if (std::optional<YourSeaSummary> known = decode(*kept, pictureSize))
                return *known;
    YourSeaSummary summary;
    try {
        Chart chart;
        chart.load(read.bytes);
        summary = summaryOf(chart, path, pictures, pictureSize);
    } catch (const Error &e) {
        summary.error = QString::fromStdString(e.what());
    }
    if (cache)
        cache->store(key, encode(summary));
    return summary;
}
