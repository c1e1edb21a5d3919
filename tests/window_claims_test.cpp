// Claims in the window: Resume Voyage says why a voyage cannot be claimed
// (a full or read-only folder, in the system's words) and says "another
// window" only for a running copy's lock; answering No to a draft left
// behind leaves no lock.
#include "editor/draft_file.h"
#include "editor/sea_draft.h"
#include "editor/sea_editor.h"
#include "lock_kit.h"
#include "storage/voyage_claim.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>

namespace {

QStringList locksIn(const QString &folder)
{
    return QDir(folder).entryList({"*.lock"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// A small tmpfs over a folder, holding the files it held; gone with the
// object. Mounting needs root (CAP_SYS_ADMIN): error() says why it failed.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : folder_(folder)
    {
        QMap<QString, QByteArray> kept;
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            QFile file(QDir(folder).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                kept[name] = file.readAll();
        }
        if (::mount("sorvane-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            QFile file(QDir(folder).filePath(it.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                error_ = file.errorString();
        }
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool isMounted() const { return mounted_ && error_.isEmpty(); }
    QString error() const { return error_; }
    // Fills it to the last byte.
    void fill()
    {
        QFile filler(QDir(folder_).filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }
    void makeReadOnly()
    {
        ASSERT_EQ(::mount("sorvane-test", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                          "size=64k"),
                  0)
            << std::strerror(errno);
    }

private:
    QString folder_, error_;
    bool mounted_ = false;
};

// A voyage left under way in the data folder, to resume at the next start.
void leaveAVoyage(const QTemporaryDir &data)
{
    MainWindow w(testWindow(data));
    showAndWait(w);
    part<QTimer>(w, "gameTimer")->stop();
    w.setSail();
    for (int t = 0; t < 20; ++t)
        w.onGameTick();
    w.close();
}

TEST(WindowClaims, ResumeSaysWhyTheVoyageCannotBeClaimed)
{
    const struct {
        const char *name;
        bool mounts;
        std::function<void(SmallDisk &)> disk;
        QString sentence;
    } cases[] = {
        {"full", true, [](SmallDisk &d) { d.fill(); }, "The voyage cannot be written: No space left on device."},
        {"read-only", true, [](SmallDisk &d) { d.makeReadOnly(); },
         "The voyage cannot be written: Read-only file system."},
        {"a running copy's", false, {}, "This voyage is being sailed in another window."},
    };
    QStringList skipped;
    for (const auto &c : cases) {
        QTemporaryDir data;
        leaveAVoyage(data);
        const QString voyages = data.filePath("voyages");
        std::unique_ptr<SmallDisk> disk;
        std::unique_ptr<QLockFile> live;
        if (c.mounts) {
            disk = std::make_unique<SmallDisk>(voyages);
            if (!disk->isMounted()) {
                skipped << QString("%1 (%2)").arg(c.name, disk->error());
                continue;
            }
            c.disk(*disk);
        } else {
            const QStringList files = QDir(voyages).entryList({"*.voyage"}, QDir::Files);
            ASSERT_EQ(files.size(), 1);
            live = std::make_unique<QLockFile>(VoyageClaim::lockPath(QDir(voyages).filePath(files[0])));
            ASSERT_TRUE(live->tryLock(0));
        }
        MainWindow w(testWindow(data));
        showAndWait(w);
        ASSERT_TRUE(part<QAction>(w, "resumeAction")->isEnabled()) << c.name;
        DialogAnswerer answerer;
        part<QAction>(w, "resumeAction")->trigger();
        EXPECT_EQ(answerer.seen, QStringList{c.sentence}) << c.name;
        EXPECT_TRUE(isHeldBy(w, "player")) << c.name;
        EXPECT_TRUE(part<QAction>(w, "resumeAction")->isEnabled()) << c.name << ": still there to resume";
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "a small tmpfs could not be mounted for: " << skipped.join(", ").toStdString()
                     << "; run as root to try a full and a read-only voyages folder";
}

TEST(WindowClaims, ADraftDeclinedLeavesNoLockEvenOneAKilledCopyLeft)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    {
        // A killed copy's editor: its draft, and its lock naming a process now gone.
        DraftFile left(data.path());
        SeaDescription sea = SeaDraft::newSea();
        sea.name = "Half made";
        left.write(sea);
        leaveDeadLock(left.path() + ".lock");
    }
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::No};
    w.makeSea();
    EXPECT_EQ(answerer.seen, QStringList{"Restore the sea you were making?"});
    ASSERT_NE(w.seaEditor(), nullptr);
    EXPECT_EQ(QDir(data.path()).entryList({"editor-draft*"}, QDir::Files | QDir::Hidden), QStringList{});
    // A change to keep claims a draft again; leaving without it lets go.
    w.seaEditor()->draft().placeIsland({200, 200});
    w.seaEditor()->writeDraft();
    EXPECT_EQ(locksIn(data.path()), QStringList{"editor-draft.sorvane.lock"});
    answerer.answers = {QMessageBox::Discard};
    w.seaEditor()->close();
    EXPECT_EQ(locksIn(data.path()), QStringList{});
}

}  // namespace
