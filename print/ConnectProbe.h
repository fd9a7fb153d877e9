#pragma once

namespace print {

// Why a print server could not be connected to: the print system's library keeps no reason
// (it reports "Host is down" for a missing socket and a refused port alike), so the
// connection is tried once more here, within timeoutMs. The system's error number of that
// attempt, UnknownServerName when the name resolves to no address, 0 when it connects now.
int connectError(const char* server, int port, int timeoutMs);

// No errno value: the server's name resolves to no address.
inline constexpr int UnknownServerName = -1;

}  // namespace print
