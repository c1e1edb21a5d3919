// Every shipped catalogue, message by message: complete, with the source's
// place markers, accelerators, ending punctuation, blanks and line breaks,
// and no accelerator letter twice in one menu.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One message element, filled in while its tags close. An empty translations list means no form
// held text, which the test below treats as untranslated.
struct Message {
    QString context, source;
    QStringList translations;  // one, or one per plural form
    bool unfinished = false;
};

// Reads the file in one pass, gathering character data in text and handing it over when an element
// closes. The checks here are EXPECT, since ASSERT cannot be used in a function that returns a
// value; a failed read therefore still returns the messages gathered so far.
std::vector<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context, text;
    bool inTranslation = false, plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Drops the blanks and line breaks between tags, so that a source or translation holds
            // its own text alone.
            text.clear();
            if (xml.name() == u"message") {
                // The message takes the context read last, so a context's name has to come before
                // its messages in the file.
                messages.push_back({context, {}, {}, false});
            } else if (xml.name() == u"translation") {
                // A missing type attribute compares unequal and counts as finished.
                messages.back().unfinished = xml.attributes().value("type") == u"unfinished";
                inTranslation = true;
                plural = false;
            } else if (xml.name() == u"numerusform") {
                // Without this mark, the line break between the last form and the closing
                // translation tag would be taken for a translation of its own.
                plural = true;
            }
        } else if (xml.isCharacters()) {
            // Appended, because the reader may deliver one text in several pieces.
            text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"name")
                context = text;
            else if (xml.name() == u"source")
                messages.back().source = text;
            else if (xml.name() == u"numerusform" && !text.isEmpty())
                messages.back().translations << text;
            else if (xml.name() == u"translation") {
                // A plural message's forms are in; a plain one's text is the translation.
                if (!plural && !text.isEmpty())
                    messages.back().translations << text;
                inTranslation = false;
            }
            text.clear();
        }
    }
    // The loop also ends on an error, so a broken or cut-off file is told from a whole one only
    // here.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    EXPECT_FALSE(inTranslation);
    return messages;
}

// The set of place markers in a text. Sorting lets a translation change the word order and
// removing duplicates lets it repeat a marker: "%1 of %2" and "%2: %1, %2" both give %1 and %2.
QStringList markers(const QString &text)
{
    static const QRegularExpression marker(R"(%(\d|n))");
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The accelerator letter of a text ("&Game" gives G, "ゲーム(&G)" gives G), or none.
QChar accelerator(const QString &text)
{
    // Stops one short of the end, since an ampersand in last place has no letter after it.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // A doubled ampersand shows as a plain one. In "R&&D &Go" the pair is stepped over as a
        // whole and the result is G, not D.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // Upper case makes "&g" and "&G" the same key when a menu's letters are compared.
        return text[i + 1].toUpper();
    }
    return {};
}

// Counts accelerators by taking two off for each doubled ampersand: "R&&D &Go" has three
// ampersands and one pair, which leaves 1.
int accelerators(const QString &text)
{
    return text.count('&') - 2 * text.count("&&");
}

// The sentence's end, as a class: a full stop, a question, ... (the
// Japanese forms are the same ends).
QString ending(const QString &text)
{
    // Outer blanks would hide the real last character; the test compares them separately.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const QChar last = t.back();
    if (last == '.' || last == QChar(0x3002))
        return ".";
    if (last == '?' || last == QChar(0xFF1F))
        return "?";
    if (last == '!' || last == QChar(0xFF01))
        return "!";
    if (last == ':' || last == QChar(0xFF1A))
        return ":";
    // Only the single ellipsis character lands here. Three typed full stops end in "." and so do
    // not match a source that ends in the ellipsis.
    if (last == QChar(0x2026))
        return "...";
    // Letters, digits and brackets share one class, so "&Game" and "ゲーム(&G)" end alike.
    return "other";
}

