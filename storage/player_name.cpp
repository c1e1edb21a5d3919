/*
 * Looks up the effective user's passwd entry and takes a name from it, or from USER when there is
 * none.
 */
#include "storage/player_name.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

QString defaultPlayerName()
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when it knows no limit, hence the fallback. The strings of entry lie in
    // this buffer, so it must outlive their use.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    struct passwd entry {};
    struct passwd *found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return playerNameOf(found->pw_gecos ? found->pw_gecos : "", found->pw_name);
    // No passwd entry (a container, say): what the session calls the user.
    return qEnvironmentVariable("USER");
}

QString playerNameOf(const QByteArray &gecos, const QByteArray &login)
{
    const QString fullName = QString::fromLocal8Bit(gecos).section(',', 0, 0).trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(login) : fullName;
}
