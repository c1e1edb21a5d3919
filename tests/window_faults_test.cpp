// Faults a new player met in the first hour, each reproduced as it was met
// and now holding: one row of the table each, on the real window.
#include "display/surface.h"
#include "editor/sea_draft.h"
#include "editor/sea_editor.h"
#include "rules/where_am_i.h"
#include "shell/choose_sea_dialog.h"
#include "shell/gauge.h"
#include "shell/helm_note.h"
#include "shell/sea_names.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "storage/voyage_file.h"
#include "storage/your_seas.h"
#include "testkit.h"
#include "window_kit.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Fault {
    const char *name;
    std::function<void(MainWindow &w, const QString &dataFolder)> holds;
    std::function<void(WindowOptions &start)> before = {};  // the start and its data folder
};

void editorStaysOverTheGame(MainWindow &w, const QString &)
{
    // The window manager keeps a window over another only when it is told
    // whose it is (WM_TRANSIENT_FOR), which Qt tells for a dialog's type.
    part<QAction>(w, "makeSeaAction")->trigger();
    SeaEditor *editor = w.seaEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowType(), Qt::Dialog);
    ASSERT_NE(editor->windowHandle(), nullptr);
    EXPECT_EQ(editor->windowHandle()->transientParent(), w.windowHandle());
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    editor->close();
}

void homeWatersSaysWhatItIs(MainWindow &, const QString &)
{
    EXPECT_EQ(seaCharacter("Home waters"), "nine ports among rocks; the sea the game opens on");
}

void aTextFileOpenedAsASeaIsToldInTheGamesWords(MainWindow &w, const QString &)
{
    // Once the parser's "Start tag expected."
    QTemporaryDir outside;
    const QString path = outside.filePath("notes.sorvane");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF  buy rope, tar and biscuits\n");
    file.close();
    DialogAnswerer answerer;
    w.openFile(path);
    EXPECT_EQ(answerer.seen,
              QStringList{"The sea " + isolated("notes.sorvane") + " cannot be opened: the file holds no sea chart."});
}

void aCopyOfAShippedSeaHasANameOfItsOwn(MainWindow &w, const QString &dataFolder)
{
    // Once "Home waters" twice in the chooser; "Home waters 2" is taken already.
    SeaDescription taken = SeaDraft::newSea();
    taken.name = "Home waters 2";
    YourSeas(dataFolder).save(taken, std::nullopt);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *chooser = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget()))
            part<QPushButton>(*chooser, "editCopyButton")->click();  // on the sea sailed, Home waters
    });
    poll.start(5);
    part<QAction>(w, "chooseSeaAction")->trigger();
    ASSERT_NE(w.seaEditor(), nullptr);
    EXPECT_EQ(w.seaEditor()->draft().sea().name, "Home waters 3");
    EXPECT_EQ(w.seaEditor()->draft().sea().islands, w.voyage().sea().islands);
    w.seaEditor()->close();
}

void clearSeaWhilePausedRedraws(MainWindow &w, const QString &)
{
    part<QAction>(w, "pauseAction")->trigger();
    const SeaView &view = *w.findChild<SeaView *>();
    ASSERT_TRUE(waitFor([&] { return w.voyage().isPaused() && view.framesPresented() > 0; }));
    QCoreApplication::processEvents();
    const QImage veiled = view.backSurface()->image().copy();
    part<QAction>(w, "clearSeaAction")->trigger();  // the rocks outlined
    EXPECT_TRUE(waitFor([&] { return view.backSurface()->image() != veiled; }));
    EXPECT_TRUE(w.voyage().isPaused());
}

// A voyage left under way, as a start that offers to resume it finds it.
void leaveAVoyageUnderWay(WindowOptions &start)
{
    const QString &dataFolder = start.dataFolder;
    RecordedGame game(24, 300);
    QDir(dataFolder).mkpath("voyages");
    QFile file(QDir(dataFolder).filePath("voyages/20261201-000000-000-0001.voyage"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(serializeVoyage(game.log()));
    QSettings(QDir(dataFolder).filePath("settings.ini"), QSettings::IniFormat)
        .setValue("voyage/resumable", "20261201-000000-000-0001.voyage");
}

void theResumeOfferComesBeforeTheFirstHint(MainWindow &w, const QString &)
{
    const QString offer = "Your voyage on " + isolated("Home waters") + " can be resumed: Game > Resume Voyage";
    ASSERT_TRUE(waitFor([&] { return w.statusBar()->currentMessage() == offer; }));
    for (int tick = 0; tick < 5; ++tick)
        w.onGameTick();
    EXPECT_EQ(w.statusBar()->currentMessage(), offer);
}

void aSecondCopyOpensCascaded(MainWindow &w, const QString &dataFolder)
{
    // Once exactly over the first; a copy that ends gives its place back.
    WindowOptions options;
    options.seed = 1;
    options.dataFolder = dataFolder;
    options.settings = QDir(dataFolder).filePath("settings.ini");
    const QPoint first = w.frameGeometry().topLeft();
    for (int copy = 0; copy < 2; ++copy) {
        MainWindow second(options);
        showAndWait(second);
        EXPECT_EQ(second.frameGeometry().topLeft(), first + QPoint(24, 24)) << "copy " << copy;
        second.close();  // its place is not kept: the next copy opens where this one did
    }
}

// The hull bar and the ticks sailed as the chooser at start-up found them.
struct BehindTheChooser {
    int hullShown = -1;
    int ticksSailed = -1;
};
BehindTheChooser behindTheChooser;

void openTheChooserAtStartUp(WindowOptions &start)
{
    start.chooseSea = true;
    behindTheChooser = {};
    // The chooser opens inside the start's own events: it is looked at and closed from there.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto *chooser = qobject_cast<ChooseSeaDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        auto *w = qobject_cast<MainWindow *>(chooser->parentWidget());
        behindTheChooser = {part<Gauge>(*w, "hullGauge")->value(), w->voyage().world().ship->ticksSailed};
        chooser->reject();
        poll->deleteLater();
    });
    poll->start(5);
}

