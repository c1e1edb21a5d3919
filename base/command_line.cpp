/*
 * Turns argv into Qt strings, answers the help and version options, and reads whole-number
 * options. The parser carries the state between the steps: a caller's own options must be added
 * before parseCommandLine parses, and wholeNumberOption reads what that parse left. Errors go to
 * stderr, help and version to stdout.
 */
#include "base/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

int parseCommandLine(QCommandLineParser &parser, const QStringList &arguments, const char *program,
                     const char *versionLine, int errorCode)
{
    const QCommandLineOption help({"h", "help"},
                                  QCoreApplication::translate("CommandLine", "Print these options and exit."));
    const QCommandLineOption version({"v", "version"},
                                     QCoreApplication::translate("CommandLine", "Print the version and exit."));
    parser.addOptions({help, version});
    // parse() hands a failure back here, where process() would end the program itself.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(parser.errorText()));
        return errorCode;
    }
    // Help is tested first, so "-h -v" prints only the help.
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s\n", versionLine);
        return 0;
    }
    return -1;
}

bool wholeNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option, const char *program,
                       long long &value)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // Base 10: "12" passes, while "1.5", "12x", an empty text or an overflow clears ok and leaves
    // the caller's value untouched.
    const long long v = parser.value(option).toLongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", program,
                     qPrintable(QCoreApplication::translate("CommandLine", "--%1 needs a whole number, not '%2'")
                                    .arg(option.names().constLast(), parser.value(option))));
        return false;
    }
    value = v;
    return true;
}
