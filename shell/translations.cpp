/*
 * Loads the game's catalogue first; the language it turns out to hold then decides whether Qt's
 * own is looked for.
 */
#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // Owned by the application: they live as long as it does.
    auto *game = new QTranslator(&app);
    if (!game->load(locale, "sorvane", "_", ":/i18n")) {
        delete game;
        return {};
    }
    app.installTranslator(game);
    const QString language = game->language();
    if (language.isEmpty() || language.startsWith("en"))
        return {};
    auto *qt = new QTranslator(&app);
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    // Returned even when Qt's catalogue was not found, since the game's own is installed by now.
    return language;
}
