/*
 * Tries one fresh connection to the print server and returns the errno it ends with. A server that
 * starts with "/" is taken as a Unix socket path, anything else as a host name whose addresses are
 * tried in turn. Both ways end in the same non-blocking connect, which poll bounds in time. No
 * data is sent, and the socket is closed before the result is returned.
 */
#include "print/ConnectProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace print {

namespace {

// The error of one connection to an address, waited for at most timeoutMs.
int errorOfConnecting(const sockaddr* address, socklen_t length, int family, int timeoutMs) {
    const int probe = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) return errno;
    int error = ::connect(probe, address, length) == 0 ? 0 : errno;
    // A non-blocking connect that cannot finish at once gives EINPROGRESS; the socket turns
    // writable when the attempt has ended, well or badly.
    if (error == EINPROGRESS) {
        pollfd waiting{probe, POLLOUT, 0};
        // poll gives 0 when the time is up and -1 when it fails; both count as a timeout.
        if (::poll(&waiting, 1, timeoutMs) <= 0) {
            error = ETIMEDOUT;
        } else {
            // Writable does not mean connected: SO_ERROR holds the outcome, 0 for success.
            socklen_t size = sizeof error;
            ::getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &size);
        }
    }
    ::close(probe);
    return error;
}

int localSocketError(const char* path, int timeoutMs) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too, hence >=: with a sun_path of 108 bytes the longest path
    // taken has 107.
    if (std::strlen(path) >= sizeof address.sun_path) return ENAMETOOLONG;
    std::strcpy(address.sun_path, path);
    return errorOfConnecting(reinterpret_cast<sockaddr*>(&address), sizeof address, AF_UNIX,
                             timeoutMs);
}

// Every address of the name is tried, as the library tries them; the last one's error
// stands for all.
int networkError(const char* host, int port, int timeoutMs) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr)
        return UnknownServerName;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, ::freeaddrinfo);
    int error = 0;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        // The limit starts anew for each address: two silent ones at 500 ms take about a second.
        error = errorOfConnecting(address->ai_addr, address->ai_addrlen, address->ai_family,
                                  timeoutMs);
        if (error == 0) break;
    }
    return error;
}

}  // namespace

int connectError(const char* server, int port, int timeoutMs) {
    // With no server named there is nothing to try, and the result is the same 0 as for a
    // connection made.
    if (server == nullptr || server[0] == '\0') return 0;
    return server[0] == '/' ? localSocketError(server, timeoutMs)
                            : networkError(server, port, timeoutMs);
}

}  // namespace print
