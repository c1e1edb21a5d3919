#pragma once
// The records' helper program (a second copy of the game as far as the
// kept files go), started and waited for by the tests that need another process.
#include <QFile>
#include <QStringList>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

// Starts the helper program with these arguments.
inline pid_t startHelper(const QStringList &arguments)
{
    std::vector<QByteArray> bytes{RECORDS_HELPER};
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, RECORDS_HELPER, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

inline int waitFor(pid_t pid)
{
    int status = -1;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid ? status : -1;
}

inline bool exitedWell(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
