#pragma once
// What the fit tests share: the shipped languages, from the build's one
// list of them, and a made-up language 40 % longer than English.
#include <QStringList>
#include <QTranslator>
#include <cmath>

inline QStringList shippedLanguages()
{
    return QString(SORVANE_LANGUAGES).split(' ', Qt::SkipEmptyParts);
}

// Every text 40 % longer than its English, in letters of middling width.
class LongerTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        const QString text = QString::fromUtf8(source);
        return text + QString(int(std::ceil(text.size() * 0.4)), QChar('e'));
    }
    bool isEmpty() const override { return false; }
};
