#pragma once
// The career's progress as the bytes of career.json, beside records.json:
// the best medal won on each sea of the career, by the sea's key (the hash
// of its content, as in the hall of fame). Read as the records are: every
// value checked, one bad entry costing that entry alone.
#include "rules/medal.h"

#include <QByteArray>
#include <QString>
#include <map>

constexpr int kCareerVersion = 1;  // a file of a newer one is read and never written
constexpr char kCareerFileName[] = "career.json";
constexpr qint64 kMaxCareerBytes = 1024 * 1024;

using CareerMedals = std::map<QString, Medal>;  // by sea key; seas without a medal are not kept

struct CareerDocument {
    bool isCareer = false;  // false: not a career file of any version (why says how)
    QString why;            // untranslated
    int version = 0;
    CareerMedals medals;
    int skipped = 0;  // entries that failed their checks
};

CareerDocument parseCareer(const QByteArray &bytes);
QByteArray serializeCareer(const CareerMedals &medals);

// medals with won on seaKey, keeping the better of the two there.
void addMedal(CareerMedals &medals, const QString &seaKey, Medal won);
