// What the desktop's MIME database (as XDG_DATA_DIRS finds it) makes of a
// file: "by name: TYPE", "by content: TYPE" and the type's comment, one a
// line, then "TYPE icon: NAME" for each type found by name, for the install
// test.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    const QMimeDatabase db;
    QStringList types;
    for (const QString &file : files) {
        const QMimeType byName = db.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
        const QMimeType byContent = db.mimeTypeForFile(file, QMimeDatabase::MatchContent);
        std::printf("%s by name: %s\n%s by content: %s (%s)\n", qPrintable(file), qPrintable(byName.name()),
                    qPrintable(file), qPrintable(byContent.name()), qPrintable(byContent.comment()));
        if (!types.contains(byName.name()))
            types << byName.name();
    }
    for (const QString &type : types)
        std::printf("%s icon: %s\n", qPrintable(type), qPrintable(db.mimeTypeForName(type).iconName()));
    return 0;
}
