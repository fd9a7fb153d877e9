/*
 * Plays a print server on a Unix socket, with one thread that accepts connections and one more for
 * each connection. A connection's thread reads HTTP requests in a loop, decodes the IPP message in
 * each body and answers by the operation and the chosen manner. What the requests asked for is
 * recorded under a mutex or in an atomic, so a test can read it while the threads run. A stopping
 * flag, looked at between short waits, ends the threads before the object goes.
 */
#include "StandInPrintServer.h"

#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_print {

namespace {

// The bytes of one connection, read as they come, a poll at a time so that the server
// can stop at any moment.
class Reader {
  public:
    // The flag is held by reference, so the reader sees the server's stop while it waits.
    Reader(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}

    // Reads up to the end of the headers; false at the end of the connection.
    bool headers(std::string& out) {
        for (;;) {
            const auto end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                out = buffer_.substr(0, end + 4);
                // What came after the blank line stays in the buffer: it is the start of the body,
                // or of the next request.
                buffer_.erase(0, end + 4);
                return true;
            }
            if (!fill()) return false;
        }
    }
    // Appends exactly the count asked for, so the chunks of a body can be gathered in one string.
    // When the connection ends early, nothing is appended.
    bool bytes(std::size_t count, std::string& out) {
        while (buffer_.size() < count)
            if (!fill()) return false;
        out += buffer_.substr(0, count);
        buffer_.erase(0, count);
        return true;
    }
    bool line(std::string& out) {
        for (;;) {
            const auto end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                out = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return true;
            }
            if (!fill()) return false;
        }
    }

  private:
    // Adds at least one byte to the buffer, or returns false when the peer has closed, the read
    // fails or the server is stopping. The 20 ms poll bounds how long a stop goes unnoticed on a
    // silent connection.
    bool fill() {
        pollfd p{fd_, POLLIN, 0};
        while (!stopping_) {
            if (::poll(&p, 1, 20) == 1) {
                char chunk[4096];
                const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
                if (n <= 0) return false;
                buffer_.append(chunk, static_cast<std::size_t>(n));
                return true;
            }
        }
        return false;
    }

    int fd_;
    const std::atomic<bool>& stopping_;
    std::string buffer_;
};

bool hasHeader(const std::string& headers, const char* header) {
    return strcasestr(headers.c_str(), header) != nullptr;
}

// The body of a request, by its length or in chunks.
bool readBody(Reader& reader, const std::string& headers, std::string& body) {
    // A length, when given, decides how the body is read. With neither a length nor chunks the
    // body is empty, which still counts as read.
    if (const char* length = strcasestr(headers.c_str(), "Content-Length:"))
        return reader.bytes(std::stoul(length + std::strlen("Content-Length:")), body);
    if (!hasHeader(headers, "Transfer-Encoding: chunked")) return true;
    for (;;) {
        std::string size;
        if (!reader.line(size)) return false;
        // Chunk sizes are hexadecimal: "1F" announces 31 bytes.
        const std::size_t count = std::stoul(size, nullptr, 16);
        std::string ending;
        // The zero chunk ends the body, and the blank line after it must be taken too, or the next
        // request's headers would begin with it.
        if (count == 0) return reader.line(ending);
        if (!reader.bytes(count, body) || !reader.line(ending)) return false;
    }
}

// One send may take only part of the bytes, so it repeats from where the last one stopped.
// MSG_NOSIGNAL turns a client that has gone into an error return; without it the signal would end
// the whole test process.
void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The write callback for ippWriteIO: it takes all it is given and reports that length.
ssize_t appendTo(void* out, ipp_uchar_t* data, size_t length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return static_cast<ssize_t>(length);
}

// Refers to the body without copying it, so the body must outlive the cursor.
struct Cursor {
    const std::string& bytes;
    std::size_t at = 0;
};

// The read callback for ippReadIO. Near the end it hands over what is left, and at the end 0: with
// 10 bytes and the cursor at 8, a request for 4 gets 2.
ssize_t readFrom(void* in, ipp_uchar_t* data, size_t length) {
    auto& cursor = *static_cast<Cursor*>(in);
    const std::size_t n = std::min(length, cursor.bytes.size() - cursor.at);
    std::memcpy(data, cursor.bytes.data() + cursor.at, n);
    cursor.at += n;
    return static_cast<ssize_t>(n);
}

// The request's IPP message; nullptr when the body holds none.
ipp_t* message(const std::string& body) {
    ipp_t* request = ippNew();
    Cursor cursor{body};
    // The data state means that the attributes were read to their end tag. Document bytes that
    // follow them in a Send-Document body are left alone.
    if (ippReadIO(&cursor, readFrom, 1, nullptr, request) != IPP_STATE_DATA) {
        ippDelete(request);
        return nullptr;
    }
    return request;
}

// Starts an answer that the caller may extend and then gives to send(), which frees it. The
// request's id is repeated so that the client can match the two, and IPP wants the charset and the
// language as the first attributes, in this order.
ipp_t* response(ipp_t* request, ipp_status_t status, const char* words = nullptr) {
    ipp_t* answer = ippNew();
    ippSetVersion(answer, 2, 0);
    ippSetStatusCode(answer, status);
    ippSetRequestId(answer, ippGetRequestId(request));
    ippAddString(answer, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr,
                 "utf-8");
    ippAddString(answer, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language",
                 nullptr, "en");
    if (words)
        ippAddString(answer, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, words);
    return answer;
}

void addPrinter(ipp_t* answer) {
    const std::string name = StandInPrintServer::PrinterName.toStdString();
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, name.c_str());
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                 ("ipp://localhost/printers/" + name).c_str());
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                 "iso_a4_210x297mm");
    ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    ippAddBoolean(answer, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
}

