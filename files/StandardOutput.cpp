/*
 * Buffers stream output for a descriptor and remembers the first write error, after which nothing
 * more is written. overflow, xsputn, sync and the destructor all go through flush(), which hands
 * the buffer to writeOut(). The remaining functions guard a closed descriptor and word the error.
 */
#include "files/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/SystemReason.h"
#include "files/Said.h"

namespace files {

DescriptorOutput::DescriptorOutput(int fd, bool closed) : fd_(fd), error_(closed ? EBADF : 0) {
    setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorOutput::~DescriptorOutput() {
    flush();
}

bool DescriptorOutput::writeOut(const char* data, std::size_t size) {
    while (size > 0 && error_ == 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in and ends the loop.
            error_ = n < 0 ? errno : EIO;
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return error_ == 0;
}

bool DescriptorOutput::flush() {
    const bool written = writeOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied even after a failure, so unwritten bytes are dropped.
    setp(buffer_, buffer_ + sizeof buffer_);
    return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!flush()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorOutput::xsputn(const char* s, std::streamsize n) {
    if (n <= epptr() - pptr()) {
        traits_type::copy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // Data too big for the free space bypasses the buffer, which goes out first to keep the order.
    if (!flush() || !writeOut(s, static_cast<std::size_t>(n))) return 0;
    return n;
}

int DescriptorOutput::sync() {
    return flush() ? 0 : -1;
}

bool OccupyIfClosed(int fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
    const int null = ::open("/dev/null", O_RDWR);
    // open() takes the lowest free number, which may already be `fd`; then it must stay open.
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return true;
}

std::string StandardOutputFailed(int error) {
    if (error == EBADF) return Said("Files", "Не удается записать стандартный вывод: он закрыт");
    return Filled(Said("Files", "Не удается записать стандартный вывод: %1"), {SystemReason(error)});
}

}  // namespace files
