#pragma once
// The settings file is read by QSettings, whole and at once, before the
// window shows: a huge one would hold the game for minutes. It is looked
// at first, and one over kMaxSettingsBytes (or one that is not a regular
// file) is moved aside, so the game starts with its defaults.
#include <QString>
#include <memory>

class QSettings;

// Far more than the few lines the game keeps.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// Where QSettings(NativeFormat, UserScope, name, name) keeps its file on
// this desktop: ~/.config/NAME/NAME.conf.
QString userSettingsPath(const QString &name);

struct SettingsCheck {
    bool readable = true;  // false: the file is still there and must not be opened
    QString sentence;      // for the player, translated; empty when nothing was done
};

// Call before QSettings opens path: a file that may be read is left alone;
// another is moved aside ("path.broken-<UTC time>").
SettingsCheck setAsideUnreadableSettings(const QString &path);

// The game's settings: the user's own file (userSettingsPath) when path is
// empty, else that INI file; read whole at once. Qt parses a section only
// when one of its keys is first asked for, and in a file with two sections
// of one name, one spelt with a backslash ("[view\]" and "[view]"), that
// lookup misses keys a full read finds: a setting would read as missing,
// then come back once the game kept another and QSettings rewrote the file.
std::unique_ptr<QSettings> openSettings(const QString &path);
