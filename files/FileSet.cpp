/*
 * Checks a run's output paths, then writes them in two phases: add() prepares a PendingFile for
 * each, and commit() moves them into place. The first failure stays in outcome_, which makes later
 * calls of either do nothing more. A failed commit also undoes the files already placed.
 */
#include "files/FileSet.h"
#include "files/Said.h"

namespace files {

WriteOutcome CheckOutputs(const std::vector<NamedOutput>& outputs) {
    std::vector<FileTarget> targets;
    for (const NamedOutput& output : outputs) {
        FileTarget target;
        const WriteOutcome checked = CheckTarget(output.path, &target);
        if (!checked.written()) return checked;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // The resolved targets are compared, so two spellings or links leading to one file are
            // caught.
            if (targets[i].path() == target.path())
                return {WriteOutcome::BadName,
                        Filled(Said("Files", "%1 и %2 указывают один и тот же файл «%3»"),
                               {outputs[i].what, output.what, output.path})};
        }
        targets.push_back(target);
    }
    return {};
}

bool FileSet::add(const std::string& path, std::string_view bytes) {
    if (!outcome_.written()) return false;
    PendingFile file(path, bytes);
    if (!file.outcome().written()) {
        outcome_ = file.outcome();
        files_.clear();
        return false;
    }
    files_.push_back(std::move(file));
    return true;
}

WriteOutcome FileSet::commit() {
    if (!outcome_.written()) return outcome_;
    // Every file but the last may have to be taken back.
    for (std::size_t i = 0; i + 1 < files_.size(); ++i) files_[i].keepOld();
    // These pointers point into files_, so the vector must not change until the undo loop is done.
    std::vector<PendingFile*> placed;
    for (PendingFile& file : files_) {
        const WriteOutcome committed = file.commit();
        if (committed.written()) {
            placed.push_back(&file);
            continue;
        }
        outcome_ = committed;
        std::string restored;
        std::string removed;
        // undo() returning true is reported as an old file restored, false as a new one removed.
        for (PendingFile* done : placed)
            (done->undo() ? restored : removed) += " «" + done->path() + "»";
        if (!restored.empty())
            outcome_.message += Said("Files", "; прежние файлы восстановлены:") + restored;
        if (!removed.empty())
            outcome_.message += Said("Files", "; уже записанные файлы удалены:") + removed;
        break;
    }
    files_.clear();
    return outcome_;
}

}  // namespace files
