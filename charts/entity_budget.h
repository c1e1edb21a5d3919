#pragma once
// The total text that entity references may add to a chart. The reader
// bounds each single expansion, but not their sum: a small chart that
// names one large entity many times would cost seconds and gigabytes.
#include <QtGlobal>

class QIODevice;

constexpr qint64 kMaxEntityText = 1024 * 1024;  // characters

// Reads the document's own entities and counts what its references expand
// to; throws ChartError, in the parse error's form, beyond kMaxEntityText.
// A document without entities of its own is read only up to its root.
// Leaves the device at its start.
void checkEntityBudget(QIODevice &device);
