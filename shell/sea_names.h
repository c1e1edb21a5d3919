#pragma once
// The seas' names as the player reads them. A chart names its seas in
// English; the shipped seas' names are in the catalogues (context "Sea"),
// so they read in the player's language; a name no catalogue knows reads as
// the chart writes it, and a sea without one is "Sea N".
#include <QString>

QString seaDisplayName(const QString &chartName, int map);

// What a shipped sea is like, in one line of the player's language; empty
// for a sea the game does not ship.
QString seaCharacter(const QString &chartName);
