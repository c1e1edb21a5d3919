// Feeds arbitrary bytes to the settings file as the game reads it: looked
// at first (setAsideUnreadableSettings), then opened (openSettings), each of the
// game's settings taken as the window takes it (text, switch, number,
// bytes). Its contract: a file under the cap is left as it is; one over it
// is moved aside, whole, and said so; and when the game keeps a setting in
// a file QSettings read without a fault (QSettings rewrites the file whole),
// every other setting of the game reads as it did.
#include "fuzz_application.h"
#include "storage/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_folder;  // removed at exit
int g_run = 0;
// An input that starts with this byte is a file grown past the cap: the
// rest of it reads as zeros (a sparse file costs no disk).
constexpr char kGrown = '\x01';
// The settings the window reads and keeps.
const char *const kGameKeys[] = {"view/zoom", "view/fullScreen", "view/geometry", "voyage/resumable", "player/name",
                                 "sound/on",  "hints/on",        "hints/won",     "sea/clear"};
// The one the run keeps, as the window keeps any of them.
constexpr char kKeptKey[] = "hints/won";

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    std::abort();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        broken("a file it wrote cannot be read");
    return file.readAll();
}

// Each of the game's settings as the window takes it; the one kept is left out.
QStringList gameSettings(const QSettings &settings)
{
    QStringList values;
    for (const char *key : kGameKeys) {
        if (QLatin1String(key) == QLatin1String(kKeptKey))
            continue;
        const QVariant value = settings.value(QLatin1String(key));
        values << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(QLatin1String(key), value.isValid() ? "set" : "unset", value.toString())
                      .arg(value.toBool())
                      .arg(value.toInt())
                      .arg(QString::fromLatin1(value.toByteArray().toBase64()));
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication("settings_fuzz");
    // In memory where the system has it: each rewrite syncs its file to the
    // disk, which on a disk costs more than all the rest of a run.
    const QString shared = QStringLiteral("/dev/shm");
    g_folder = QFileInfo(shared).isWritable()
                   ? std::make_unique<QTemporaryDir>(QDir(shared).filePath(QStringLiteral("settings_fuzz-XXXXXX")))
                   : std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // A name of its own each run: QSettings keeps what it read of a path.
    const QString path = g_folder->filePath(QStringLiteral("%1.conf").arg(++g_run));
    const bool grown = bytes.startsWith(kGrown);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            (grown && !file.resize(kMaxSettingsBytes + 1)))
            broken("the input cannot be put in a file");
    }
    const SettingsCheck check = setAsideUnreadableSettings(path);
    if (grown) {
        const QStringList aside =
            QDir(g_folder->path()).entryList({QFileInfo(path).fileName() + ".broken-*"}, QDir::Files);
        if (!check.readable || check.sentence.isEmpty() || QFileInfo::exists(path) || aside.size() != 1 ||
            QFileInfo(g_folder->filePath(aside[0])).size() != kMaxSettingsBytes + 1)
            broken("a file over the cap is not moved aside whole, and said so");
        QFile::remove(g_folder->filePath(aside[0]));
        return 0;
    }
    if (!check.readable || !check.sentence.isEmpty() || contents(path) != bytes)
        broken("a file under the cap is not left as it is");
    QStringList before;
    bool sound = false;
    {
        const std::unique_ptr<QSettings> settings = openSettings(path);
        before = gameSettings(*settings);
        sound = settings->status() == QSettings::NoError;
        // A file QSettings finds fault with is never written over.
        if (sound) {
            settings->setValue(kKeptKey, true);
            settings->sync();
        }
    }
    if (sound) {
        const std::unique_ptr<QSettings> again = openSettings(path);
        if (again->status() != QSettings::NoError || !again->value(kKeptKey).toBool())
            broken("a setting kept is not read again");
        const QStringList after = gameSettings(*again);
        if (after != before) {
            for (int i = 0; i < before.size(); ++i)
                if (before[i] != after[i])
                    std::fprintf(stderr, "settings_fuzz: %s, then %s\n", qPrintable(before[i]), qPrintable(after[i]));
            broken("keeping a setting changes another");
        }
    }
    QFile::remove(path);
    return 0;
}
