#pragma once
// Helpers for the hall of fame's tests, their helper program and the
// benchmark: voyages to record, the file as it lies on disk, and
// permissions that hold even for root.
#include "storage/record_store.h"

#include <QDir>
#include <QFile>
#include <linux/capability.h>
#include <ostream>
#include <sys/syscall.h>
#include <unistd.h>

// Readable failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(RecordNotice::Kind kind, std::ostream *os)
{
    const char *names[] = {"MovedAside", "NewerVersion", "Skipped", "NotSaved", "SavedAgain", "TooLarge"};
    *os << names[static_cast<int>(kind)];
}

// A won voyage with that average and time; the rest plausible.
inline VoyageEnd win(double average, int ticks = 600)
{
    VoyageEnd end;
    end.outcome = Outcome::Won;
    end.average = average;
    end.reputation = average * ticks;
    end.ticksSailed = ticks;
    end.money = 1250;
    end.portsDocked = 4;
    end.hull = 87.5;
    end.fuel = 140.25;
    end.sentence = "You are winner!";
    return end;
}

inline VoyageEnd loss(Outcome outcome)
{
    VoyageEnd end = win(40);
    end.outcome = outcome;
    end.sentence = "You lost this game!";
    return end;
}

inline QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 5, 17), QTime(14, 0), Qt::UTC).addSecs(60 * minute);
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The hall as the file at path holds it (empty when it is not a records file).
inline HallOfFame hallOnDisk(const QString &path)
{
    return parseRecords(bytesOf(path)).hall;
}

inline int entryCount(const HallOfFame &hall)
{
    int n = 0;
    for (const auto &[key, sea] : hall.seas())
        n += int(sea.best.size());
    return n;
}

// The names in the folder, hidden ones included.
inline QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Root reads and writes past file permissions; while this lives, the calling
// thread (where the store does its work) has them hold. active() is false
// where the capabilities cannot be dropped.
class PermissionsHold {
public:
    PermissionsHold()
    {
        if (::geteuid() != 0)
            return;
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, dropped) == 0;
        active_ = dropped_;
    }
    ~PermissionsHold()
    {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsHold(const PermissionsHold &) = delete;
    PermissionsHold &operator=(const PermissionsHold &) = delete;

    bool active() const { return active_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
    bool active_ = ::geteuid() != 0;
};
