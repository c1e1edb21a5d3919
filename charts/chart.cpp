/*
 * Holds at most one parsed chart and answers questions about its maps by walking from the root to
 * MAPS and on to the map's position. The map queries check their index against mapCount(), which
 * is 0 without a document, so past that check the optional is known to be filled. They answer a
 * missing or malformed attribute with an empty value, whereas attributeToInt throws. The remaining
 * functions choose the chart's path, beside the program first and then installed.
 */
#include "charts/chart.h"

#include "base/isolated.h"
#include "charts/chart_error.h"
#include "charts/xml_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

void Chart::loadFile(const QString &path)
{
    // Emptied before parsing, because the assignment alone would keep the old chart when the
    // parser throws.
    document_.reset();
    document_ = parseXmlFile(path);
}

void Chart::loadFile(const QByteArray &nativePath)
{
    document_.reset();
    document_ = parseXmlFile(nativePath);
}

void Chart::load(const QByteArray &bytes)
{
    document_.reset();
    document_ = parseXml(bytes);
}

XmlTree &Chart::document()
{
    if (!document_)
        throw ChartError("No active document");
    return *document_;
}

int Chart::mapCount()
{
    if (!document_)
        return 0;
    const auto count = document_->childCount(document_->childNamed(document_->root(), "MAPS"));
    // Clamped before the cast, since a count beyond the int range would come out as a wrong
    // number.
    return int(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

QString Chart::mapName(int map)
{
    if (map < 0 || map >= mapCount())
        return {};
    XmlTree &doc = *document_;
    const auto name = doc.attribute(doc.child(doc.childNamed(doc.root(), "MAPS"), map), "name");
    return name ? QString::fromUtf8(name->data(), qsizetype(name->size())) : QString();
}

std::optional<int> Chart::mapDifficulty(int map)
{
    if (map < 0 || map >= mapCount())
        return std::nullopt;
    XmlTree &doc = *document_;
    const auto text = doc.attribute(doc.child(doc.childNamed(doc.root(), "MAPS"), map), "difficulty");
    // Exactly one character from 1 to 5: "3" gives 3, while "03", " 3" and "6" give none.
    if (!text || text->size() != 1 || (*text)[0] < '1' || (*text)[0] > '5')
        return std::nullopt;
    return (*text)[0] - '0';
}

namespace {

// A medal's time: digits only, 1 to kMostMedalTicks; 0 for anything else.
int medalTicks(std::optional<std::string_view> text)
{
    // At most seven digits, so ticks cannot pass 9999999 and the int never overflows before the
    // range check.
    if (!text || text->empty() || text->size() > 7)
        return 0;
    int ticks = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9')
            return 0;
        ticks = ticks * 10 + (c - '0');
    }
    return ticks <= kMostMedalTicks ? ticks : 0;
}

}  // namespace

MedalTimes Chart::mapMedalTimes(int map)
{
    if (map < 0 || map >= mapCount())
        return {};
    XmlTree &doc = *document_;
    const auto node = doc.child(doc.childNamed(doc.root(), "MAPS"), map);
    // An unusable time arrives as 0 and costs the map both medals: silver "900" with gold "abc"
    // becomes {900, 0}, which keptMedalTimes turns into no times.
    return keptMedalTimes({medalTicks(doc.attribute(node, "silver")), medalTicks(doc.attribute(node, "gold"))});
}

QString chartFileNameFor(const QString &programDir)
{
    const QDir dir(programDir);
    const QString beside = dir.filePath("sorvane.xml");
    if (QFileInfo::exists(beside))
        return beside;
    // The build says where the installed chart lies from the installed program.
    const QString installed = QDir::cleanPath(dir.filePath(installedChartFolder() + "/sorvane.xml"));
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

QString installedChartFolder()
{
    return QStringLiteral(SORVANE_DATA_FROM_BIN);
}

QString chartFileName()
{
    return chartFileNameFor(QCoreApplication::applicationDirPath());
}

int attributeToInt(std::optional<std::string_view> value)
{
    if (!value)
        throw ChartError("Could not convert variant of type (Null) into type (Integer)");
    const std::string_view text = *value;
    auto refuse = [&]() -> int {
        throw ChartError("'" + isolated(QString::fromUtf8(text.data(), qsizetype(text.size()))).toStdString() +
                         "' is not a valid integer value");
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Empty text, blanks alone and a lone sign all end here, since no digit is left to read.
    if (i == text.size())
        return refuse();
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return refuse();
        v = v * 10 + (text[i] - '0');
        // One past the largest int is let through so that -2147483648 can be read. Checking after
        // each digit also keeps v from overflowing on a long text.
        if (v > (long long)std::numeric_limits<int>::max() + 1)
            return refuse();
    }
    if (negative)
        v = -v;
    // Without a minus sign 2147483648 is still one too many; negated, it fits.
    if (v > std::numeric_limits<int>::max())
        return refuse();
    return int(v);
}
