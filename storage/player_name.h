#pragma once
// The name a new entry of the hall of fame is given before the player
// changes it: the account's full name (its passwd entry's GECOS field up to
// the first comma), else its login name. The window remembers the player's
// own choice and offers that instead.
#include <QByteArray>
#include <QString>

QString defaultPlayerName();

// The name from an account's GECOS field and login name, as the system spells them.
QString playerNameOf(const QByteArray &gecos, const QByteArray &login);
