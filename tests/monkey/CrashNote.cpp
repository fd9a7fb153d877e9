#include "CrashNote.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// A fixed buffer: the signal handler may only write it out.
char note[512] = "";
std::size_t noteLength = 0;

constexpr int DeadlySignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
struct sigaction previous[sizeof DeadlySignals / sizeof DeadlySignals[0]];

void writeNoteAndDie(int signal) {
    const char prefix[] = "\nmonkey died during ";
    (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!write(STDERR_FILENO, note, noteLength);
    (void)!write(STDERR_FILENO, "\n", 1);
    // The handler that was there before (the default, or a sanitizer's report) takes
    // the signal as the handler returns.
    for (std::size_t i = 0; i < std::size(DeadlySignals); ++i) {
        if (DeadlySignals[i] == signal) sigaction(signal, &previous[i], nullptr);
    }
    raise(signal);
}

}  // namespace

void installCrashNote() {
    struct sigaction action {};
    action.sa_handler = writeNoteAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(DeadlySignals); ++i)
        sigaction(DeadlySignals[i], &action, &previous[i]);
}

void setCrashNote(const std::string& text) {
    noteLength = std::min(text.size(), sizeof note - 1);
    std::memcpy(note, text.data(), noteLength);
    note[noteLength] = '\0';
}
