#pragma once
// The player's language: the game's catalogue for the first of the
// desktop's languages that it has (English among them, so English wins
// where it comes first), and Qt's own catalogue in the same language, so
// that Yes, No, OK and Cancel read alike.
#include <QLocale>

class QCoreApplication;

// Installs the catalogues into the application for the locale's UI
// languages; returns the language chosen ("de", "pt_BR", ...), or "" when
// the game speaks English.
QString installTranslations(QCoreApplication &app, const QLocale &locale = QLocale());
