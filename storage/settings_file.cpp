/*
 * Looks at the settings file before QSettings does, and opens the settings. The caller runs the
 * check first and opens the path only if the result says readable, because openSettings parses the
 * whole file at once and makes no check of size or kind itself.
 */
#include "storage/settings_file.h"

#include "base/isolated.h"
#include "base/regular_file.h"
#include "storage/records_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// Gives the free functions below a tr with a translation context of its own.
struct SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

}  // namespace

QString userSettingsPath(const QString &name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(name + QLatin1Char('/') + name + QStringLiteral(".conf"));
}

SettingsCheck setAsideUnreadableSettings(const QString &path)
{
    const RegularFile opened = openRegularFile(QFile::encodeName(path), kMaxSettingsBytes);
    // Only the refusal is of use here; the descriptor is ours to close, or each check would leak
    // one.
    if (opened.fd >= 0)
        ::close(opened.fd);
    // A file that is missing, not permitted or failed to open also returns here as readable and
    // stays where it is: moving it aside is only for what is too big or not a regular file.
    if (opened.refusal != RegularFile::Refusal::TooBig && opened.refusal != RegularFile::Refusal::NotRegular)
        return {};
    const QString reason =
        opened.refusal == RegularFile::Refusal::TooBig
            ? QStringLiteral("it is larger than the %1 MiB settings may be").arg(kMaxSettingsBytes >> 20)
            : opened.reason;
    QString why;
    const QString aside = moveAside(path, why);
    // The file still lies at path, so readable is false and the caller must go without it.
    if (aside.isEmpty())
        return {false, SettingsFile::tr("The settings file %1 cannot be read (%2) nor moved aside (%3): the game "
                                        "starts with its defaults and does not keep your settings.")
                           .arg(isolated(path), reason, why)};
    // Readable again, as nothing lies at path now. Passing the texts to one arg call fills them in
    // together, so a "%2" within a path is not taken for a place to fill.
    return {true, SettingsFile::tr("The settings file %1 cannot be read (%2); it was moved aside to %3, and the "
                                   "game starts with its defaults.")
                      .arg(isolated(path), reason, isolated(aside))};
}

std::unique_ptr<QSettings> openSettings(const QString &path)
{
    // The desktop's own place names no organisation, which QSettings would otherwise make up.
    const QString name = QCoreApplication::applicationName();
    auto settings = path.isEmpty()
                        ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, name, name)
                        : std::make_unique<QSettings>(path, QSettings::IniFormat);
    (void)settings->allKeys();  // parses every section: each key reads as a rewrite keeps it
    return settings;
}
