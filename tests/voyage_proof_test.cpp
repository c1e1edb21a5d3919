// Hostile voyage files: whatever a file claims, the reader and the checker
// answer "ok" only for a voyage the sailing proves, and everything short of
// that is a sentence naming what does not fit.
#include "storage/voyage_check.h"
#include "storage/voyage_file.h"
#include "storage/voyage_writer.h"
#include "testkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using Kind = VoyageEvent::Kind;

// A real voyage's header and events, as the file holds them.
const VoyageLog &realLog()
{
    // The lambda returns a copy of the log, so it outlives the game that recorded it. Being
    // static, it is recorded once and the reference handed out stays valid between tests.
    static const VoyageLog log = [] {
        RecordedGame game(5, 600);
        return game.log();
    }();
    return log;
}

QByteArray header()
{
    return voyageHeaderLine(realLog());
}

QByteArray lines(const std::vector<VoyageEvent> &events)
{
    // No separator is added here: each event line has to end itself.
    QByteArray out;
    for (const VoyageEvent &e : events)
        out += voyageEventLine(e);
    return out;
}

// The real voyage's events up to the last check at or before tick.
std::vector<VoyageEvent> prefixTo(int tick)
{
    std::vector<VoyageEvent> events;
    for (const VoyageEvent &e : realLog().events)
        if (e.tick <= tick)
            events.push_back(e);
    // Events after the last check have no later hash to vouch for them, so they are dropped.
    // Without any check the result is empty, which is why empty() is asked before back().
    while (!events.empty() && events.back().kind != Kind::Check)
        events.pop_back();
    return events;
}

QByteArray withHeader(const char *from, const char *to)
{
    QByteArray bytes = header();
    // A text that is not found leaves the header as it was. The case would then be answered as a
    // file without events and fail on its sentence, rather than pass unnoticed.
    bytes.replace(from, to);
    return bytes;
}

VoyageCheck check(const QByteArray &bytes)
{
    // The checker takes a path, so the bytes go through a real file. The folder is deleted on
    // return, after the answer has been made.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.voyage");
    QFile file(path);
    // EXPECT rather than ASSERT, because a failed ASSERT returns nothing and this function has to
    // return a VoyageCheck.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what QFile still buffers; without it the checker could find a short or
    // empty file.
    file.close();
    return checkVoyageFile(path, ImageList::loadGamePictures());
}

TEST(VoyageProof, ARealVoyageIsProvedAndItsPrefixUpToACheckToo)
{
    const VoyageCheck whole = check(serializeVoyage(realLog()));
    EXPECT_TRUE(whole.fits) << whole.line.toStdString();
    EXPECT_TRUE(whole.line.startsWith("ok: ")) << whole.line.toStdString();
    // A voyage need not have ended to be proved: this one stops under way, with a check as its
    // last event. The same prefix serves below as the true part of files that claim more.
    const VoyageCheck cut = check(header() + lines(prefixTo(300)));
    EXPECT_TRUE(cut.fits) << cut.line.toStdString();
    EXPECT_TRUE(cut.line.startsWith("ok: stopped at tick 300, hash ")) << cut.line.toStdString();
}

struct HostileVoyage {
    const char *what;
    QByteArray bytes;
    const char *sentence;  // how the checker's line begins
};

