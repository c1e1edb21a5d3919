// The sea editor in the window: made from the keyboard alone, saved into
// the player's seas (or not, saying why), leaving with unsaved changes
// asks, the draft comes back after the editor was killed, and the controls
// beside the canvas edit the sea undoably.
#include "charts/chart.h"
#include "editor/draft_file.h"
#include "editor/proof_panel.h"
#include "editor/sea_canvas.h"
#include "editor/sea_draft.h"
#include "editor/sea_editor.h"
#include "storage/your_seas.h"
#include "window_kit.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QSpinBox>
#include <QStatusBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct EditorFixture : WindowFixture {
    SeaEditor *editor = nullptr;
    SeaCanvas *canvas = nullptr;
    void SetUp() override
    {
        WindowFixture::SetUp();
        part<QAction>(w, "makeSeaAction")->trigger();
        editor = w.seaEditor();
        ASSERT_NE(editor, nullptr);
        canvas = &editor->canvas();
        // Its keys are the active window's: the widgets' own idea of it comes
        // a little after the platform's.
        editor->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == editor; }));
    }
    void keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses)
    {
        for (const auto &[key, modifiers] : presses)
            QTest::keyClick(canvas, key, modifiers);
    }
    SeaDescription sea() { return editor->draft().sea(); }
    QString seasFolder() const { return QDir(data.path()).filePath("seas"); }
};

constexpr Qt::KeyboardModifiers kPlain = Qt::NoModifier;

SeaDescription::Rock newRockAt(int x, int y)
{
    return {x, y, kNewRock.side, kNewRock.damage, kNewRock.type};
}

}  // namespace

TEST_F(EditorFixture, MakeASeaOpensANewSeaOverTheWaitingWindow)
{
    EXPECT_EQ(sea(), SeaDraft::newSea());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(waitFor([&] { return w.isWaiting(); }));  // the game's sea waits behind it
    EXPECT_FALSE(editor->isWindowModified());
    EXPECT_EQ(part<QAction>(*editor, "saveAction")->text(), "&Save as your sea");
}

TEST_F(EditorFixture, ASeaIsMadeFromTheKeyboardAlone)
{
    // The cursor starts at the sea's centre (241, 184).
    keys({{Qt::Key_Space, kPlain}});  // an island at the cursor, selected
    keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Down, kPlain}, {Qt::Key_Down, kPlain}});  // nudged
    keys({{Qt::Key_Escape, kPlain}});  // dropped: the arrows move the cursor again
    for (int i = 0; i < 5; ++i)
        keys({{Qt::Key_Left, Qt::ShiftModifier}});
    keys({{Qt::Key_R, kPlain}, {Qt::Key_Return, kPlain}});  // the Rock tool, a rock there
    keys({{Qt::Key_Escape, kPlain}, {Qt::Key_Up, Qt::ShiftModifier}, {Qt::Key_Space, kPlain}});  // a second rock
    keys({{Qt::Key_Delete, kPlain}});                                                            // ... taken away
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_EQ(editor->windowTitle(), isolated("My sea") + QString::fromUtf8("[*] \u2014 Sea Editor"));

    SeaDescription made = SeaDraft::newSea();
    made.islands.push_back({251, 186});
    made.rocks.push_back(newRockAt(201, 186));
    EXPECT_EQ(sea(), made);

    // Tab goes through the objects: the home port, the island, the rock,
    // round again; the status bar says which.
    keys({{Qt::Key_Tab, kPlain}});
    EXPECT_EQ(editor->draft().selection(), (SeaItem{SeaItem::Kind::Island, 0}));
    EXPECT_EQ(editor->statusBar()->currentMessage(), "Island 0 at (50, 50): the home port");
    keys({{Qt::Key_Tab, Qt::ShiftModifier}});
    EXPECT_EQ(editor->draft().selection(), (SeaItem{SeaItem::Kind::Rock, 0}));
    EXPECT_EQ(editor->statusBar()->currentMessage(), "Rock 0 at (201, 186): side 34, damage 2, type 0");

    // Undo and redo by their keys: the deleted rock back, and gone again.
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sea().rocks.size(), 2u);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sea(), made);

    // Saved by its key: in the player's seas, the title's mark gone.
    QTest::keyClick(canvas, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(editor->isWindowModified());
    ASSERT_FALSE(editor->path().isEmpty());
    EXPECT_EQ(QFileInfo(editor->path()).absolutePath(), seasFolder());
    EXPECT_EQ(YourSeas::read(editor->path()).sea, made);
    EXPECT_EQ(part<QAction>(*editor, "saveAction")->text(), "&Save");
}

