// The sea editor's draft: every command, its undo and redo, gives the sea
// that is saved; a saved sea reads back to the same content and survey; the
// selection follows the commands; the draft file comes back after a kill.
#include "charts/chart.h"
#include "charts/level.h"
#include "charts/survey_words.h"
#include "editor/draft_file.h"
#include "editor/sea_draft.h"
#include "storage/your_seas.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Steps = std::function<void(SeaDraft &)>;

// The map of a saved one-map chart, between <MAP ...> and </MAP>.
QByteArray mapOf(const QByteArray &chart)
{
    // The space in "<MAP " keeps the search from stopping at the enclosing <MAPS> tag. Both
    // searches take the first match, so a chart with two maps would give back the first.
    const qsizetype from = chart.indexOf("<MAP "), to = chart.indexOf("</MAP>");
    // The 6 is the length of "</MAP>", which puts the closing tag into the result. With either tag
    // missing the whole chart comes back, so a failed comparison prints all that was saved.
    return from < 0 || to < 0 ? chart : chart.mid(from, to + 6 - from);
}

// Reduces a survey to its wording, in order, so that surveys of two separately built worlds can be
// compared as plain lists.
QStringList surveyTexts(const SeaSurvey &survey)
{
    QStringList texts;
    for (const SurveyLine &line : surveyLineTexts(survey))
        texts << line.text;
    return texts;
}

// One row of the table: the steps run on a fresh new sea, then the saved map and the undo count
// are compared. The name also becomes part of the test's name, so it must stay unique once its
// punctuation is replaced.
struct CommandCase {
    const char *name;
    Steps steps;
    // Compared as exact text: the order of attributes and the empty <SHELFS/> count as well as the
    // values.
    const char *map;  // the saved map
    // Undone steps that can still be redone are counted too, so a row ending in an undo has the
    // same number as before that undo.
    int undoSteps;    // the steps on the undo stack
};

// Differs from kNewRock (34, 2, 0) in all three fields, so a placing that ignored the given fields
// would show in the saved map.
const RockFields kReef{40, 5, 1};

