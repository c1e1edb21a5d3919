#pragma once
// What a listener is told of the voyage's moments: the words a screen
// reader speaks when a sound of the voyage is heard, and when the ship sets
// sail. The window speaks them; the rules only say them.
#include "rules/sound.h"

#include <QString>

class Ship;

// The news a sound of the voyage brings, and its topic: a topic's news
// repeats (the hull hit again and again) and is spoken at most once a
// second. Empty for a sound that needs no words (the end of a game has its
// own box).
struct VoyageNews {
    QString text;
    QString topic;
};
VoyageNews newsOf(Sound sound, const Ship &ship);
QString settingSailNews();
// The hull as a listener hears it: "Hull 73 percent".
QString hullWords(int hull);
