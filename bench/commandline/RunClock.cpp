// Runs a program once and prints, on one line, the milliseconds from just before its exec to
// its end and its peak resident memory (kB), as the kernel counts them for the child. Its
// standard output goes to /dev/null; a program that fails makes the clock fail.
//
//   bench_run_clock <program> [arguments...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_run_clock <program> [arguments...]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    const auto ended = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_run_clock: %s failed (status %d)\n", argv[1], status);
        return 1;
    }
    std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(ended - started).count(),
                usage.ru_maxrss);
    return 0;
}
