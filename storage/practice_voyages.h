#pragma once
// Practice voyages (a watched voyage taken over at one of its ticks) are
// kept apart from the player's own, in the voyages folder's practice/: the
// clean-up of each folder keeps its own newest, so practising never pushes
// out a voyage the player sailed, and no practice is ever in the hall of
// fame or resumed. Watch Voyage lists both, a practice by its name here
// ("practice/NAME.voyage", a path inside the voyages folder).
#include <QString>
#include <QStringList>

constexpr char kPracticeFolder[] = "practice";

// The practice folder inside a voyages folder.
QString practiceFolder(const QString &voyagesFolder);
// Whether a name of voyageAndPracticeNames() is a practice's.
bool isPracticeName(const QString &name);
// The kept voyages and the practices, the newest first (by the time their
// names begin with), each named as inside the voyages folder.
QStringList voyageAndPracticeNames(const QString &voyagesFolder);
