// The window in the desktop's language: its buttons, its menus, a message
// of the rules, and Qt's own Yes and No to "Play new game?", in German and
// in Japanese; the tutorial's lines in every language, each whole in the
// status bar beside the sea's name at 1x; and a race's first hint whole, in
// the bar or beside the helm.
#include "language_kit.h"
#include "rules/hint_cues.h"
#include "rules/tutorial_steps.h"
#include "shell/helm_note.h"
#include "shell/main_window.h"
#include "shell/translations.h"
#include "window_kit.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The catalogues of one language, installed for as long as it lives.
struct Speaking {
    explicit Speaking(const char *language) { chosen = installTranslations(*qApp, QLocale(language)); }
    ~Speaking()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QString chosen;
};

TEST(WindowLanguage, TheWindowSpeaksTheDesktopsLanguage)
{
    const struct {
        const char *language;
        QString yes, no, ok;
    } cases[] = {
        {"de", "&Ja", "&Nein", "OK"},
        // Qt's Japanese catalogue leaves OK in Latin letters; the game's says it.
        {"ja", QString::fromUtf8("\u306f\u3044(&Y)"), QString::fromUtf8("\u3044\u3044\u3048(&N)"),
         QString::fromUtf8("\u4e86\u89e3")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        Speaking speaking(c.language);
        ASSERT_EQ(speaking.chosen, c.language);
        QTemporaryDir data;
        MainWindow w(testWindow(data));
        showAndWait(w);
        const QString go = QCoreApplication::translate("Board", "GO");
        EXPECT_NE(go, "GO");
        EXPECT_EQ(part<QToolButton>(w, "goButton")->text(), go);
        EXPECT_NE(w.menuBar()->actions().first()->text(), "&Game");
        EXPECT_EQ(w.menuBar()->actions().first()->text(), QCoreApplication::translate("MainWindow", "&Game"));
        DialogAnswerer answerer;  // OK to the refusal and the outcome, then No
        w.buyFuel();              // no money yet
        setSailDry(w);
        w.onGameTick();
        ASSERT_EQ(answerer.seen.size(), 3);
        EXPECT_EQ(answerer.seen[0], QCoreApplication::translate("Voyage", "You not enought money to buy fuel"));
        EXPECT_NE(answerer.seen[0], "You not enought money to buy fuel");
        EXPECT_EQ(answerer.seen[2], QCoreApplication::translate("Voyage", "Play new game?"));
        EXPECT_EQ(answerer.buttons[2], c.yes + "|" + c.no);
        EXPECT_EQ(answerer.buttons[0], c.ok);
    }
}

TEST(WindowLanguage, TheTutorialsLinesStandWholeInTheStatusBarInEveryLanguage)
{
    QStringList english;  // before any catalogue is installed
    for (int s = 0; s <= int(TutorialStep::Done); ++s)
        english << tutorialText(TutorialStep(s));
    for (const QString &language : QStringList{"en"} + shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Speaking speaking(language.toLatin1().constData());
        QTemporaryDir data;
        MainWindow w(testWindow(data));
        showAndWait(w);
        w.sailTutorial();
        ASSERT_EQ(std::string(w.helm().name()), "tutorial");
        QCoreApplication::processEvents();
        // The status bar paints its message from x = 6 to 6 px short of the
        // first permanent widget: the sea's name and the status word.
        const int room = part<QLabel>(w, "statusLabel")->geometry().left() - 12;
        for (int s = 0; s <= int(TutorialStep::Done); ++s) {
            const QString line = tutorialText(TutorialStep(s));
            if (language != "en") {
                EXPECT_NE(line, english[s]) << "translated";
            }
            EXPECT_LE(w.statusBar()->fontMetrics().horizontalAdvance(line), room) << line.toStdString();
        }
    }
}

TEST(WindowLanguage, ARacesFirstHintIsWholeInTheBarOrBesideTheHelmInEveryLanguage)
{
    // The race's words beside the sea's name leave the hint less room.
    int cut = 0;
    for (const QString &language : QStringList{"en"} + shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Speaking speaking(language.toLatin1().constData());
        QTemporaryDir data;
        WindowOptions options = testWindow(data);
        options.raceCaptain = true;
        MainWindow w(options);
        showAndWait(w);
        ASSERT_TRUE(waitFor([&] { return std::string(w.helm().name()) == "race"; }));
        part<QTimer>(w, "gameTimer")->stop();
        w.setZoom(1);
        w.statusBar()->clearMessage();
        QCoreApplication::processEvents();  // the bar laid out at 1x
        w.onGameTick();
        QCoreApplication::processEvents();
        const QString hint = hintText(Hint::SetSail, w.voyage().world());
        ASSERT_EQ(w.statusBar()->currentMessage(), hint);
        if (HelmNote::fitsIn(*w.statusBar(), hint))
            continue;
        ++cut;
        auto *note = part<HelmNote>(w, "helmNote");
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), hint);
        EXPECT_LE(note->heightForWidth(note->width()), note->height()) << "every line of it shows";
    }
    EXPECT_GT(cut, 0) << "some language's hint is cut by the bar, or this tests nothing";
}

}  // namespace
