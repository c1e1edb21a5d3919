#include "storage/voyage_writer.h"

#include "base/isolated.h"
#include "storage/records_file.h"
#include "storage/voyage_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = VoyageEvent::Kind;

struct VoyageWriting {
    Q_DECLARE_TR_FUNCTIONS(VoyageWriting)
};

bool isCommand(Kind kind)
{
    return kind == Kind::Helm || kind == Kind::Lever || kind == Kind::SetSail || kind == Kind::BuyFuel ||
           kind == Kind::Repair;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes all the bytes at the end of the open file, or none: on a failure
// the file is cut back to the size it had, with ftruncate on the open file,
// which frees space and so does not fail for want of it.
bool appendWhole(int fd, const QByteArray &bytes, QString &why)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = systemError();
        return false;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = n < 0 ? systemError() : QStringLiteral("nothing could be written");
            while (::ftruncate(fd, st.st_size) != 0 && errno == EINTR) {
            }
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

VoyageWriter::VoyageWriter(const QString &folder, const QString &recordsFile)
    : folder_(folder),
      recordsFile_(recordsFile.isEmpty() ? QFileInfo(folder).dir().filePath(QLatin1String(kRecordsFileName))
                                         : recordsFile)
{
}

VoyageWriter::~VoyageWriter()
{
    letGo();
}

void VoyageWriter::began(const VoyageLog &header)
{
    letGo();  // whatever the last game still had: its end and the answer
    log_ = header;
    log_.began = QDateTime::currentDateTimeUtc();
    log_.ghostKind = std::exchange(raceKind_, {});
    log_.ghostFile = std::exchange(raceFile_, {});
    name_ = log_.began.toString("yyyyMMdd-HHmmss-zzz") +
            QStringLiteral("-%1").arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0')) +
            kVoyageSuffix;
    active_ = true;
}

void VoyageWriter::recorded(const VoyageEvent &event)
{
    if (!active_ || answered_ || (ended_ && event.kind != Kind::Answer))
        return;
    ended_ = ended_ || event.kind == Kind::End;
    answered_ = answered_ || event.kind == Kind::Answer;
    log_.events.push_back(event);
    if (!current_.isEmpty()) {
        unwritten_ += voyageEventLine(event);
    } else if (isCommand(event.kind) && !hasCommand_) {
        hasCommand_ = true;
        create();  // failing, it is tried again at the next flush
    }
}

bool VoyageWriter::flush()
{
    if (!active_)
        return true;
    if (current_.isEmpty())
        return !hasCommand_ || create();
    return unwritten_.isEmpty() || append();
}

bool VoyageWriter::create()
{
    if (!QDir().mkpath(folder_)) {
        error_ = VoyageWriting::tr("the folder %1 cannot be made").arg(isolated(folder_));
        return false;
    }
    const QString path = QDir(folder_).filePath(name_);
    if (!claim_.isHeld() && !claim_.claim(path)) {
        error_ = claim_.whyNot();
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = systemError();
        return false;
    }
    const bool whole = appendWhole(fd, serializeVoyage(log_), error_);
    ::close(fd);
    if (!whole) {
        ::unlink(native.constData());  // ours, and empty: the next try makes it again
        return false;
    }
    current_ = name_;
    unwritten_.clear();
    error_.clear();
    pruneFolder();
    if (onCreated)
        onCreated();
    return true;
}

bool VoyageWriter::append()
{
    const QByteArray native = QFile::encodeName(QDir(folder_).filePath(current_));
    // Never made anew here: a file made without its header is no voyage.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Removed under way: written again whole, from the log in memory.
        notice_ = VoyageWriting::tr("The voyage file %1 was removed; it was written again from its start.")
                      .arg(isolated(current_));
        current_.clear();
        return create();
    }
    if (fd < 0) {
        error_ = systemError();
        return false;
    }
    const bool whole = appendWhole(fd, unwritten_, error_);
    ::close(fd);
    if (!whole)
        return false;
    unwritten_.clear();
    error_.clear();
    return true;
}

bool VoyageWriter::resume(const QString &fileName, const VoyageLog &log)
{
    VoyageClaim claim;
    if (!claim.claim(QDir(folder_).filePath(fileName))) {
        error_ = claim.whyNot();
        return false;
    }
    letGo();
    claim_ = std::move(claim);
    name_ = current_ = fileName;
    log_ = log;
    active_ = true;
    hasCommand_ =
        std::any_of(log.events.begin(), log.events.end(), [](const VoyageEvent &e) { return isCommand(e.kind); });
    ended_ = log.end() != nullptr;
    answered_ = !log.events.empty() && log.events.back().kind == Kind::Answer;
    return true;
}

void VoyageWriter::raceNextGame(const QString &ghostKind, const QString &ghostFile)
{
    raceKind_ = ghostKind;
    raceFile_ = ghostFile;
}

void VoyageWriter::stop()
{
    letGo();
}

void VoyageWriter::letGo()
{
    flush();
    claim_.release();
    active_ = hasCommand_ = ended_ = answered_ = false;
    name_.clear();
    current_.clear();
    unwritten_.clear();
}

void VoyageWriter::pruneFolder()
{
    QStringList kept = keep ? keep() : QStringList();
    // The records as another copy may have written them since this one read them.
    const RecordsFile records = readRecordsFile(recordsFile_);
    if (records.state == RecordsFile::State::Failed || records.state == RecordsFile::State::Unreadable)
        return;  // which voyages they point to is not known: none goes
    kept += records.document.hall.replayNames();
    kept << current_;
    prune(folder_, kept);
}
