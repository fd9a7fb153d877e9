// The yardstick of the command line: a plain C++ program that writes given bytes, the same
// the program writes, to standard output or to a file, in one call. With --synced it writes
// the file as safely as the program's file writer does: beside its target, synced, renamed
// over it, the folder synced, so that the two differ only by what the program computes.
//
//   bench_plain_writer <bytes-file> [output-file [--synced]]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool writeAll(int fd, const std::string& bytes) {
    return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

bool writeSynced(const std::string& target, const std::string& bytes) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string temporary = target + ".plain-writer";
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return false;
    const bool written = writeAll(out, bytes) && fsync(out) == 0;
    if (close(out) != 0 || !written || rename(temporary.c_str(), target.c_str()) != 0) return false;
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = directory >= 0 && fsync(directory) == 0;
    return close(directory) == 0 && synced;
}

}  // namespace

int main(int argc, char** argv) {
    const bool synced = argc == 4 && std::strcmp(argv[3], "--synced") == 0;
    if (argc < 2 || argc > 4 || (argc == 4 && !synced)) {
        std::fprintf(stderr, "usage: bench_plain_writer <bytes-file> [output-file [--synced]]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open()) return 1;
    if (synced) return writeSynced(argv[2], bytes) ? 0 : 1;
    const int out = argc == 3 ? open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644) : STDOUT_FILENO;
    if (out < 0 || !writeAll(out, bytes)) return 1;
    return close(out) == 0 ? 0 : 1;
}
