// The settings file is looked at before QSettings reads it whole: one too
// big to read, or one that is not a file, is moved aside with a sentence,
// and the game starts with its defaults.
#include "base/isolated.h"
#include "storage/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(SettingsFile, IsWhereQSettingsKeepsTheUsersSettings)
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "sorvane", "sorvane");
    EXPECT_EQ(userSettingsPath("sorvane"), settings.fileName());
}

TEST(SettingsFile, OnlyAHugeFileOrOneThatIsNoFileIsMovedAside)
{
    QTemporaryDir dir;
    const QString small = dir.filePath("small.conf"), huge = dir.filePath("huge.conf"),
                  fifo = dir.filePath("fifo.conf");
    for (const auto &[path, size] : {std::pair{small, kMaxSettingsBytes}, std::pair{huge, kMaxSettingsBytes + 1}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, '\n'));
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    EXPECT_TRUE(setAsideUnreadableSettings(small).sentence.isEmpty());
    EXPECT_TRUE(setAsideUnreadableSettings(dir.filePath("missing.conf")).sentence.isEmpty());
    EXPECT_TRUE(QFile::exists(small));
    for (const QString &path : {huge, fifo}) {
        const SettingsCheck check = setAsideUnreadableSettings(path);
        EXPECT_TRUE(check.readable);
        EXPECT_TRUE(check.sentence.startsWith("The settings file " + isolated(path) + " cannot be read"))
            << check.sentence.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(QDir(dir.path()).entryList({"huge.conf.broken-*"}, QDir::Files).size(), 1);
}

}  // namespace
