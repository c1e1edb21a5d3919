// Words from outside inside the game's sentences: whatever direction marks
// they hold, the words around them keep their order.
#include "base/isolated.h"

#include <QFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

const QChar kFsi(0x2068), kPdi(0x2069);

// Names as a chart, a draft or the editor may give them.
const struct Name {
    const char *what;
    QString text;
} kNames[] = {
    {"an override left open", QString::fromUtf8("Zo\u00eb \u202eRTL")},
    {"a right-to-left embedding left open", QString::fromUtf8("\u202b\u05e9\u05dc\u05d5\u05dd 42")},
    {"a right-to-left isolate left open", QString::fromUtf8("\u2067\u05d9\u05dd abc")},
    {"a right-to-left name, an isolate left open", QString::fromUtf8("\u05d0\u05d1 \u2067x")},
    {"overrides nested in an isolate", QString::fromUtf8("a\u2067b\u202ec\u202dd")},
    {"a closed isolate, then an override", QString::fromUtf8("\u2067x\u2069\u202ey")},
    {"a pop of no isolate, then an override", QString::fromUtf8("x\u2069\u202ey")},
    {"pops of nothing", QString::fromUtf8("\u202c\u202cx\u2069\u2069")},
    {"a right-to-left name, closed", QString::fromUtf8("\u202e\u05d0\u05d1\u202c")},
};

// One line of a sentence laid out left to right as a label lays it out.
struct Line {
    explicit Line(const QString &text) : layout(text, QFont())
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
    }
    // Whether the characters from..to-1 stand left to right on the screen.
    bool readsInOrder(int from, int to) const
    {
        for (int i = from; i + 1 < to; ++i)
            if (line.cursorToX(i) >= line.cursorToX(i + 1))
                return false;
        return true;
    }
    QTextLayout layout;
    QTextLine line;
};

const QString kBefore = QStringLiteral("Save the changes to the sea \u201c");
const QString kAfter = QStringLiteral("\u201d before leaving the editor?");

TEST(Isolated, TheWordsAroundANameReadInOrderWhateverMarksItHolds)
{
    for (const Name &name : kNames) {
        SCOPED_TRACE(name.what);
        const QString shown = isolated(name.text);
        const QString sentence = kBefore + shown + kAfter;
        const Line line(sentence);
        EXPECT_TRUE(line.readsInOrder(0, int(kBefore.size())));
        EXPECT_TRUE(line.readsInOrder(int(sentence.size() - kAfter.size()), int(sentence.size())));
        // The name stands between the quotes, wholly.
        const qreal open = line.line.cursorToX(int(kBefore.size()));
        const qreal close = line.line.cursorToX(int(sentence.size() - kAfter.size()));
        for (int i = int(kBefore.size()); i <= int(sentence.size() - kAfter.size()); ++i) {
            EXPECT_GE(line.line.cursorToX(i), open - 0.5) << i;
            EXPECT_LE(line.line.cursorToX(i), close + 0.5) << i;
        }
    }
}

TEST(Isolated, TheSentenceTurnsAroundWithoutIt)
{
    // What the line above guards against: the bare name reverses the words after it.
    const QString sentence = kBefore + kNames[0].text + kAfter;
    EXPECT_FALSE(Line(sentence).readsInOrder(int(sentence.size() - kAfter.size()), int(sentence.size())));
}

TEST(Isolated, TheNameIsWrappedAndKeepsItsCharacters)
{
    const struct {
        QString words, shown;
    } cases[] = {
        {"", QString(kFsi) + kPdi},
        {"Home waters", kFsi + QStringLiteral("Home waters") + kPdi},
        // What is left open is closed, innermost first: a PDF for an embedding, a PDI for an isolate.
        {QString::fromUtf8("a\u202eb"), QString::fromUtf8("\u2068a\u202eb\u202c\u2069")},
        {QString::fromUtf8("\u2067a\u202bb"), QString::fromUtf8("\u2068\u2067a\u202bb\u202c\u2069\u2069")},
        // A PDI closes the embeddings opened inside its isolate; a PDF does not pass an isolate.
        {QString::fromUtf8("\u2067\u202ea\u2069"), QString::fromUtf8("\u2068\u2067\u202ea\u2069\u2069")},
        {QString::fromUtf8("\u202e\u2067a\u202c"), QString::fromUtf8("\u2068\u202e\u2067a\u202c\u2069\u202c\u2069")},
        // A PDI of no isolate of the name would close the wrapper: left out.
        {QString::fromUtf8("a\u2069\u202eb"), QString::fromUtf8("\u2068a\u202eb\u202c\u2069")},
        // Each paragraph of the name is isolated on its own.
        {QString::fromUtf8("\u202ea\u2029b"), QString::fromUtf8("\u2068\u202ea\u202c\u2069\u2029\u2068b\u2069")},
        {QString::fromUtf8("a\nb"), QString::fromUtf8("\u2068a\u2069\n\u2068b\u2069")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isolated(c.words), c.shown) << c.words.toStdString();
}

}  // namespace
