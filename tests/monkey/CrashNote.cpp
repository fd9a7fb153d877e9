#include "CrashNote.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

// A fixed buffer: the signal handler may only write it out.
char note[512] = "";
std::size_t noteLength = 0;

void writeNoteAndDie(int signal) {
    const char prefix[] = "\nmonkey died during ";
    (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
    (void)!write(STDERR_FILENO, note, noteLength);
    (void)!write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void installCrashNote() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, writeNoteAndDie);
}

void setCrashNote(const std::string& text) {
    noteLength = std::min(text.size(), sizeof note - 1);
    std::memcpy(note, text.data(), noteLength);
    note[noteLength] = '\0';
}