// Files that claim more than their sailing proves, or cannot be read at all.
std::vector<HostileVoyage> hostileVoyages()
{
    const std::vector<VoyageEvent> prefix = prefixTo(300);
    const QByteArray forgedWin = "[300,\"end\",\"won\",\"0123456789abcdef\"]\n";
    const QByteArray loneSurrogate = withHeader("\"name\":\"Home waters\"", "\"name\":\"Home\\ud800waters\"");
    const QByteArray controlInName = withHeader("\"name\":\"Home waters\"", "\"name\":\"Home\\u0001waters\"");
    const char *began = "The voyage file does not say how its voyage began.";
    return {
        {"a forged end at tick 0", header() + "[0,\"end\",\"won\",\"0123456789abcdef\"]\n",
         "not proved: its end at tick 0 (line 2) is never reached: at tick 0 the voyage is still under way."},
        {"a forged end after a real prefix", header() + lines(prefix) + forgedWin,
         "not proved: its end at tick 300 (line "},
        {"a pause with later events", header() + "[0,\"pause\"]\n[0,\"lever\",3]\n[40,\"lever\",4]\n",
         "Line 4 of the voyage file comes at tick 40, while the voyage stands paused at tick 0."},
        {"commands after the last hash", header() + lines(prefix) + "[301,\"lever\",2]\n", "not proved: lines "},
        {"no event at all", header(), "not proved: it holds no event and no state hash."},
        {"a file made again without its header", "[75,\"lever\",4]\n[76,\"helm\",3]\n", "This is not a voyage file."},
        // Header values out of the range the game writes.
        {"a heading of -1e308", withHeader("\"heading\":0", "\"heading\":-1e308"), began},
        {"a heading above 360", withHeader("\"heading\":0", "\"heading\":363"), began},
        {"a heading between the helm's steps", withHeader("\"heading\":0", "\"heading\":2"), began},
        {"a speed beyond the lever", withHeader("\"speed\":5", "\"speed\":6"), began},
        {"a speed between the lever's places", withHeader("\"speed\":5", "\"speed\":4.5"), began},
        {"a head start no game has", withHeader("\"headStart\":300", "\"headStart\":-2147483648"), began},
        {"a seed beyond 32 bits", withHeader("\"seed\":5", "\"seed\":4294967296"), began},
        {"a negative map", withHeader("\"map\":0", "\"map\":-1"), began},
        {"a sea name with a lone surrogate", loneSurrogate, "The voyage file does not hold a whole sea."},
        {"a sea name with a control character", controlInName, "The voyage file does not hold a whole sea."},
        // Commands where the window would not have taken them.
        {"fuel at sea", header() + "[0,\"go\"]\n[1,\"fuel\"]\n",
         "Line 3 of the voyage file gives a command the player could not give at tick 1."},
        {"a repair at sea", header() + "[0,\"go\"]\n[2,\"repair\"]\n",
         "Line 3 of the voyage file gives a command the player could not give at tick 2."},
        {"GO at sea", header() + "[0,\"go\"]\n[3,\"go\"]\n",
         "Line 3 of the voyage file gives a command the player could not give at tick 3."},
        {"the helm while paused", header() + "[0,\"pause\"]\n[0,\"helm\",3]\n",
         "Line 3 of the voyage file gives a command the player could not give at tick 0."},
        {"fuel while paused", header() + "[0,\"pause\"]\n[0,\"fuel\"]\n",
         "Line 3 of the voyage file gives a command the player could not give at tick 0."},
        {"a pause while paused", header() + "[0,\"pause\"]\n[0,\"pause\"]\n",
         "Line 3 of the voyage file gives a command the player could not give at tick 0."},
        {"going on unpaused", header() + "[0,\"resume\"]\n",
         "Line 2 of the voyage file gives a command the player could not give at tick 0."},
        {"six helm steps in one tick", header() + QByteArray("[4,\"helm\",3]\n").repeated(6),
         "Line 7 of the voyage file turns the helm more often in one tick than a held helm does."},
    };
}