TEST_F(EditorFixture, AClickPlacesAndADragMovesInOneStep)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_EQ(sea().islands.size(), 2u);
    EXPECT_EQ(sea().islands[1], (SeaDescription::Island{300, 200}));
    // Pressed off the island's centre: the island keeps that grip as it goes.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(305, 200));
    for (int x = 310; x <= 405; x += 5)
        QTest::mouseMove(canvas, QPoint(x, 210));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(405, 210));
    EXPECT_EQ(sea().islands[1], (SeaDescription::Island{400, 210}));
    EXPECT_EQ(sea().islands.size(), 2u);  // the drag placed nothing
    editor->draft().undoStack().undo();
    EXPECT_EQ(sea().islands[1], (SeaDescription::Island{300, 200}));
}

TEST_F(EditorFixture, TheRockFieldsEditTheSelectedRockUndoably)
{
    auto *side = part<QSpinBox>(*editor, "sideBox");
    side->setValue(50);  // no rock selected: the next rock's side
    keys({{Qt::Key_R, kPlain}, {Qt::Key_Space, kPlain}});
    ASSERT_EQ(sea().rocks.size(), 1u);
    EXPECT_EQ(sea().rocks[0].side, 50);
    side->setValue(64);  // the rock is selected: its own side
    EXPECT_EQ(sea().rocks[0].side, 64);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sea().rocks[0].side, 50);
    EXPECT_EQ(side->value(), 50);  // the box shows the rock as it is
    // The ranges the chart reader takes.
    EXPECT_EQ(side->minimum(), INT_MIN);
    EXPECT_EQ(part<QSpinBox>(*editor, "damageBox")->maximum(), INT_MAX);
    EXPECT_EQ(part<QSpinBox>(*editor, "cloudsBox")->maximum(), 100000);
}