// The entries of each menu (and of each window whose mnemonics share the
// Alt key with its menu bar), by their contexts and source texts.
const QStringList kMenus[] = {
    {"MainWindow|&Game", "MainWindow|&Settings", "MainWindow|&View", "MainWindow|&Replay", "MainWindow|&Help"},
    {"MainWindow|&New Voyage", "MainWindow|&Choose Sea\u2026", "MainWindow|Car&eer\u2026",
     "MainWindow|&Make a Sea\u2026", "MainWindow|&Demo", "MainWindow|R&ace\u2026", "MainWindow|&Pause",
     "MainWindow|Fast &Sailing", "MainWindow|&Resume Voyage", "MainWindow|&Hall of Fame", "MainWindow|&Totals\u2026",
     "MainWindow|&Watch Voyage\u2026", "MainWindow|&Logbook\u2026", "MainWindow|Logbook of the Last &Voyage",
     "MainWindow|&Open\u2026", "MainWindow|Ta&ke the Helm Here", "MainWindow|&Quit"},
    {"MainWindow|Play &Sounds", "MainWindow|Show &Hints", "MainWindow|&Clear Sea",
     "MainWindow|&Keyboard Reaches Every Control", "MainWindow|&Arrow Keys Steer", "MainWindow|Ghost's &Wake",
     "MainWindow|&Gamepad"},
    {"MainWindow|Zoom &In", "MainWindow|Zoom &Out", "MainWindow|&Actual Size", "MainWindow|&Full Screen"},
    {"MainWindow|&Faster", "MainWindow|&Slower", "MainWindow|&Back %1 Seconds", "MainWindow|&On %1 Seconds",
     "MainWindow|To the S&tart", "MainWindow|&Jump to the End", "MainWindow|Stop &Watching"},
    {"MainWindow|How to &Play", "MainWindow|&About %1", "MainWindow|About &Qt"},
    {"MainWindow|&Sail Now", "MainWindow|&Add to Your Seas"},
    {"HallOfFameDialog|&Seas", "HallOfFameDialog|&Best wins", "HallOfFameDialog|&Watch", "HallOfFameDialog|&Race",
     "HallOfFameDialog|&Logbook"},
    {"WatchVoyageDialog|&Watch", "WatchVoyageDialog|&Logbook"},
    {"ChooseSeaDialog|&Sail", "ChooseSeaDialog|&Edit a Copy"},
    {"SeaEditor|&Sea", "SeaEditor|&Edit", "SeaEditor|&Tools", "SeaEditor|Se&a", "SeaEditor|&Name:",
     "SeaEditor|&Clouds:", "SeaEditor|S&ide:", "SeaEditor|Da&mage:", "SeaEditor|T&ype:", "SeaEditor|Sur&vey",
     "ProofPanel|&Prove It"},
    {"SeaEditor|&Save", "SeaEditor|Save a &Copy As\u2026", "SeaEditor|Sai&l It", "SeaEditor|Cl&ose"},
    {"SeaEditor|&Save as your sea", "SeaEditor|Save a &Copy As\u2026", "SeaEditor|Sai&l It", "SeaEditor|Cl&ose"},
    {"SeaEditor|&Undo", "SeaEditor|&Redo", "SeaEditor|&Delete"},
    {"SeaEditor|&Island", "SeaEditor|&Rock", "SeaEditor|&Select"},
};

// The macro has to expand to a string literal, as it is joined to the folder name at compile time.
// The catalogues are thus found whatever the working directory.
QDir catalogues()
{
    return QDir(QStringLiteral(SORVANE_SOURCE_DIR "/translations"));
}

// For each language, the first loop compares every translation with its source and fills a lookup,
// which the second loop uses to go through the menus.
TEST(Catalogues, EachLanguageTranslatesEveryMessageAndKeepsItsForm)
{
    const QStringList files = catalogues().entryList({"sorvane_*.ts"}, QDir::Files, QDir::Name);
    // Also keeps the loop from passing with nothing to check when the folder is not found. A new
    // language has to raise this number.
    ASSERT_EQ(files.size(), 8) << "seven languages and English";
    for (const QString &file : files) {
        if (file == "sorvane_en.ts")
            continue;  // English is the source language: its catalogue stays empty
        SCOPED_TRACE(file.toStdString());
        const std::vector<Message> messages = readCatalogue(catalogues().filePath(file));
        // Catches a catalogue that parses well but yields hardly a message.
        ASSERT_GT(messages.size(), 100u);
        // The context is part of the key because windows share source texts, such as "&Watch" in
        // HallOfFameDialog and in WatchVoyageDialog.
        std::map<QString, QString> byMenuSource;  // "context|source" -> translation, for the menus
        for (const Message &m : messages) {
            const std::string what = (m.context + ": " + m.source).toStdString();
            ASSERT_FALSE(m.unfinished) << what;
            // Has to be ASSERT: front() below needs at least one translation.
            ASSERT_FALSE(m.translations.isEmpty()) << what;
            // Each plural form is held to the source by itself, so even a singular form must keep
            // its %n.
            for (const QString &t : m.translations) {
                EXPECT_EQ(markers(t), markers(m.source)) << what << " -> " << t.toStdString();
                EXPECT_EQ(accelerators(t), accelerators(m.source)) << what << " -> " << t.toStdString();
                EXPECT_EQ(ending(t), ending(m.source)) << what << " -> " << t.toStdString();
                EXPECT_EQ(t.count('\n'), m.source.count('\n')) << what << " -> " << t.toStdString();
                // Text length less the length without closing blanks gives their number: "Sea: "
                // is 5 - 4 = 1. Only the number is compared, not which blanks they are.
                EXPECT_EQ(t.size() - QString(t).remove(QRegularExpression("\\s+$")).size(),
                          m.source.size() - QString(m.source).remove(QRegularExpression("\\s+$")).size())
                    << "trailing blanks: " << what;
                EXPECT_EQ(t.size() - QString(t).remove(QRegularExpression("^\\s+")).size(),
                          m.source.size() - QString(m.source).remove(QRegularExpression("^\\s+")).size())
                    << "leading blanks: " << what;
            }
            byMenuSource[m.context + "|" + m.source] = m.translations.front();
        }
        for (const QStringList &menu : kMenus) {
            // A fresh set for each menu, as the same letter may serve in two different menus.
            QSet<QChar> letters;
            for (const QString &entry : menu) {
                // Checked before the lookup, because operator[] would insert an empty text for an
                // unknown key. A menu text changed in the program has to be changed in kMenus too.
                ASSERT_TRUE(byMenuSource.count(entry)) << entry.toStdString();
                const QChar letter = accelerator(byMenuSource[entry]);
                // A null letter means that the translation has no accelerator at all.
                EXPECT_FALSE(letter.isNull()) << entry.toStdString();
                EXPECT_FALSE(letters.contains(letter))
                    << "two entries of one menu on " << QString(letter).toStdString() << ": " << entry.toStdString();
                letters.insert(letter);
            }
        }
    }
}

}  // namespace