// Rows share no state. Each starts from one island at (50, 50), three clouds and an empty undo
// stack, so the placed island is number 1 and the first placed rock is number 0.
const CommandCase kCommandCases[] = {
    {"a new sea holds its home island where the ship starts", [](SeaDraft &) {},
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS/></MAP>)", 0},
    {"a placed island goes after the home port",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/><ISLE x="200" y="100"/></ISLES><SHELFS/></MAP>)", 1},
    {"a placed rock has the fields it was placed with",
     [](SeaDraft &d) {
         d.placeRock({120, 80}, kReef);
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="120" y="80" range="40" damage="5" type="1"/></SHELFS></MAP>)",
     1},
    {"a drag is one step to where it ended",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.startDrag();
         // These points are positions, not offsets, so the last one, (300, 200), is what gets
         // saved. The three moves join into one step, which with the placing makes two.
         for (QPoint p : {QPoint(210, 104), QPoint(260, 150), QPoint(300, 200)})
             d.dragTo({SeaItem::Kind::Island, 1}, p);
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/><ISLE x="300" y="200"/></ISLES><SHELFS/></MAP>)", 2},
    {"two drags are two steps; undo takes back the second",
     [](SeaDraft &d) {
         d.startDrag();
         d.dragTo({SeaItem::Kind::Island, 0}, {60, 60});
         // Starting a drag again parts this move from the one before, though both move the same
         // island. The undo below therefore returns to (60, 60), not to (50, 50).
         d.startDrag();
         d.dragTo({SeaItem::Kind::Island, 0}, {90, 70});
         d.undoStack().undo();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="60" y="60"/></ISLES><SHELFS/></MAP>)", 2},
    {"nudges of the selection add up in one step",
     [](SeaDraft &d) {
         // Placing selects the new rock, so the nudges need no select of their own.
         d.placeRock({120, 80}, kReef);
         // Nudges are offsets and join whatever their direction: x is 120 + 3 - 10 = 113 and y is
         // 80 + 10 = 90.
         for (QPoint by : {QPoint(1, 0), QPoint(1, 0), QPoint(1, 0), QPoint(0, 10), QPoint(-10, 0)})
             d.nudgeSelection(by);
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="113" y="90" range="40" damage="5" type="1"/></SHELFS></MAP>)",
     2},
    {"one undo takes back all the nudges, not the placing",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         for (int i = 0; i < 5; ++i)
             d.nudgeSelection({0, -1});
         // The five nudges had brought y to 95; one undo gives 100 again. The count stays 2
         // because the undone nudge step can still be redone.
         d.undoStack().undo();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/><ISLE x="200" y="100"/></ISLES><SHELFS/></MAP>)", 2},
    {"nudges back to the start leave no step",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.nudgeSelection({1, 0});
         // The joined move is now zero and its step leaves the stack, so the placing is the one
         // step left.
         d.nudgeSelection({-1, 0});
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/><ISLE x="200" y="100"/></ISLES><SHELFS/></MAP>)", 1},
    {"nudges of two objects are two steps",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.nudgeSelection({1, 0});
         // Selecting is no step itself, but the nudge after it moves another object and so cannot
         // join the last one. The undo puts island 0 back at (50, 50) and leaves island 1 at 201.
         d.select(SeaItem{SeaItem::Kind::Island, 0});
         d.nudgeSelection({0, 1});
         d.undoStack().undo();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/><ISLE x="201" y="100"/></ISLES><SHELFS/></MAP>)", 3},
    {"deleting the home port makes the next island the home port",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.placeRock({120, 80}, kReef);
         // The home port is simply the first island in the list. Removing number 0 moves (200,
         // 100) up into its place, and the rock is untouched.
         d.select(SeaItem{SeaItem::Kind::Island, 0});
         d.removeSelection();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="200" y="100"/></ISLES><SHELFS><SHELF x="120" y="80" range="40" damage="5" type="1"/></SHELFS></MAP>)",
     3},
    {"an undone delete puts the island back in its place in the list",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.select(SeaItem{SeaItem::Kind::Island, 0});
         d.removeSelection();
         // The island must return at number 0. Were it added at the end, (200, 100) would stay the
         // home port.
         d.undoStack().undo();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/><ISLE x="200" y="100"/></ISLES><SHELFS/></MAP>)", 2},
    {"a deleted rock of two leaves the other",
     [](SeaDraft &d) {
         d.placeRock({120, 80}, kReef);
         d.placeRock({300, 300}, kNewRock);
         // Rock 0 is the reef, so the rock that remains must carry the values of kNewRock.
         d.select(SeaItem{SeaItem::Kind::Rock, 0});
         d.removeSelection();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="300" y="300" range="34" damage="2" type="0"/></SHELFS></MAP>)",
     3},
    {"a rock's fields are set one by one",
     [](SeaDraft &d) {
         d.placeRock({120, 80}, kNewRock);
         d.setRockField(RockField::Side, 60);
         // Changes to different fields do not join: the placing and three fields make four steps.
         // Values outside the usual range, such as -3, are kept as given.
         d.setRockField(RockField::Damage, -3);
         d.setRockField(RockField::Type, 7);
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="120" y="80" range="60" damage="-3" type="7"/></SHELFS></MAP>)",
     4},
    {"a field set again at once is one step; its undo gives the field before",
     [](SeaDraft &d) {
         d.placeRock({120, 80}, kNewRock);
         // Eleven values in a row make one step, so the undo goes from 45 straight back to the 34
         // the rock was placed with, not to 44.
         for (int side = 35; side <= 45; ++side)
             d.setRockField(RockField::Side, side);
         d.undoStack().undo();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="120" y="80" range="34" damage="2" type="0"/></SHELFS></MAP>)",
     2},
    {"a rock's field without a rock selected changes nothing",
     [](SeaDraft &d) {
         d.placeRock({120, 80}, kNewRock);
         d.select(SeaItem{SeaItem::Kind::Island, 0});
         // With an island selected the call pushes no step at all, so the count stays at the one
         // placing.
         d.setRockField(RockField::Side, 99);
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="120" y="80" range="34" damage="2" type="0"/></SHELFS></MAP>)",
     1},
    {"the name and the clouds",
     [](SeaDraft &d) {
         // As when typing, the name is set anew for each longer text, and the four calls join into
         // one step. The last text also checks that &, < and > are escaped in the saved attribute.
         for (const char *typed : {"R", "Re", "Ree", "Reef & <Bay>"})
             d.setName(typed);
         d.setClouds(0);
     },
     R"(<MAP name="Reef &amp; &lt;Bay&gt;" wether="0"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS/></MAP>)", 2},
    {"undo to the start, then redo all",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.placeRock({120, 80}, kReef);
         d.setClouds(9);
         // Undoing and redoing move through the stack without changing its length, so three steps
         // remain after both loops.
         while (d.undoStack().canUndo())
             d.undoStack().undo();
         while (d.undoStack().canRedo())
             d.undoStack().redo();
     },
     R"(<MAP name="My sea" wether="9"><ISLES><ISLE x="50" y="50"/><ISLE x="200" y="100"/></ISLES><SHELFS><SHELF x="120" y="80" range="40" damage="5" type="1"/></SHELFS></MAP>)",
     3},
    {"a new command after an undo drops what could be redone",
     [](SeaDraft &d) {
         d.placeIsland({200, 100});
         d.undoStack().undo();
         d.placeRock({120, 80}, kReef);
         // Nothing is left to redo here: placing the rock discarded the undone island, which is
         // why the stack holds one step and not two.
         d.undoStack().redo();
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="120" y="80" range="40" damage="5" type="1"/></SHELFS></MAP>)",
     1},
    {"a nudge past the sea's edge is kept: the survey warns of it",
     [](SeaDraft &d) {
         d.placeRock({5, 80}, kNewRock);
         // The new x is 5 - 10 = -5; the draft does not hold positions within the sea.
         d.nudgeSelection({-10, 0});
     },
     R"(<MAP name="My sea" wether="3"><ISLES><ISLE x="50" y="50"/></ISLES><SHELFS><SHELF x="-5" y="80" range="34" damage="2" type="0"/></SHELFS></MAP>)",
     2},
};

