#pragma once
// Whether a text's own words read in order on the screen around the
// outside words isolated in it.
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>

// Lays the text out left to right, as a label does (a line break starts a
// new line), and checks each line: every character outside the isolates
// stands right of the one before it, and right of all of an isolate before
// it, so that nothing an isolate holds reaches the words after it.
inline bool outsideReadsInOrder(const QString &text)
{
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    lines.replace(u'\r', QChar::LineSeparator);
    QTextLayout layout(lines, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();
    constexpr qreal kNone = -1e9, kRounding = 0.5;
    int depth = 0, lastLine = -1;
    qreal lastOutside = kNone, furthest = kNone;
    for (int i = 0; i < lines.size(); ++i) {
        const char16_t c = lines[i].unicode();
        const bool opens = c >= 0x2066 && c <= 0x2068, pops = c == 0x2069;
        if (c == QChar::LineSeparator)
            continue;
        const QTextLine line = layout.lineForTextPosition(i);
        if (line.lineNumber() != lastLine) {
            lastLine = line.lineNumber();
            lastOutside = furthest = kNone;
        }
        const qreal x = line.cursorToX(i);
        if (opens)
            ++depth;
        if (depth > 0 || opens || pops) {
            furthest = std::max(furthest, x);
            if (pops && depth > 0)
                --depth;
            continue;
        }
        if (x <= lastOutside || x < furthest - kRounding)
            return false;
        lastOutside = furthest = x;
    }
    return true;
}
