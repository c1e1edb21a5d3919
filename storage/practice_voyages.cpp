/*
 * Tells practice voyages from the others by a folder prefix in their names, and merges both into
 * one list.
 */
#include "storage/practice_voyages.h"

#include "storage/voyage_writer.h"

#include <QDir>
#include <algorithm>

QString practiceFolder(const QString &voyagesFolder)
{
    return QDir(voyagesFolder).filePath(QLatin1String(kPracticeFolder));
}

bool isPracticeName(const QString &name)
{
    // The slash is part of the test: practice1.voyage is no practice.
    return name.startsWith(QLatin1String(kPracticeFolder) + QLatin1Char('/'));
}

QStringList voyageAndPracticeNames(const QString &voyagesFolder)
{
    QStringList names = VoyageWriter::listNames(voyagesFolder);
    const QString practice = practiceFolder(voyagesFolder);
    if (QDir(practice).exists())
        for (const QString &name : VoyageWriter::listNames(practice))
            names << QLatin1String(kPracticeFolder) + QLatin1Char('/') + name;
    // Names begin with the UTC time they were made: by name is by age.
    const auto base = [](const QString &name) { return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1); };
    // Compared without the folder, so a, c and practice/b come out as c, practice/b, a.
    std::stable_sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return base(a) > base(b); });
    return names;
}
