#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's own word on a box's OK button, which Qt's Japanese catalogue leaves
// in Latin letters: the game's catalogues say it in every language.
[[maybe_unused]] const char *const kOkButton = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");

}  // namespace

QString installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // Owned by the application: they live as long as it does.
    auto *game = new QTranslator(&app);
    if (!game->load(locale, "sorvane", "_", ":/i18n")) {
        delete game;
        return {};
    }
    const QString language = game->language();
    if (!language.isEmpty() && !language.startsWith("en")) {
        auto *qt = new QTranslator(&app);
        if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qt);
        else
            delete qt;
    }
    // The game's last: the one installed last is asked first, so its words
    // for Qt's buttons stand over Qt's.
    app.installTranslator(game);
    if (language.isEmpty() || language.startsWith("en"))
        return {};
    return language;
}
