#pragma once
// Opening a file that comes from outside for reading: only a regular file of
// at most a given size is opened. A FIFO, a device, a socket or a folder
// would block the game or never end, and a huge file would only exhaust
// memory; neither is ever opened in a way that waits.
#include <QByteArray>
#include <QString>

struct RegularFile {
    enum class Refusal {
        None,          // fd is open
        Missing,       // nothing of that name
        NotPermitted,  // there, but reading it is not permitted
        NotRegular,    // a folder, FIFO, device, socket or a loop of links
        TooBig,        // larger than the limit
        Failed,        // the system failed or the file changed while it was opened: worth another try
    };

    int fd = -1;  // open for reading (blocking, close-on-exec); the caller owns it
    Refusal refusal = Refusal::None;
    QString reason;  // why it is not open, in the system's words or ours (untranslated)
};

// The file of that name as the system spells it, opened when it is a regular
// file of at most maxBytes.
RegularFile openRegularFile(const QByteArray &nativePath, qint64 maxBytes);

// The whole of such a file; refusal None when bytes holds it. A file that
// grew past maxBytes since it was opened is TooBig; a failed read is Failed.
struct RegularFileBytes {
    QByteArray bytes;
    RegularFile::Refusal refusal = RegularFile::Refusal::None;
    QString reason;
};
RegularFileBytes readRegularFile(const QByteArray &nativePath, qint64 maxBytes);

// A file's size and modification time when it was read: with its content's
// hash, what tells a file kept from one it has become.
struct FileTimes {
    qint64 size = -1;
    qint64 modifiedNs = -1;  // since the epoch
    bool operator==(const FileTimes &) const = default;
};

// readRegularFile, with the file looked at before and after: a file that
// changed while it was read (another size or time) is read again, and
// after a few tries refused as Failed, "it changed while it was read".
struct SteadyFileBytes : RegularFileBytes {
    FileTimes times;  // as it was read, when refusal is None
};
SteadyFileBytes readSteadyFile(const QByteArray &nativePath, qint64 maxBytes);
