#pragma once
// What the tests of the data folder's kept files (the records, the career,
// the summaries) share: the helper program (records_helper.cpp) as a second
// copy of the game, started and waited for; a store's notices as their
// kinds; the ways a write fails and comes right again.
#include "records_kit.h"
#include "storage/record_store.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

// Starts the helper program (a second copy of the game) with these arguments.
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

inline QList<RecordNotice::Kind> kinds(const QList<RecordNotice> &notices)
{
    QList<RecordNotice::Kind> list;
    for (const RecordNotice &notice : notices)
        list << notice.kind;
    return list;
}

// A way for a write to fail, and to come right again.
struct Failure {
    struct State {
        std::unique_ptr<QLockFile> lock;
        rlimit fileLimit{};
        QString lockedFile = "records.json";  // the file whose lock another copy holds
    };
    const char *name;
    std::function<void(const QString &folder, State &)> cause, mend;
};

inline const Failure kFailures[] = {
    {"read-only data folder",
     [](const QString &folder, Failure::State &) { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
     [](const QString &folder, Failure::State &) {
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
     }},
    {"lock held by another copy",
     [](const QString &folder, Failure::State &state) {
         state.lock = std::make_unique<QLockFile>(folder + "/" + state.lockedFile + ".lock");
         state.lock->lock();
     },
     [](const QString &, Failure::State &state) { state.lock.reset(); }},
    {"disk full (a file size limit)",
     [](const QString &, Failure::State &state) {
         std::signal(SIGXFSZ, SIG_IGN);
         ::getrlimit(RLIMIT_FSIZE, &state.fileLimit);
         rlimit small = state.fileLimit;
         small.rlim_cur = 200;  // the file holds more than that
         ::setrlimit(RLIMIT_FSIZE, &small);
     },
     [](const QString &, Failure::State &state) { ::setrlimit(RLIMIT_FSIZE, &state.fileLimit); }},
};

// Calls check(failure, folder) for each way a write fails, each in an empty
// folder of its own while permissions hold; each is skipped where they
// cannot be made to hold for root.
template <typename Check> void forEachFailure(Check check)
{
    for (const Failure &f : kFailures) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        PermissionsHold permissions;
        if (!permissions.active()) {
            std::printf("skipped %s: permissions cannot be made to hold for root here\n", f.name);
            continue;
        }
        check(f, dir.path());
    }
}
