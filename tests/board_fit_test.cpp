// The board keeps its size in every language: each caption of its labels
// and buttons fits its control, and each control its panel, in every
// shipped catalogue and in a made-up one 40 % longer than English, at
// every zoom.
#include "language_kit.h"
#include "shell/board.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Measures the translated text of the labels and tool buttons against the widths the controls
// really have, once per zoom of a board built under one language. The test installs a translator
// before it builds the board, so that the captions set during construction already go through it,
// and removes it again before the next language. The language and zoom travel along as one string,
// so that a failure names both.
void expectEveryCaptionFitsAt(const Board &board, const std::string &language)
{
    for (const QLabel *label : board.findChildren<QLabel *>()) {
        // The board is never shown here, so isVisible() would be false for every label;
        // isVisibleTo() asks whether the label would show if the board did.
        if (label->text().isEmpty() || !label->isVisibleTo(&board))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width()) << language << ": \"" << label->text().toStdString() << "\"";
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
            << language << ": \"" << label->text().toStdString() << "\" leaves its panel";
    }
    for (const QToolButton *button : board.findChildren<QToolButton *>()) {
        // A text 40 pixels wide needs a button of at least 46.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 6;  // its frame
        EXPECT_LE(needed, button->width()) << language << ": \"" << button->text().toStdString() << "\"";
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()))
            << language << ": \"" << button->text().toStdString() << "\" leaves its panel";
    }
}

void expectEveryCaptionFits(Board &board, const std::string &language)
{
    for (int zoom : {1, 2, 3}) {
        board.setZoom(zoom);
        expectEveryCaptionFitsAt(board, language + " at zoom " + std::to_string(zoom));
    }
}

TEST(BoardFit, EveryCaptionFitsInEveryLanguage)
{
    for (const QString &language : shippedLanguages()) {
        QTranslator catalogue;
        // A catalogue that does not load ends the whole test, the longer one included.
        ASSERT_TRUE(catalogue.load(QString(":/i18n/sorvane_%1.qm").arg(language))) << language.toStdString();
        QCoreApplication::installTranslator(&catalogue);
        Board board(nullptr);
        // A catalogue that loads but translates nothing would leave the English captions, and the
        // measurements would then say nothing about this language.
        EXPECT_NE(board.findChild<QToolButton *>("goButton")->text(), "GO")
            << language.toStdString() << " speaks English";
        expectEveryCaptionFits(board, language.toStdString());
        QCoreApplication::removeTranslator(&catalogue);
    }
    LongerTranslator longer;
    QCoreApplication::installTranslator(&longer);
    Board board(nullptr);
    expectEveryCaptionFits(board, "40 % longer");
    QCoreApplication::removeTranslator(&longer);
}

}  // namespace
