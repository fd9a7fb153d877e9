// The yardstick of the command line: a plain C++ program that writes given bytes, the same
// the program writes, to standard output or to a file, in one call.
//
//   bench_plain_writer <bytes-file> [output-file]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bench_plain_writer <bytes-file> [output-file]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int out = argc == 3 ? open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644) : STDOUT_FILENO;
    if (!in || out < 0) return 1;
    if (write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 1;
    return close(out) == 0 ? 0 : 1;
}