QString writeVoyage(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(VoyageProof, EveryFileThatIsNotProvedIsASentenceAndNoOk)
{
    for (const auto &c : hostileVoyages()) {
        const VoyageCheck answer = check(c.bytes);
        EXPECT_FALSE(answer.fits) << c.what;
        EXPECT_TRUE(answer.line.startsWith(QString::fromUtf8(c.sentence)))
            << c.what << ": " << answer.line.toStdString();
    }
}

TEST(VoyageProof, TheListTakesTheOutcomeFromTheSailingNeverFromTheEndLine)
{
    // Every file the checker refuses is listed with no outcome and a reason;
    // a real voyage with the outcome its sailing reaches.
    QTemporaryDir dir;
    const std::shared_ptr<const ImageList> pictures = ImageList::loadGamePictures();
    for (const auto &c : hostileVoyages()) {
        writeVoyage(dir, "a.voyage", c.bytes);
        const VoyageSummary listed = VoyageWriter::summarize(dir.path(), "a.voyage", pictures);
        EXPECT_FALSE(listed.outcome) << c.what;
        EXPECT_TRUE(!listed.unproved.isEmpty() || !listed.error.isEmpty()) << c.what;
        if (listed.error.isEmpty()) {
            EXPECT_TRUE(listed.unproved.startsWith("Not proved: ") || listed.unproved.startsWith("Line "))
                << c.what << ": " << listed.unproved.toStdString();
        }
    }
    RecordedGame game(7, 3000);
    ASSERT_TRUE(game.log().end());
    writeVoyage(dir, "a.voyage", serializeVoyage(game.log()));
    const VoyageSummary won = VoyageWriter::summarize(dir.path(), "a.voyage", pictures);
    EXPECT_EQ(won.outcome, static_cast<Outcome>(game.log().end()->value));
    EXPECT_EQ(won.ticks, game.log().end()->tick);
    EXPECT_TRUE(won.unproved.isEmpty()) << won.unproved.toStdString();
}

TEST(VoyageProof, HelmStepsAsAHeldPanelGivesThemAreTaken)
{
    QByteArray bytes = header() + QByteArray("[0,\"helm\",3]\n").repeated(kMostHelmStepsATick);
    const VoyageLog log = parseVoyage(bytes);
    // Each step stays an event of its own; equal steps in one tick are not merged.
    EXPECT_EQ(int(log.events.size()), kMostHelmStepsATick);
}

TEST(VoyageProof, OlderFilesWithQuickPressesAreReadAndProvedAsTheyWereSailed)
{
    // Before the helm kept its pace, quick taps put up to a dozen steps and
    // more into one tick; those files are read up to a whole turn a tick.
    for (int steps : {kMostHelmStepsATick + 1, 8, 14, 30, kMostHelmStepsATickOfFormat1}) {
        const VoyageLog log = quickHandsVoyage(steps);
        const int most = [&] {
            std::map<int, int> helmAt;
            for (const VoyageEvent &e : log.events)
                helmAt[e.tick] += e.kind == Kind::Helm;
            return std::max_element(helmAt.begin(), helmAt.end(), [](auto a, auto b) { return a.second < b.second; })
                ->second;
        }();
        ASSERT_EQ(most, steps) << "the voyage holds what it is for";
        const VoyageCheck answer = check(serializeVoyage(log));
        EXPECT_TRUE(answer.fits) << steps << ": " << answer.line.toStdString();
        EXPECT_EQ(answer.line, QString("ok: stopped at tick 150, hash %1").arg(hashHex(log.events.back().hash)))
            << steps;
        // The same steps in a file of today's format go beyond the helm's pace.
        VoyageLog now = log;
        now.format = kVoyageLogFormat;
        EXPECT_TRUE(check(serializeVoyage(now))
                        .line.endsWith("turns the helm more often in one tick than a held helm "
                                       "does."))
            << steps;
    }
    // Past a whole turn in one tick no hand ever went: refused, whatever the format.
    VoyageLog old = realLog();
    old.format = 1;
    const QByteArray spin =
        voyageHeaderLine(old) + QByteArray("[0,\"helm\",3]\n").repeated(kMostHelmStepsATickOfFormat1 + 1);
    EXPECT_EQ(check(spin).line.toStdString(),
              QString("Line %1 of the voyage file turns the helm more often in one tick than a held helm does.")
                  .arg(kMostHelmStepsATickOfFormat1 + 2)
                  .toStdString());
}

TEST(VoyageProof, AHeadingFarOffTurnsTheShipPictureWithinATurn)
{
    // The ship's picture turns by the heading: no value a caller gives can
    // overflow it, and whole turns leave the picture as it was.
    VoyageFixture f;
    f.startShippedChart(1);
    std::vector<qint64> at0, at360, far;
    f.ship().heading = 0;
    f.ship().appendDrawState(at0);
    // A thousand whole turns, a number a double holds exactly, so rounding cannot excuse a
    // difference from heading 0.
    f.ship().heading = 360 * 1000;
    f.ship().appendDrawState(at360);
    EXPECT_EQ(at0, at360);
    // Converting a double to an integer type that cannot hold it is undefined in C++, so such
    // headings have to be brought into range first. Infinity is the hardest: its remainder after
    // whole turns is not a number.
    for (double heading : {-1e308, 1e308, -2147483648.0 * 1000, std::numeric_limits<double>::infinity()}) {
        f.ship().heading = heading;
        // appendDrawState adds to what the vector holds. Without clearing, the values of the round
        // before would make the check below pass by themselves.
        far.clear();
        f.ship().appendDrawState(far);
        EXPECT_FALSE(far.empty());
    }
}

}  // namespace
