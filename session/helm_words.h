#pragma once
// What each kind of holder adds to How to Play's table of keys, in the
// order the table shows them: a new kind of holder adds its rows here.
#include "session/helm.h"

#include <functional>

// keysOf: keys in the desktop's own words, as the rest of the table shows them.
QList<HelmKeyRow> holdersKeyRows(const std::function<QString(const QList<QKeySequence> &)> &keysOf);
