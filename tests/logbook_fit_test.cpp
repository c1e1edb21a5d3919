// The logbook window in every language and in one 40 % longer than
// English: within an XGA screen, every caption, figure and button whole,
// the dockings' list without a scroll bar sideways, each figure named for a
// screen reader in the window's language, and the sea by its name there.
#include "base/isolated.h"
#include "language_kit.h"
#include "shell/logbook_window.h"
#include "storage/logbook_picture.h"
#include "storage/voyage_file.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LogbookFit : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        if (GetParam() == "longer") {
            translator_ = std::make_unique<LongerTranslator>();
        } else {
            translator_ = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator_->load(QString(":/i18n/sorvane_%1.qm").arg(GetParam())));
        }
        QCoreApplication::installTranslator(translator_.get());
    }
    void TearDown() override { QCoreApplication::removeTranslator(translator_.get()); }

    std::unique_ptr<QTranslator> translator_;
};

TEST_P(LogbookFit, TheWindowShowsItsFiguresWholeWithinASmallScreen)
{
    // A voyage not proved too: its sentence stands beside the figures.
    VoyageLog log = readVoyageFile(QStringLiteral(SORVANE_SOURCE_DIR "/tests/replays/map05.voyage"));
    for (const bool proved : {true, false}) {
        SCOPED_TRACE(proved ? "proved" : "not proved");
        VoyageLog sailed = log;
        if (!proved)
            sailed.events.back().hash ^= 1;
        const VoyageTrace trace = traceVoyage(sailed, ImageList::loadGamePictures());
        LogbookWindow logbook(trace, "map05.voyage");
        logbook.show();
        QCoreApplication::processEvents();
        EXPECT_LE(logbook.frameGeometry().width(), 1024);
        EXPECT_LE(logbook.frameGeometry().height(), 740);
        for (const QLabel *label : logbook.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&logbook) || label->text().isEmpty())
                continue;
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
            else
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        int buttons = 0;
        for (const QAbstractButton *button : logbook.findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(&logbook) || button->text().isEmpty())
                continue;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            ++buttons;
        }
        EXPECT_GE(buttons, 2);
        auto *dockings = logbook.findChild<QListWidget *>("logbookDockings");
        ASSERT_NE(dockings, nullptr);
        EXPECT_EQ(dockings->count(), int(trace.dockings.size()));
        EXPECT_FALSE(dockings->horizontalScrollBar()->isVisible());

        // Each figure says its name and its value, in the window's language.
        const QString outcome = QCoreApplication::translate("Logbook", "Outcome");
        auto *figure = logbook.findChild<QLabel *>("logbookFigure1");
        ASSERT_NE(figure, nullptr);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(figure);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->text(QAccessible::Name).startsWith(outcome)) << read->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(read->text(QAccessible::Name).contains(figure->text()));
        // The sea by the name the rest of the game gives it in this language.
        const QString sea = QCoreApplication::translate("Sea", trace.sea.name.toUtf8().constData());
        auto *seaFigure = logbook.findChild<QLabel *>("logbookFigure0");
        ASSERT_NE(seaFigure, nullptr);
        EXPECT_EQ(seaFigure->text(), isolated(sea));
        EXPECT_TRUE(logbook.windowTitle().contains(sea)) << logbook.windowTitle().toStdString();
        // Each plot's title whole beside its legend in the picture.
        const LogbookLayout layout = logbookLayout();
        const LogbookPlots plots = logbookPlots(trace);
        for (const auto &[plot, area] : {std::pair{&plots.reputation, layout.reputation},
                                         {&plots.fuel, layout.fuel},
                                         {&plots.hull, layout.hull},
                                         {&plots.money, layout.money}})
            EXPECT_EQ(plot->shownTitle(logbookFont(), area), plot->title);
        logbook.close();
    }
}

QStringList everyLanguage()
{
    return shippedLanguages() << "longer";
}

INSTANTIATE_TEST_SUITE_P(Languages, LogbookFit, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<QString> &row) { return row.param.toStdString(); });

}  // namespace
