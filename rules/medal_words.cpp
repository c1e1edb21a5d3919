/*
 * Puts medals and their time limits into the player's words: a bare name, a line with both limits,
 * and a note on the medal held. Limits go through medalClock, so they read alike in each text.
 * Where there is nothing to tell, the result is an empty string.
 */
#include "rules/medal_words.h"

#include "rules/pace.h"

#include <QCoreApplication>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Medal", text);
}

}  // namespace

QString medalName(Medal medal)
{
    switch (medal) {
    case Medal::Gold:
        return translated(QT_TRANSLATE_NOOP("Medal", "Gold"));
    case Medal::Silver:
        return translated(QT_TRANSLATE_NOOP("Medal", "Silver"));
    case Medal::Bronze:
        return translated(QT_TRANSLATE_NOOP("Medal", "Bronze"));
    case Medal::None:
        break;
    }
    return {};
}

QString medalClock(int ticks)
{
    // Whole seconds only, the rest of a second is dropped; 125 seconds read 2:05, and an hour
    // reads 60:00.
    const int seconds = ticks / kTicksPerSecond;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString medalTimesLine(const MedalTimes &times)
{
    if (!times.isProved())
        return {};
    //: The medals of a sea: %1 the time a win earns gold within, %2 silver
    return translated(QT_TRANSLATE_NOOP("Medal", "Gold %1 · silver %2"))
        .arg(medalClock(times.goldTicks), medalClock(times.silverTicks));
}

QString medalNote(Medal medal, const MedalTimes &times)
{
    switch (medal) {
    case Medal::Gold:
        return translated(QT_TRANSLATE_NOOP("Medal", "Gold medal — within %1")).arg(medalClock(times.goldTicks));
    case Medal::Silver:
        // No check for a proof here: medalFor gives silver and gold only with proved times, so the
        // times passed must be those the medal was judged by.
        return translated(QT_TRANSLATE_NOOP("Medal", "Silver medal — gold within %1")).arg(medalClock(times.goldTicks));
    case Medal::Bronze:
        if (!times.isProved())
            return translated(QT_TRANSLATE_NOOP("Medal", "Bronze medal"));
        return translated(QT_TRANSLATE_NOOP("Medal", "Bronze medal — silver within %1, gold within %2"))
            .arg(medalClock(times.silverTicks), medalClock(times.goldTicks));
    case Medal::None:
        break;
    }
    return {};
}