class EditorCommands : public ::testing::TestWithParam<CommandCase> {};

}  // namespace

// Takes one row's result through saving, reading back and the game's own build, so that a command
// which looks right in the draft but is lost on the way to the file also fails.
TEST_P(EditorCommands, GiveTheSavedSea)
{
    const CommandCase &c = GetParam();
    QTemporaryDir data;
    SeaDraft draft(SeaDraft::newSea());
    c.steps(draft);
    EXPECT_EQ(draft.undoStack().count(), c.undoSteps);

    // Saved as the player's sea, and read back as after a restart.
    const QString path = YourSeas(data.path()).save(draft.sea(), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(mapOf(file.readAll()).toStdString(), c.map);
    const YourSea saved = YourSeas::read(path);
    // The text check above covers the map alone and not the reading; this one compares the content
    // that was read back with the draft still in memory.
    EXPECT_EQ(seaHash(saved.sea), seaHash(draft.sea()));

    // The game's own build of the saved chart surveys as the editor did.
    Chart chart;
    chart.loadFile(path);
    World world(ImageList::loadGamePictures());
    buildSea(chart, world, 0, 1);
    EXPECT_EQ(surveyTexts(surveySea(world)), surveyTexts(draft.survey()));
}

INSTANTIATE_TEST_SUITE_P(Table, EditorCommands, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase> &param) {
                             std::string name;
                             // Test names may hold letters, digits and underscores, so "a rock's
                             // fields" becomes a_rock_s_fields. The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (const char *p = param.param.name; *p; ++p)
                                 name += std::isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

TEST(EditorDraft, UndoAndRedoGiveBackTheSelectionWithTheSea)
{
    SeaDraft draft(SeaDraft::newSea());
    draft.placeIsland({200, 100});
    draft.placeRock({120, 80}, kNewRock);
    const SeaItem rock{SeaItem::Kind::Rock, 0}, island{SeaItem::Kind::Island, 1};
    EXPECT_EQ(draft.selection(), rock);  // what was placed
    // A selection is not on the undo stack, so the first undo below takes back the removal and not
    // this call.
    draft.select(island);
    draft.removeSelection();
    EXPECT_EQ(draft.selection(), std::nullopt);
    draft.undoStack().undo();
    EXPECT_EQ(draft.selection(), island);  // back, and selected as it was
    draft.undoStack().undo();              // the rock's placing
    EXPECT_EQ(draft.selection(), island);  // selected before it, as the place made it
    // The redo places the rock again and selects it, although the island was selected just before.
    draft.undoStack().redo();
    EXPECT_EQ(draft.selection(), rock);
}

TEST(EditorDraft, TabOrderGoesThroughIslandsThenRocksAndRound)
{
    SeaDraft draft(SeaDraft::newSea());
    draft.placeIsland({200, 100});
    draft.placeRock({120, 80}, kNewRock);
    // With nothing selected, the first step forward must land on island 0.
    draft.select(std::nullopt);
    const std::vector<SeaItem> forward = {{SeaItem::Kind::Island, 0},
                                          {SeaItem::Kind::Island, 1},
                                          {SeaItem::Kind::Rock, 0},
                                          {SeaItem::Kind::Island, 0}};
    for (const SeaItem &item : forward) {
        draft.selectNext(1);
        EXPECT_EQ(draft.selection(), item);
    }
    // From island 0 one step back wraps round to the last item, the rock.
    draft.selectNext(-1);
    EXPECT_EQ(draft.selection(), (SeaItem{SeaItem::Kind::Rock, 0}));
}

TEST(EditorDraft, AClickFindsTheTopmostObjectAndASmallRockByItsLeastSquare)
{
    SeaDraft draft(SeaDraft::newSea());
    draft.placeRock({60, 50}, kNewRock);  // over the home island's right half
    draft.placeRock({300, 300}, {2, 1, 0});
    EXPECT_EQ(draft.itemAt({60, 50}), (SeaItem{SeaItem::Kind::Rock, 0}));
    // The rock's side of 34 reaches 17 to the left of 60, to about 43. The point at 38 is
    // therefore clear of the rock but still on the island.
    EXPECT_EQ(draft.itemAt({38, 50}), (SeaItem{SeaItem::Kind::Island, 0}));
    // This rock's side is 2, yet a point 4 away on both axes finds it. The next check, 6 away,
    // finds nothing, which bounds the least square from both sides.
    EXPECT_EQ(draft.itemAt({304, 296}), (SeaItem{SeaItem::Kind::Rock, 1}));
    EXPECT_EQ(draft.itemAt({306, 300}), std::nullopt);
}

TEST(EditorDraft, TheSurveyFollowsEveryChangeAndNamesItsObject)
{
    SeaDraft draft(SeaDraft::newSea());
    ASSERT_EQ(draft.survey().notes.size(), 1u);
    EXPECT_EQ(draft.survey().notes[0].kind, SurveyNote::Kind::FewIslands);
    EXPECT_EQ(draft.itemOf(draft.survey().notes[0]), std::nullopt);  // the sea's, no object's

    draft.placeIsland({150, 60});
    draft.placeRock({150, 60}, kNewRock);
    // Still one note, but another one: the second island ended FewIslands, and the rock on top of
    // it brought UnderRock.
    ASSERT_EQ(draft.survey().notes.size(), 1u);
    const SurveyNote under = draft.survey().notes[0];
    EXPECT_EQ(under.kind, SurveyNote::Kind::UnderRock);
    EXPECT_EQ(draft.itemOf(under), (SeaItem{SeaItem::Kind::Island, 1}));
    EXPECT_EQ(surveyNoteText(draft.survey(), under),
              "island 1 at (150, 60) lies under rock 0: every stay there costs hull");

    // The rock was placed last and so is selected. It goes to x = 150 + 400 = 550, beyond the
    // sea's width of 482, which also uncovers the island and ends the earlier note.
    draft.nudgeSelection({400, 0});  // the rock, out of the sea
    ASSERT_EQ(draft.survey().notes.size(), 1u);
    EXPECT_EQ(draft.itemOf(draft.survey().notes[0]), (SeaItem{SeaItem::Kind::Rock, 0}));
    EXPECT_EQ(surveyNoteText(draft.survey(), draft.survey().notes[0]),
              "rock 0 at (550, 60) starts outside the sea: it will drift");
}

TEST(EditorDraft, ModifiedUntilSavedAndAgainAfterAChange)
{
    SeaDraft draft(SeaDraft::newSea());
    EXPECT_FALSE(draft.isModified());
    draft.placeIsland({200, 100});
    draft.nudgeSelection({1, 0});
    EXPECT_TRUE(draft.isModified());
    // Saving must also end the joining of nudges. If the next nudge joined the one before, the
    // undo below would give x = 200, not the saved 201.
    draft.markSaved();
    EXPECT_FALSE(draft.isModified());
    // A nudge after the save is a step of its own: undoing it is the saved sea.
    draft.nudgeSelection({1, 0});
    EXPECT_TRUE(draft.isModified());
    draft.undoStack().undo();
    EXPECT_FALSE(draft.isModified());
    EXPECT_EQ(draft.sea().islands[1].x, 201);

    // A draft brought back after a crash was never saved, whatever is undone.
    SeaDraft restored(SeaDraft::newSea());
    restored.markUnsaved();
    EXPECT_TRUE(restored.isModified());
    restored.placeIsland({1, 1});
    restored.undoStack().undo();
    EXPECT_TRUE(restored.isModified());
}

TEST(EditorDraft, ADraftFileBringsBackTheSeaAndNothingFromAFileThatIsNoSea)
{
    QTemporaryDir data;
    SeaDraft draft(SeaDraft::newSea());
    draft.placeRock({120, 80}, kNewRock);
    draft.setName("Half made");
    // The temporary object ends with this statement without removing its draft, so the file counts
    // as left behind and can be claimed below.
    DraftFile(data.path()).write(draft.sea());
    // A new file object, as the next run of the game makes one.
    DraftFile again(data.path());
    ASSERT_TRUE(again.claim(DraftFile::Which::Left));
    EXPECT_EQ(again.path(), data.filePath("editor-draft.sorvane"));
    EXPECT_EQ(again.read(), draft.sea());
    again.remove();
    EXPECT_EQ(again.read(), std::nullopt);

    // In turn: a file cut off in the middle of a tag, a complete one without a map, and an empty
    // one.
    for (const QByteArray &bytes :
         {QByteArray("<SORVANE><MAPS><MAP"), QByteArray("<SORVANE><MAPS></MAPS></SORVANE>"), QByteArray()}) {
        QFile file(again.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes. Without it the read could meet an empty file and
        // pass without testing these contents.
        file.close();
        EXPECT_EQ(again.read(), std::nullopt) << bytes.toStdString();
    }
}

TEST(EditorDraft, TwoCopiesKeepADraftEachAndOfferOnlyWhatAnEndedCopyLeft)
{
    // Two copies of the game on one data folder, each with its editor open.
    QTemporaryDir data;
    SeaDescription first = SeaDraft::newSea(), second = SeaDraft::newSea();
    first.name = "First";
    second.name = "Second";
    // Held by pointer so that the test can end this copy at a chosen moment, while the second one
    // lives on.
    auto one = std::make_unique<DraftFile>(data.path());
    DraftFile two(data.path());
    ASSERT_TRUE(one->claim());
    ASSERT_TRUE(two.claim());
    EXPECT_NE(one->path(), two.path());
    one->write(first);
    two.write(second);
    EXPECT_EQ(one->read(), first);
    EXPECT_EQ(two.read(), second);

    {
        // A third editor opening meanwhile finds no draft of its own to offer:
        // the other two are still being made.
        DraftFile third(data.path());
        ASSERT_TRUE(third.claim());
        EXPECT_NE(third.path(), one->path());
        EXPECT_NE(third.path(), two.path());
        EXPECT_EQ(third.read(), std::nullopt);
    }

    // The first copy ends without removing its draft (killed). An editor
    // opened for a new sea never takes that draft over unasked; the offer
    // takes it, and only a claimed draft is ever removed.
    const QString left = one->path();
    // Destroying the object gives up its claim but leaves the file, as a killed game would. The
    // path is taken first because the pointer is null afterwards.
    one.reset();
    {
        DraftFile fresh(data.path());
        ASSERT_TRUE(fresh.claim());
        EXPECT_NE(fresh.path(), left);
        EXPECT_EQ(fresh.read(), std::nullopt);
        DraftFile(data.path()).remove();  // not claimed: removes nothing
        // Removes its own draft, if any, so that the claims on left drafts below find just those
        // of the first two copies.
        fresh.remove();
    }
    DraftFile next(data.path());
    // The second copy still holds its claim, so the first copy's draft is the one that can be
    // offered.
    ASSERT_TRUE(next.claim(DraftFile::Which::Left));
    EXPECT_EQ(next.path(), left);
    EXPECT_EQ(next.read(), first);
    // Declined and removed, the next left draft is the next to be offered.
    next.remove();
    next.release();
    // Releasing without removing leaves the file with no owner, which stands for the kill although
    // the object itself lives to the end of the test.
    two.release();  // the second copy is killed too
    DraftFile last(data.path());
    ASSERT_TRUE(last.claim(DraftFile::Which::Left));
    EXPECT_EQ(last.read(), second);
}
