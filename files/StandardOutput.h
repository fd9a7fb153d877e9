#pragma once

#include <streambuf>
#include <string>

namespace files {

// Standard output as a stream buffer that keeps the reason of a failed write, so that a
// full disk or a closed output is told as what it is, not lost.
class DescriptorOutput : public std::streambuf {
  public:
    // Writes to `fd`; `closed` when the descriptor was closed at the start of the program
    // (and taken since by OccupyIfClosed), so that every write fails as on a closed one.
    DescriptorOutput(int fd, bool closed);
    ~DescriptorOutput() override;

    // The error number of the first failed write, 0 while none failed.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    bool flush();
    bool writeOut(const char* data, std::size_t size);

    int fd_;
    int error_;
    char buffer_[4096];
};

// Opens /dev/null as `fd` when that descriptor is closed, so that no file the program
// opens later takes its number (and gets the program's output); true when it was closed.
bool OccupyIfClosed(int fd);

// "Не удается записать стандартный вывод: reason" for a write's error number.
std::string StandardOutputFailed(int error);

}  // namespace files
