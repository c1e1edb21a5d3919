// Words from outside inside the game's sentences: whatever direction marks
// they hold, the words around them keep their order.
#include "base/errors.h"
#include "base/isolated.h"
#include "charts/chart.h"
#include "charts/xml_reader.h"
#include "reading_order_kit.h"
#include "testkit.h"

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

const QString kBefore = QStringLiteral("Save the changes to the sea \u201c");
const QString kAfter = QStringLiteral("\u201d before leaving the editor?");

TEST(Isolated, TheWordsAroundANameReadInOrderWhateverMarksItHolds)
{
    for (const Name &name : kNames)
        EXPECT_TRUE(outsideReadsInOrder(kBefore + isolated(name.text) + kAfter)) << name.what;
}

TEST(Isolated, TheSentenceTurnsAroundWithoutIt)
{
    // What the test above guards against: the bare name reverses the words after it.
    EXPECT_FALSE(outsideReadsInOrder(kBefore + kNames[0].text + kAfter));
}

TEST(Isolated, TheWordsAroundWhatAChartQuotesReadInOrder)
{
    // A value that is no number, and a line that is no XML, each with an override in it.
    const QString errors[] = {
        QString::fromStdString(errorOf([] { attributeToInt("\u202e12 tons"); })),
        QString::fromStdString(
            errorBoxText(errorOf([] { parseXml(QByteArray("<S>\n<a x='\u202e1'>\u202e</b>\n</S>")); }))),
    };
    for (const QString &error : errors) {
        EXPECT_TRUE(error.contains(QChar(0x2068))) << error.toStdString();
        EXPECT_TRUE(outsideReadsInOrder(error)) << error.toStdString();
    }
    EXPECT_TRUE(errors[1].endsWith(QString::fromUtf8("\u2069."))) << "the box's full stop after the line";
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