void addJob(ipp_t* answer, ipp_jstate_t state) {
    ippAddInteger(answer, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", StandInPrintServer::JobId);
    ippAddInteger(answer, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", state);
}

// The message is written to memory first because its length has to stand in the headers before it.
void send(int fd, ipp_t* answer) {
    std::string body;
    ippWriteIO(&body, appendTo, 1, nullptr, answer);
    ippDelete(answer);
    sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
}

}  // namespace

StandInPrintServer::StandInPrintServer(ServerManner manner)
    : manner_(manner), socket_(dir_.filePath(QStringLiteral("cups.sock"))) {
    listening_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.toUtf8().constData(), sizeof address.sun_path - 1);
    if (listening_ < 0 ||
        ::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 8) != 0)
        throw std::runtime_error("the stand-in print server cannot listen");
    // The thread starts last, when the socket already listens, so a client may connect as soon as
    // the constructor returns.
    acceptor_ = std::thread([this] { acceptConnections(); });
}

StandInPrintServer::~StandInPrintServer() {
    // The order matters: the flag lets the threads finish, and the acceptor is joined first
    // because it alone adds to the list of connections, which then can be walked without a lock.
    stopping_ = true;
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listening_);
}

std::vector<QString> StandInPrintServer::jobNames() const {
    const std::lock_guard lock(mutex_);
    return jobNames_;
}

std::vector<int> StandInPrintServer::cancelledJobs() const {
    const std::lock_guard lock(mutex_);
    return cancelled_;
}

void StandInPrintServer::acceptConnections() {
    pollfd p{listening_, POLLIN, 0};
    while (!stopping_) {
        // A wait that ends without a client goes back to look at the stopping flag.
        if (::poll(&p, 1, 20) != 1) continue;
        const int connection = ::accept(listening_, nullptr, nullptr);
        if (connection >= 0) connections_.emplace_back([this, connection] { serve(connection); });
    }
}

void StandInPrintServer::serve(int connection) {
    Reader reader(connection, stopping_);
    std::string headers;
    // Keeps the connection for further requests until a manner or a failed read ends it. With
    // Closes the first test fails, so nothing is read at all.
    while (manner_ != ServerManner::Closes && reader.headers(headers)) {
        if (manner_ == ServerManner::AnswersJunk) {
            sendAll(connection, "JUNK\r\n\r\n");
            break;
        }
        // A client that sends this header may hold back its body until it is told to go on.
        if (hasHeader(headers, "Expect: 100-continue"))
            sendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
        std::string body;
        // Just the chunked request to a printer stalls; one sent with a length is read and
        // answered as usual, so a job can be created before its document hangs.
        if (manner_ == ServerManner::StallsInDocument && headers.find("POST /printers/") == 0 &&
            hasHeader(headers, "Transfer-Encoding: chunked")) {
            // The document's request: some of it read, then no more, the connection kept.
            reader.bytes(static_cast<std::size_t>(stallAfter), body);
            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            break;
        }
        if (!readBody(reader, headers, body)) break;
        if (manner_ == ServerManner::AnswersJunkBody) {
            sendAll(connection,
                    "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                    "Content-Length: 9\r\n\r\nnot ipp!!");
            continue;
        }
        ipp_t* request = message(body);
        if (request == nullptr) break;
        ipp_t* answer = nullptr;
        switch (ippGetOperation(request)) {
            case IPP_OP_CUPS_GET_DEFAULT:
            case IPP_OP_GET_PRINTER_ATTRIBUTES:
                if (manner_ == ServerManner::NoDefault) {
                    answer = response(request, IPP_STATUS_ERROR_NOT_FOUND, "No default printer.");
                } else {
                    answer = response(request, IPP_STATUS_OK);
                    addPrinter(answer);
                }
                break;
            case IPP_OP_CREATE_JOB:
                if (ipp_attribute_t* name = ippFindAttribute(request, "job-name", IPP_TAG_NAME)) {
                    const std::lock_guard lock(mutex_);
                    // Recorded before the answer goes out, and also for a job that is then
                    // refused.
                    jobNames_.push_back(QString::fromUtf8(ippGetString(name, 0, nullptr)));
                }
                if (manner_ == ServerManner::RefusesJob) {
                    const std::string words = refusalWords.toStdString();
                    answer = response(request, refusal, words.empty() ? nullptr : words.c_str());
                } else {
                    answer = response(request, IPP_STATUS_OK);
                    addJob(answer, IPP_JSTATE_PENDING);
                }
                break;
            case IPP_OP_SEND_DOCUMENT:
                // Reached only after the whole body was read and decoded, and set before the
                // answer, so a client that has its answer finds it true.
                documentComplete_ = true;
                answer = response(request, IPP_STATUS_OK);
                addJob(answer, manner_ == ServerManner::AbortsJob ? IPP_JSTATE_ABORTED
                                                                  : IPP_JSTATE_PENDING);
                break;
            case IPP_OP_CANCEL_JOB: {
                // The braces of this case end the lock before the answer is sent.
                const std::lock_guard lock(mutex_);
                cancelled_.push_back(
                    ippGetInteger(ippFindAttribute(request, "job-id", IPP_TAG_INTEGER), 0));
                answer = response(request, IPP_STATUS_OK);
                break;
            }
            default:
                answer = response(request, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        }
        ippDelete(request);
        send(connection, answer);
    }
    ::close(connection);
}

PrintServerAt::PrintServerAt(const QString& socket) {
    // CUPS takes a name that begins with a slash as a socket path, and other names as a host with
    // an optional port.
    cupsSetServer(socket.toUtf8().constData());
}

PrintServerAt::~PrintServerAt() {
    // A null server returns CUPS to its default choice, not to a server set earlier.
    cupsSetServer(nullptr);
}

}  // namespace testing_print