void theHullShowsBehindABoxAtStartUp(MainWindow &, const QString &)
{
    // Once an empty bar: no tick had set it yet.
    ASSERT_TRUE(waitFor([] { return behindTheChooser.ticksSailed >= 0; }));
    EXPECT_EQ(behindTheChooser.ticksSailed, 0);
    EXPECT_EQ(behindTheChooser.hullShown, 100);
}

void anAltForTheWindowManagerLeavesTheMenusAlone(MainWindow &w, const QString &)
{
    // Alt held to drag the window (the window manager takes the drag): the
    // game sees Alt pressed and released alone. Once the menu bar then took
    // the arrows, and the lever no longer moved.
    activate(w);
    QWidget *lever = w.focusWidget();
    ASSERT_NE(lever, nullptr);
    QTest::keyPress(lever, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(lever, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(w.focusWidget(), lever);
    const int before = part<SpeedLever>(w, "speedLever")->value();
    QTest::keyClick(w.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(part<SpeedLever>(w, "speedLever")->value(), before - 1);
}

void whereAmIIsWholeAtOneTimes(MainWindow &w, const QString &)
{
    // Once cut by the sea's name at 1x: the fuel, its last item, never showed.
    w.setZoom(1);
    activate(w);
    QTest::keyClick(&w, Qt::Key_W);
    const QString said = whereAmI(w.voyage().world());
    ASSERT_FALSE(HelmNote::fitsIn(*w.statusBar(), said)) << "the bar cuts it: the note is needed";
    EXPECT_EQ(w.statusBar()->currentMessage(), said);  // whole for assistive technology
    auto *note = part<HelmNote>(w, "helmNote");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), said);
    EXPECT_LE(note->heightForWidth(note->width()), note->height()) << "every line of it shows";
    // Over nothing it would hide, and in the way of no click.
    const QRect at(note->mapTo(&w, QPoint(0, 0)), note->size());
    const auto *sea = part<SeaView>(w, "seaView");
    EXPECT_FALSE(at.intersects(QRect(sea->mapTo(&w, QPoint(0, 0)), sea->size())));
    const QWidget *helm = part<QWidget>(w, "helmPanel");
    EXPECT_TRUE(QRect(helm->mapTo(&w, QPoint(0, 0)), helm->size()).contains(at));
    for (const QWidget *control : helm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisible()) {
            const QRect controlAt(control->mapTo(&w, QPoint(0, 0)), control->size());
            EXPECT_FALSE(at.intersects(controlAt)) << control->objectName().toStdString();
        }
    EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Another message takes it away.
    w.statusBar()->showMessage("Sound on", 2000);
    EXPECT_FALSE(note->isVisible());
}

const Fault kFaults[] = {
    {"EditorStaysOverTheGame", editorStaysOverTheGame},
    {"HomeWatersSaysWhatItIs", homeWatersSaysWhatItIs},
    {"ATextFileOpenedAsASeaIsToldInTheGamesWords", aTextFileOpenedAsASeaIsToldInTheGamesWords},
    {"ACopyOfAShippedSeaHasANameOfItsOwn", aCopyOfAShippedSeaHasANameOfItsOwn},
    {"ClearSeaWhilePausedRedraws", clearSeaWhilePausedRedraws},
    {"ASecondCopyOpensCascaded", aSecondCopyOpensCascaded},
    {"WhereAmIIsWholeAtOneTimes", whereAmIIsWholeAtOneTimes},
    {"AnAltForTheWindowManagerLeavesTheMenusAlone", anAltForTheWindowManagerLeavesTheMenusAlone},
    {"TheHullShowsBehindABoxAtStartUp", theHullShowsBehindABoxAtStartUp, openTheChooserAtStartUp},
    {"TheResumeOfferComesBeforeTheFirstHint", theResumeOfferComesBeforeTheFirstHint, leaveAVoyageUnderWay},
};

void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.name;
}

class WindowFault : public ::testing::TestWithParam<Fault> {};

TEST_P(WindowFault, Holds)
{
    QTemporaryDir data;
    WindowOptions start = testWindow(data);
    if (GetParam().before)
        GetParam().before(start);
    MainWindow w{start};
    showAndWait(w);
    GetParam().holds(w, data.path());
}

INSTANTIATE_TEST_SUITE_P(Mended, WindowFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault> &row) { return std::string(row.param.name); });

}  // namespace
