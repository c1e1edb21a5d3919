#pragma once
// What the game and the chart checker do alike with their command line: file
// names taken as the system gives them, -h/--help and -v/--version, and a
// wrong option reported in Qt's words.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

// The arguments, each decoded as a file name.
QStringList programArguments(int argc, char **argv);

// Adds -h/--help and -v/--version to the parser and parses. Returns the exit
// code when the program should end now (0 after printing the help or
// "versionLine"; errorCode after printing the error on stderr, prefixed with
// program), or -1 to go on.
int parseCommandLine(QCommandLineParser &parser, const QStringList &arguments, const char *program,
                     const char *versionLine, int errorCode);

// The whole number of a set option into value (left alone when the option
// is not set); false, with the error on stderr, when it is not one.
bool wholeNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option, const char *program,
                       long long &value);
