#pragma once
// Words from outside (a sea's name, a file's name, the player's name, a line
// quoted from a file) shown inside one of the game's sentences or labels.
// Such words may hold Unicode direction marks, and an override or embedding
// left open would turn the game's words after them around. Wrapped as a
// first-strong isolate, they read in their own direction, and nothing inside
// them reaches the words around them. Only what is shown is wrapped: names
// are kept as they were given.
#include <QString>

// The words between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL
// ISOLATE, every mark they leave open closed before the end.
QString isolated(const QString &words);
