#pragma once
// The settings file is read by QSettings, whole and at once, before the
// window shows: a huge one would hold the game for minutes. It is looked
// at first, and one over kMaxSettingsBytes (or one that is not a regular
// file) is moved aside, so the game starts with its defaults.
#include <QString>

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
