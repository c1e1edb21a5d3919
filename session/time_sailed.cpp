/*
 * Turns ticks into minutes and seconds, dropping any unfinished second.
 */
#include "session/time_sailed.h"

#include "rules/pace.h"

#include <QCoreApplication>
#include <QLocale>

QString timeSailed(int ticks, const QLocale &locale)
{
    const int seconds = ticks / kTicksPerSecond;
    // Padded with the locale's own zero: 65 seconds reads 1:05.
    const QString ss = locale.toString(seconds % 60).rightJustified(2, locale.zeroDigit().front());
    return QCoreApplication::translate("HallOfFameDialog", "%1:%2", "minutes:seconds")
        .arg(locale.toString(seconds / 60), ss);
}
