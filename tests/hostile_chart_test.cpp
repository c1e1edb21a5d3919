// Charts made to hurt: entity bombs, outside files, deep nesting, huge or
// odd files. Each gives the game's error or a correct load, in bounded
// memory, and nothing outside the chart is read.
#include "charts/chart_error.h"
#include "charts/chart_file.h"
#include "charts/entity_budget.h"
#include "charts/xml_reader.h"
#include "display/surface.h"
#include "sea/frame.h"
#include "testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__; Clang answers through __has_feature instead. Under the
// sanitizer the memory bound in ALargeChartLoadsInBoundedMemory is left out, since its shadow
// memory and padding raise the peak by themselves.
#define SORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has a line of its own because a preprocessor without __has_feature could not
// parse the call, even behind an && with defined.
#define SORVANE_ASAN 1
#endif
#endif

namespace {

// Loads the chart file and builds map 0 as the game does; "" on success.
std::string loadAndBuild(const QString &path, int *built = nullptr)
{
    VoyageFixture f;
    std::string error = errorOf([&] {
        f.voyage.loadChart(path);
        f.voyage.start(0, 1);
    });
    // Filled in after a failure as well: a refused chart gives 0, while the -1 the callers start
    // from would mean it was never set.
    if (built)
        *built = f.objectCount();
    return error;
}

// Runs f in a child process that is stopped after 10 s: its exit code, or
// -1 when it had to be stopped (a read that blocks).
int runInChild(const std::function<int()> &f)
{
    const pid_t child = fork();
    if (child == 0) {
        // The alarm's default action kills the child, which then has not exited by itself and
        // gives -1.
        alarm(10);
        // _exit skips the exit handlers and buffered output that the child copied from its parent.
        // Only the low 8 bits of the code get through, so f must return small numbers.
        _exit(f());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct HostileCharts : ::testing::Test {
    QTemporaryDir dir;
    // Gives the file's path. Writing a name again replaces the old bytes, which the loops below
    // rely on, and the file is closed on return, so its bytes are flushed before a test loads it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

// Follows an opened S element: map 0 with a single island, then the closing tag. A chart that ends
// in it and loads whole builds 1 object.
const QByteArray kMapTail = "<MAPS><M wether='0'><ISLES><I x='1' y='2'/></ISLES></M></MAPS></S>";

TEST_F(HostileCharts, EntityBombsAreRefused)
{
    // Nine levels of ten references each: l9 stands for 'lol' a billion times, 3 billion
    // characters from a short file.
    QByteArray laughs = "<?xml version='1.0'?><!DOCTYPE S [<!ENTITY l0 'lol'>";
    for (int i = 1; i <= 9; ++i)
        laughs += QString("<!ENTITY l%1 '%2'>").arg(i).arg(QString("&l%1;").arg(i - 1).repeated(10)).toUtf8();
    laughs += "]><S a='&l9;'>&l9;" + kMapTail;

    // No nesting here: one entity of 100 KiB referenced 100000 times, about 10 GB, so a bound on
    // depth alone would not stop it.
    QByteArray quadratic = "<!DOCTYPE S [<!ENTITY big '" + QByteArray(100 * 1024, 'a') + "'>]><S>";
    quadratic += QByteArray("&big;").repeated(100000) + kMapTail;

    for (const auto &[name, bytes] : {std::pair{"laughs.xml", laughs}, std::pair{"quadratic.xml", quadratic}}) {
        const std::string error = loadAndBuild(writeFile(name, bytes));
        EXPECT_NE(error.find("\r\nLine: "), std::string::npos) << name << ": " << error;
    }
}

TEST_F(HostileCharts, NothingOutsideTheChartIsRead)
{
    // Were the outside files read, map 0 would gain islands.
    writeFile("isles.txt", "<I x='5' y='5'/><I x='6' y='6'/>");
    writeFile("outside.dtd", "<!ENTITY more '<I x=\"7\" y=\"7\"/>'>");
    const QString url = QUrl::fromLocalFile(dir.filePath("isles.txt")).toString();
    const QString dtd = QUrl::fromLocalFile(dir.filePath("outside.dtd")).toString();
    // Four ways out of the chart: an entity by URL, one by relative path, an outside DTD, and a
    // parameter entity that pulls that DTD in. ISLES is otherwise empty, so any object built came
    // from outside.
    const QByteArray charts[] = {
        "<!DOCTYPE S [<!ENTITY e SYSTEM '" + url.toUtf8() +
            "'>]><S><MAPS><M wether='0'><ISLES>&e;</ISLES></M></MAPS></S>",
        "<!DOCTYPE S [<!ENTITY e SYSTEM 'isles.txt'>]><S><MAPS><M wether='0'><ISLES>&e;</ISLES></M></MAPS></S>",
        "<!DOCTYPE S SYSTEM '" + dtd.toUtf8() + "'><S><MAPS><M wether='0'><ISLES>&more;</ISLES></M></MAPS></S>",
        "<!DOCTYPE S [<!ENTITY % p SYSTEM '" + dtd.toUtf8() +
            "'> %p;]><S><MAPS><M wether='0'><ISLES>&more;</ISLES></M></MAPS></S>",
    };
    for (const QByteArray &chart : charts) {
        // Either refused, or loaded with the outside part left unresolved.
        int built = -1;
        loadAndBuild(writeFile("chart.xml", chart), &built);
        EXPECT_EQ(built, 0) << chart.toStdString();
    }
}

TEST_F(HostileCharts, DeepNestingGivesAnErrorOrALoadWithoutRecursion)
{
    // Deep enough that code calling itself once a level, in parsing, searching or freeing the
    // tree, would be likely to exhaust the stack. The one island after the nest shows that reading
    // went on behind it.
    const int depth = 200000;
    QByteArray deep = "<S>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + kMapTail;
    int built = -1;
    EXPECT_EQ(loadAndBuild(writeFile("deep.xml", deep), &built), "");
    EXPECT_EQ(built, 1);
    // Unclosed, it is refused at the end.
    const std::string error = loadAndBuild(writeFile("open.xml", "<S>" + QByteArray("<a>").repeated(depth)));
    EXPECT_NE(error.find("\r\nLine: 1\r\n\u2068<S><a><a>"), std::string::npos) << error;
}

// A 20 MB chart of rocks, loaded in a child process whose peak memory is read.
TEST_F(HostileCharts, ALargeChartLoadsInBoundedMemory)
{
    QByteArray big = "<S><MAPS><M wether='2'><ISLES><I x='50' y='50'/></ISLES><SHELFS>\n";
    const QByteArray rock = "<R x='123' y='234' range='30' damage='2' type='0'/>\n";
    // At 52 bytes a line this comes to 403298 rocks.
    const int rocks = 20 * 1024 * 1024 / rock.size();
    big.reserve(20 * 1024 * 1024 + 1024);
    for (int i = 0; i < rocks; ++i)
        big += rock;
    big += "</SHELFS></M></MAPS></S>";
    const QString path = writeFile("big.xml", big);
    // Given back before the fork, so that the child does not start with 20 MB of text in its
    // resident figure.
    big.clear();
    big.squeeze();

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        long pages = 0, resident = 0;
        // The second field is the resident size in pages; the sum below turns it into KiB, the
        // unit of ru_maxrss on Linux. If it cannot be read, the start counts as 0 and the bound is
        // only stricter.
        if (FILE *f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose(f);
        }
        const long before = resident * sysconf(_SC_PAGESIZE) / 1024;
        Chart chart;
        long result[2] = {0, 0};
        // Nothing may escape from the child: an exception would unwind into the test runner, which
        // would then run on as a second copy. The -1 fails the count check in the parent.
        try {
            chart.loadFile(path);
            result[0] = long(chart.document().nodeCount());
        } catch (...) {
            result[0] = -1;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        result[1] = usage.ru_maxrss - before;  // KiB
        (void)!::write(fds[1], result, sizeof result);
        _exit(0);
    }
    // With the parent's own write end open, a read after the child died without writing would wait
    // for ever instead of seeing the end.
    close(fds[1]);
    long result[2] = {0, 0};
    ASSERT_EQ(read(fds[0], result, sizeof result), ssize_t(sizeof result));
    close(fds[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(result[0], rocks + 6);  // S, MAPS, M, ISLES, I, SHELFS and the rocks
#ifndef SORVANE_ASAN
    // Over 403298 rocks, 64 MiB leaves about 166 bytes for each.
    EXPECT_LT(result[1], 64 * 1024) << "peak KiB above the start";
#endif
}

TEST_F(HostileCharts, OtherEncodingsLoadAsDeclared)
{
    const QString text = "<?xml version='1.0' encoding='UTF-16'?><S><!-- Ægir --><MAPS><M wether='0'><ISLES>"
                         "<I x='1' y='2'/></ISLES></M></MAPS></S>";
    // The mark FF FE says little-endian; utf16() gives the host's byte order, so this fits a
    // little-endian machine. Two bytes go in per code unit.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // C6 is Æ in Latin-1 but, followed by g, not valid UTF-8: a reader that ignored the
    // declaration would stumble on it.
    QByteArray latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><S><!-- \xC6gir -->" + kMapTail;
    for (const QByteArray &chart : {utf16, latin1}) {
        int built = -1;
        EXPECT_EQ(loadAndBuild(writeFile("enc.xml", chart), &built), "");
        EXPECT_EQ(built, 1);
    }
}

TEST_F(HostileCharts, BrokenFilesGiveTheParseError)
{
    const QByteArray whole = "<S>" + kMapTail;
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", whole.left(whole.size() / 2)},
        {"overflowing number", "<S><MAPS><M wether='0'><ISLES><I x='4294967297' y='2'/></ISLES></M></MAPS></S>"},
    };
    for (const auto &c : cases) {
        const std::string error = loadAndBuild(writeFile("broken.xml", c.bytes));
        EXPECT_NE(error, "") << c.name;
    }
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, a believable position, so it has to
    // be refused by its text. Index 2 ties this check to the order of the cases.
    EXPECT_EQ(loadAndBuild(writeFile("n.xml", cases[2].bytes)),
              std::string("'") + isolatedText("4294967297") + "' is not a valid integer value");
}

TEST_F(HostileCharts, AFolderOrAnUnreadablePathIsReportedNotRead)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xml"));
    const QString file = writeFile("plain.xml", "<S/>");
    // A folder, a path that treats a file as a folder, and a path with nothing there.
    const QString paths[] = {dir.filePath("folder.xml"), file + "/sorvane.xml", dir.filePath("missing.xml")};
    for (const QString &path : paths) {
        const std::string error = loadAndBuild(path);
        EXPECT_EQ(error.rfind("Cannot read the chart file " + isolatedText(path.toStdString()), 0), 0u) << error;
    }
    if (geteuid() != 0) {  // root reads whatever the mode says
        QFile::setPermissions(file, QFileDevice::Permissions());
        EXPECT_NE(loadAndBuild(file).find("Cannot read the chart file"), std::string::npos);
    }
}

TEST_F(HostileCharts, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnce)
{
    const QString fifo = dir.filePath("fifo.xml"), socketPath = dir.filePath("socket.xml");
    // Opening a pipe for reading with no writer blocks, and /dev/zero never ends: hence the child
    // with its alarm below.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", QFile::encodeName(socketPath).constData());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xml"));
    const struct {
        QString path;
        const char *reason;
    } cases[] = {
        {fifo, "it is a named pipe, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
        {socketPath, "it is a socket, not a regular file"},
        {dir.filePath("folder.xml"), "it is a folder"},
    };
    for (const auto &c : cases) {
        const std::string expected =
            "Cannot read the chart file " + isolatedText(c.path.toStdString()) + ": " + c.reason + "\r\nLine: 0\r\n";
        // The child can hand back just an exit code, so it compares the text itself: 0 for the
        // expected message, 1 for another, -1 when it hung.
        EXPECT_EQ(runInChild([&] { return loadAndBuild(c.path) == expected ? 0 : 1; }), 0) << c.reason;
    }
    close(sock);
}

TEST_F(HostileCharts, TheTextOfAllEntityReferencesTogetherIsBounded)
{
    // Each reference stays within the reader's bound of one expansion; a
    // hundred thousand of them would add 400 MB of text.
    const QByteArray declared = "<!DOCTYPE S [<!ENTITY e '" + QByteArray(4000, 'a') + "'>]>";
    const QByteArray refs = QByteArray("&e;").repeated(100000);
    // In text, in an attribute, and nested. The nested one is the closest: 400 times 3000 is
    // 1200000, over the 1048576 of 1 MiB.
    const QByteArray refused[] = {
        declared + "<S>" + refs + kMapTail,
        declared + "<S a='" + refs + "'>" + kMapTail,
        "<!DOCTYPE S [<!ENTITY e '" + QByteArray(3000, 'a') + "'><!ENTITY f '&e;'>]><S>" +
            QByteArray("&f;").repeated(400) + kMapTail,
    };
    for (const QByteArray &chart : refused)
        EXPECT_EQ(loadAndBuild(writeFile("many.xml", chart))
                      .rfind("Entity references expand to more than 1 MiB of text\r\nLine: 1\r\n", 0),
                  0u);
    // Within the bound, and in comments and CDATA where nothing expands,
    // entities serve as before.
    const QByteArray loads[] = {
        "<!DOCTYPE S [<!ENTITY x '120'>]><S><MAPS><M wether='0'><ISLES><I x='&x;' y='&x;'/></ISLES></M></MAPS></S>",
        declared + "<S><!-- " + refs + " --><![CDATA[" + refs + "]]>" + kMapTail,
        declared + "<S>" + QByteArray("&e;").repeated(250) + kMapTail,
    };
    for (const QByteArray &chart : loads) {
        int built = -1;
        EXPECT_EQ(loadAndBuild(writeFile("few.xml", chart), &built), "");
        EXPECT_EQ(built, 1);
    }
}

TEST_F(HostileCharts, AChartAboveItsSizeLimitsIsRefusedBeforeMemoryIsSpent)
{
    QFile huge(dir.filePath("huge.xml"));  // sparse: nothing is written
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kMaxChartBytes + 1));
    huge.close();
    EXPECT_EQ(loadAndBuild(huge.fileName()), "Cannot read the chart file " +
                                                 isolatedText(huge.fileName().toStdString()) +
                                                 ": it is larger than the 64 MiB a chart may be\r\nLine: 0\r\n");

    // Counted before the first object is made.
    const QByteArray many = "<S><MAPS><M wether='0'><ISLES>" + QByteArray("<I/>").repeated(kMaxObjects / 2) +
                            "</ISLES><SHELFS>" + QByteArray("<R/>").repeated(kMaxObjects / 2 + 1) +
                            "</SHELFS></M></MAPS></S>";
    int built = -1;
    EXPECT_EQ(loadAndBuild(writeFile("many.xml", many), &built),
              "Map 0 holds 1000001 objects, more than a sea holds (1000000)");
    EXPECT_EQ(built, 0);
}

TEST_F(HostileCharts, EveryIntegerAChartHoldsIsSailedAndDrawnSoundly)
{
    // One attribute at a time at the ends of int, the rest of a rock that
    // lies across the ship's way out of port.
    const char *attributes[] = {"x", "y", "range", "damage", "type"};
    const char *values[] = {"-2147483648", "2147483647", "-1", "0"};
    for (const char *attribute : attributes)
        for (const char *value : values) {
            // The plain rock lies at (70, 50) with range 40, so it reaches over the port at (50,
            // 50); one attribute is then replaced.
            std::map<std::string, std::string> rock = {
                {"x", "70"}, {"y", "50"}, {"range", "40"}, {"damage", "1"}, {"type", "0"}};
            rock[attribute] = value;
            std::string shelf = "<R";
            for (const auto &[name, v] : rock)
                shelf += " " + name + "='" + v + "'";
            shelf += "/>";
            // For x and y a second island takes the same extreme value, so islands are tried too;
            // for the rest it lies on the home port.
            const std::string isle = std::string("<I x='") + (std::string(attribute) == "x" ? value : "50") + "' y='" +
                                     (std::string(attribute) == "y" ? value : "50") + "'/>";
            VoyageFixture f;
            f.start(chartXml(isleXml(50, 50) + isle, shelf, "2"));
            Surface back(482, 368);
            f.voyage.setSail();
            // Drawing, repairs and fuelling come at each tick, so that the extreme values meet the
            // arithmetic of those too and not just that of sailing.
            for (int tick = 0; tick < 30; ++tick) {
                f.voyage.tick();
                renderFrame(f.world.engine, back);
                f.voyage.repairShip();
                f.voyage.buyFuel();
            }
            const std::string what = std::string(attribute) + "=" + value;
            for (const auto &o : f.world.objects) {  // in place, or re-rolled onto the sea
                EXPECT_TRUE(o->x >= 0 && o->x <= 482 && o->y >= 0 && o->y <= 368) << what;
            }
            // Whatever the damage, repairs and fuel must not take the purse below zero.
            EXPECT_GE(f.ship().money, 0) << what;
        }
}

}  // namespace
