#pragma once
// A voyage's time as the hall, a replay's status and the end box show it:
// minutes and seconds of the game's own time, in the locale's digits.
#include <QString>

class QLocale;

QString timeSailed(int ticks, const QLocale &locale);