TEST_F(EditorFixture, ChoosingAWarningSelectsItsObject)
{
    editor->draft().placeIsland({150, 60});
    editor->draft().placeRock({150, 60}, kNewRock);
    editor->draft().select(std::nullopt);
    auto *list = part<QListWidget>(*editor, "surveyList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "island 1 at (150, 60) lies under rock 0: every stay there costs hull");
    list->setCurrentRow(0);
    EXPECT_EQ(editor->draft().selection(), (SeaItem{SeaItem::Kind::Island, 1}));
}

namespace {

struct LeaveCase {
    const char *name;
    QMessageBox::StandardButton answer;
    bool editorOpen;  // after the question
    bool saved;
};

const LeaveCase kLeaveCases[] = {
    {"Cancel keeps the editor", QMessageBox::Cancel, true, false},
    {"Discard leaves without saving", QMessageBox::Discard, false, false},
    {"Save saves, then leaves", QMessageBox::Save, false, true},
};

class EditorLeaving : public EditorFixture, public ::testing::WithParamInterface<std::tuple<LeaveCase, bool>> {};

}  // namespace

TEST_P(EditorLeaving, WithUnsavedChangesAsksFirst)
{
    const auto &[c, quitting] = GetParam();
    keys({{Qt::Key_Space, kPlain}});
    editor->writeDraft();
    DialogAnswerer answerer;
    answerer.answers = {c.answer};
    QPointer<SeaEditor> open(editor);
    // Closing the editor, or quitting the game.
    const bool closed = quitting ? w.close() : editor->close();
    EXPECT_EQ(answerer.seen, QStringList{"Save the changes to the sea \u201c" + isolated("My sea") +
                                         "\u201d before leaving the editor?"});
    EXPECT_EQ(answerer.buttons.join(" / ").toStdString(), "Save as your sea|Cancel|&Discard");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(!open.isNull(), c.editorOpen);
    EXPECT_EQ(closed, !c.editorOpen);
    EXPECT_EQ(w.isVisible(), c.editorOpen || !quitting);  // Cancel keeps the game too
    EXPECT_EQ(YourSeas(data.path()).list().size(), c.saved ? 1u : 0u);
    // The draft stays while the changes are unsaved in the editor, and goes with it.
    EXPECT_EQ(QFileInfo::exists(DraftFile(data.path()).path()), c.editorOpen);
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorLeaving,
                         ::testing::Combine(::testing::ValuesIn(kLeaveCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<LeaveCase, bool>> &param) {
                             std::string name = std::get<0>(param.param).name;
                             for (char &ch : name)
                                 if (!std::isalnum((unsigned char)ch))
                                     ch = '_';
                             return name + (std::get<1>(param.param) ? "_quitting" : "_closing");
                         });

TEST_F(EditorFixture, LeavingWithNothingUnsavedAsksNothing)
{
    DialogAnswerer answerer;
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(EditorFixture, TheDraftComesBackAfterTheEditorIsKilled)
{
    keys({{Qt::Key_Space, kPlain}, {Qt::Key_R, kPlain}, {Qt::Key_Escape, kPlain}, {Qt::Key_Up, Qt::ShiftModifier}});
    keys({{Qt::Key_Space, kPlain}});
    const SeaDescription made = sea();
    // The draft timer, at a short interval: written while changes are unsaved.
    editor->setDraftInterval(1);
    ASSERT_TRUE(waitFor([&] { return DraftFile(data.path()).read() == made; }));
    // Killed: gone without being closed, as a crash leaves it.
    delete editor;
    ASSERT_EQ(w.seaEditor(), nullptr);

    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::Yes};
    w.makeSea();
    EXPECT_EQ(answerer.seen, QStringList{"Restore the sea you were making?"});
    EXPECT_EQ(answerer.details, QStringList{"\u201c" + isolated("My sea") + "\u201d, kept before the game ended."});
    ASSERT_NE(w.seaEditor(), nullptr);
    EXPECT_EQ(w.seaEditor()->draft().sea(), made);
    EXPECT_TRUE(w.seaEditor()->isWindowModified());  // brought back, never saved
    EXPECT_TRUE(w.seaEditor()->path().isEmpty());    // saved, it becomes a new sea
}

TEST_F(EditorFixture, ADraftDeclinedIsGoneAndTheNewSeaOpens)
{
    keys({{Qt::Key_Space, kPlain}});
    editor->writeDraft();
    delete editor;
    DialogAnswerer answerer;
    answerer.answers = {QMessageBox::No};
    w.makeSea();
    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(w.seaEditor()->draft().sea(), SeaDraft::newSea());
    EXPECT_FALSE(QFileInfo::exists(DraftFile(data.path()).path()));
}

TEST_F(EditorFixture, AFailedSaveKeepsTheSeaAndSaysWhy)
{
    // A file where the seas folder would be: nothing can be written there.
    QFile blocker(seasFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    keys({{Qt::Key_Space, kPlain}});
    const SeaDescription made = sea();
    DialogAnswerer answerer;
    EXPECT_FALSE(editor->save());
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(answerer.seen[0].startsWith("The sea could not be saved: ")) << answerer.seen[0].toStdString();
    EXPECT_GT(answerer.seen[0].size(), QString("The sea could not be saved: ").size() + 3);
    EXPECT_EQ(sea(), made);
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_TRUE(editor->path().isEmpty());
}

TEST_F(EditorFixture, ACopySavedElsewhereLeavesTheSeaAsItWas)
{
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath("for a friend.sorvane");
    editor->setCopyPathAsker([&] { return copy; });
    keys({{Qt::Key_Space, kPlain}});
    QTest::keyClick(canvas, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(YourSeas::read(copy).sea, sea());
    EXPECT_TRUE(editor->isWindowModified());  // a copy is not the sea saved
    EXPECT_TRUE(YourSeas(data.path()).list().empty());
}

TEST(WindowEditor, AShippedSeaIsEditedAsACopyAndSavedAsANewSea)
{
    QTemporaryDir data;
    MainWindow w(testWindow(data));
    showAndWait(w);
    const QString chartFile = QCoreApplication::applicationDirPath() + "/sorvane.xml";
    QFile shipped(chartFile);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray before = shipped.readAll();
    Chart chart;
    chart.loadFile(chartFile);
    const SeaDescription home = describeMap(chart, 0);
    w.openSeaEditor(home);
    SeaEditor *editor = w.seaEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(part<QAction>(*editor, "saveAction")->text(), "&Save as your sea");
    editor->draft().setName("Home waters, my way");
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(QFileInfo(editor->path()).absolutePath(), QDir(data.path()).filePath("seas"));
    shipped.seek(0);
    EXPECT_EQ(shipped.readAll(), before);
}

TEST(WindowEditor, ASeaOfYoursSavedMeanwhileByAnotherCopyIsKeptBesideTheEditorsOwn)
{
    QTemporaryDir data;
    SeaDescription bay = SeaDraft::newSea();
    bay.name = "Bay";
    const QString path = YourSeas(data.path()).save(bay, std::nullopt);
    MainWindow w(testWindow(data));
    showAndWait(w);
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed by another copy" : "as opened");
        w.openSeaEditor(YourSeas::read(path).sea, path);
        SeaEditor *editor = w.seaEditor();
        ASSERT_NE(editor, nullptr);
        editor->draft().placeIsland({200, 200});
        const SeaDescription mine = editor->draft().sea();
        SeaDescription theirs = YourSeas::read(path).sea;
        if (changedMeanwhile) {
            theirs.islands.push_back({400, 300});
            YourSeas(data.path()).save(theirs, 2, path);  // the other copy's Save
        }
        DialogAnswerer answerer;
        ASSERT_TRUE(editor->save());
        EXPECT_EQ(answerer.seen.size(), changedMeanwhile ? 1 : 0) << "told where its sea went";
        EXPECT_EQ(editor->path() == path, !changedMeanwhile);
        EXPECT_EQ(YourSeas::read(editor->path()).sea, mine);
        EXPECT_EQ(YourSeas::read(path).sea, changedMeanwhile ? theirs : mine);
        editor->close();
        ASSERT_TRUE(waitFor([&] { return w.seaEditor() == nullptr; }));
    }
}

TEST_F(EditorFixture, SailItHidesTheEditorUntilTheTrialEndsAndBringsItBackAsItWas)
{
    keys({{Qt::Key_Space, kPlain}, {Qt::Key_R, kPlain}, {Qt::Key_Escape, kPlain}, {Qt::Key_Down, Qt::ShiftModifier}});
    keys({{Qt::Key_Space, kPlain}});
    const SeaDescription made = sea();
    QTest::keyClick(canvas, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_TRUE(isHeldBy(w, "trial"));
    EXPECT_EQ(seaHash(w.voyage().sea()), seaHash(made));
    EXPECT_FALSE(part<QAction>(w, "makeSeaAction")->isEnabled());  // the trial holds the window

    // Quitting meanwhile asks the hidden editor; Cancel keeps the trial going.
    {
        DialogAnswerer answerer;
        answerer.answers = {QMessageBox::Cancel};
        EXPECT_FALSE(w.close());
        EXPECT_EQ(answerer.seen.size(), 1);
        EXPECT_TRUE(isHeldBy(w, "trial"));
    }

    activate(w);
    QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return editor->isVisible(); }));
    EXPECT_TRUE(isHeldBy(w, "player"));
    EXPECT_EQ(sea(), made);
    EXPECT_TRUE(editor->isWindowModified());
    editor->draft().undoStack().undo();  // its steps are still there
    EXPECT_EQ(sea().rocks.size(), 0u);
}

TEST_F(EditorFixture, TheSessionsEndAsksNothingAndKeepsTheUnsavedSeaAsTheDraft)
{
    keys({{Qt::Key_Space, kPlain}, {Qt::Key_Right, kPlain}});  // unsaved, and newer than any draft
    const SeaDescription made = sea();
    DialogAnswerer answerer;
    w.closeAtSessionEnd();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(DraftFile(data.path()).read(), made);
}

TEST_F(EditorFixture, TheSessionsEndWhileADialogOfTheEditorIsOpenKeepsTheEditorWhole)
{
    keys({{Qt::Key_Space, kPlain}});
    const SeaDescription made = sea();
    QPointer<SeaEditor> alive = editor;
    bool returned = false;
    // Save a Copy As… asks for a file; the session ends while it asks, inside
    // the asking's own event loop, as a file dialog runs one.
    editor->setCopyPathAsker([&] {
        QEventLoop asking;
        QTimer::singleShot(0, &asking, [&] { w.closeAtSessionEnd(); });
        QTimer::singleShot(50, &asking, &QEventLoop::quit);
        asking.exec();
        return QString();
    });
    QTimer::singleShot(0, editor, [&] {
        editor->saveCopy();
        returned = true;  // its own frame outlived the dialog: the editor was not deleted under it
    });
    ASSERT_TRUE(waitFor([&] { return returned; }));
    EXPECT_FALSE(alive.isNull());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(DraftFile(data.path()).read(), made);
}

TEST_F(EditorFixture, ASaveCarriesTheMarksAndMedalsOfAProofOfTheSeaAsItStands)
{
    editor->draft().placeIsland({150, 120});
    editor->draft().placeIsland({250, 200});
    auto *proof = part<ProofPanel>(*editor, "proofPanel");
    proof->prove(sea());
    ASSERT_TRUE(waitFor([&] { return proof->result().has_value(); }));
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(YourSeas::read(editor->path()).marks, proof->result()->marks);
    // Its medals too, and in a copy saved elsewhere.
    ASSERT_TRUE(proof->result()->medals.isProved());
    EXPECT_EQ(YourSeas::read(editor->path()).medals, proof->result()->medals);
    const QString copy = QDir(data.path()).filePath("copy.sorvane");
    editor->setCopyPathAsker([&] { return copy; });
    ASSERT_TRUE(editor->saveCopy());
    EXPECT_EQ(YourSeas::read(copy).medals, proof->result()->medals);
    // Changed since: the proof no longer speaks for it.
    editor->draft().nudgeSelection({1, 0});
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(YourSeas::read(editor->path()).marks, std::nullopt);
    EXPECT_EQ(YourSeas::read(editor->path()).medals, MedalTimes{});
}

TEST(WindowEditor, AProvedSeaOpenedAndSavedKeepsItsProofUntilItChanges)
{
    QTemporaryDir data;
    SeaDescription bay = SeaDraft::newSea();
    bay.name = "Bay";
    bay.islands = {{100, 100}, {300, 200}};
    const MedalTimes medals{2000, 1604};
    MainWindow w(testWindow(data));
    showAndWait(w);
    const struct {
        const char *name;
        std::function<void(SeaDraft &)> edit;
        bool keepsProof;
    } cases[] = {
        {"saved as it was opened", [](SeaDraft &) {}, true},
        {"renamed: the name is no part of the proof", [](SeaDraft &d) { d.setName("Bay of Ports"); }, true},
        {"an island placed: the proof no longer speaks for it",
         [](SeaDraft &d) {
             d.placeIsland({200, 300});
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a file of its own ("Bay", "Bay 2", ...).
        const QString path = YourSeas(data.path()).save(bay, 2, {}, medals);
        w.openSeaEditor(YourSeas::read(path).sea, path);
        SeaEditor *editor = w.seaEditor();
        ASSERT_NE(editor, nullptr);
        c.edit(editor->draft());
        ASSERT_TRUE(editor->save());
        const YourSea saved = YourSeas::read(editor->path());
        EXPECT_EQ(saved.marks, c.keepsProof ? std::optional(2) : std::nullopt);
        EXPECT_EQ(saved.medals, c.keepsProof ? medals : MedalTimes{});
        editor->close();
        ASSERT_TRUE(waitFor([&] { return w.seaEditor() == nullptr; }));
    }
}

TEST_F(EditorFixture, AtTheWindowsZoomTheCanvasGrowsAndAClickLandsOnTheSeasPoint)
{
    editor->setZoom(2);
    EXPECT_EQ(canvas->size(), QSize(964, 736));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(601, 401));
    ASSERT_EQ(sea().islands.size(), 2u);
    EXPECT_EQ(sea().islands[1], (SeaDescription::Island{300, 200}));
    EXPECT_EQ(canvas->seaPicture().size(), QSize(482, 368));  // drawn at 1x, shown at 2x
}
