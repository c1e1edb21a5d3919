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

// A section spelt with a backslash beside one of the same name hid the
// other's keys until the file was rewritten: the zoom came back only after
// the game had kept some other setting.
TEST(SettingsFile, ASettingReadsTheSameBeforeAndAfterTheGameKeepsAnother)
{
    const char *const files[] = {
        "[view\\]\n[view]\nzoom=3\n",                  // the twin first
        "[view]\nzoom=3\n[view\\]\n",                  // the twin after
        "[view\\\\]\n[view]\nzoom=3\n",                // two backslashes
        "[hints]\n[view\\]\nwon=1\n[view]\nzoom=3\n",  // the twin holding a key
        "[view%5C]\n[view]\nzoom=3\n",                 // a percent-escaped backslash
    };
    QTemporaryDir dir;
    int n = 0;
    for (const char *text : files) {
        SCOPED_TRACE(text);
        const QString path = dir.filePath(QStringLiteral("%1.conf").arg(++n));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        {
            const std::unique_ptr<QSettings> settings = openSettings(path);
            EXPECT_EQ(settings->value("view/zoom").toString(), "3");
            settings->setValue("sound/on", false);
        }
        EXPECT_EQ(openSettings(path)->value("view/zoom").toString(), "3");
    }
}

}  // namespace
