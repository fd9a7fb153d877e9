// Every format the program writes (a PDF sheet or report, the profile as DXF and as CSV,
// the design file), each through its own entry point, under the same rules with the same messages.
#include <gtest/gtest.h>

#include <QString>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "FileFixtures.h"
#include "app/DesignFile.h"
#include "app/DesignFileWriter.h"
#include "files/WriteFaults.h"
#include "files/WriteOutcome.h"
#include "print/PdfFile.h"
#include "profile/ProfileFile.h"
#include "support/ProfiledDesign.h"
#include "wording/CoreWords.h"

namespace {

namespace fs = std::filesystem;
using files::WriteOutcome;

// One way of saving, reduced to a path going in and a WriteOutcome coming out, so that a single
// loop can treat all the formats alike.
struct Format {
    const char* name;
    std::function<WriteOutcome(const std::string& path)> save;
    // Whether the entry point tells a missing name from a failed write; the others throw
    // the message alone for the windows to show.
    bool tellsBadName = false;
};

// Turns the exception of the PDF writer into an outcome. Each runtime_error becomes Failed, a
// missing name included, which is why tellsBadName stays false for this format.
WriteOutcome SavedPdf(const std::string& path) {
    try {
        print::writePdfFile(
            QString::fromStdString(path),
            {print::Page{print::PageText{{120, 200}, "лист", {print::RowFace, 12, false}}}});
        // A default outcome counts as written, as the written() check in the test relies on.
        return {};
    } catch (const std::runtime_error& error) {
        // The windows show the message; the status is the command line's affair.
        return {WriteOutcome::Failed, error.what()};
    }
}

WriteOutcome SavedDesign(const std::string& path) {
    try {
        // The design calculated from default input is enough, since the test looks at how the file
        // is written and not at what it says.
        writeDesignFile(QString::fromStdString(path), calculateDesign({}));
        return {};
    } catch (const std::runtime_error& error) {
        return {WriteOutcome::Failed, error.what()};
    }
}

// Needs no try block, because SaveProfile reports through a status. The status is mapped onto
// WriteOutcome, and the message is the wording made from the same result.
WriteOutcome SavedProfile(profile::ProfileFormat format, const std::string& path) {
    const design::HobDesign record = WithProfile({1, 1, 17, 1, 10, Ground, RightHand});
    const profile::SaveOutcome saved =
        profile::SaveProfile(record, format, design::ProfileSection::Normal, 3, path, "note");
    // BadInput stands here for a missing name, as the record and the section are the same in each
    // case; what is neither Saved nor BadInput counts as Failed.
    const WriteOutcome::Status status =
        saved.status == profile::SaveOutcome::Saved      ? WriteOutcome::Written
        : saved.status == profile::SaveOutcome::BadInput ? WriteOutcome::BadName
                                                         : WriteOutcome::Failed;
    return {status, wording::saveOutcomeWords(saved)};
}

const Format Formats[] = {
    {"PDF", SavedPdf},
    {"DXF", [](const std::string& path) { return SavedProfile(profile::ProfileFormat::Dxf, path); },
     true},
    {"CSV", [](const std::string& path) { return SavedProfile(profile::ProfileFormat::Csv, path); },
     true},
    {"design file", SavedDesign},
};

// What stands at the name before the save, and how it stands after it.
struct Case {
    const char* name;
    // Prepares the folder before its state is recorded, so what it makes belongs to the state that
    // a failed save must leave.
    std::function<void(const ScratchFolder&, const std::string& path)> make;
    const char* reason;  // null when the file is written
    // Installed after the state is recorded; most cases have none and fail, or succeed, through
    // the real file system.
    std::function<void(const std::string& path)> fault = {};
    // Makes the test pass an empty path in place of a name in the folder.
    bool noName = false;
};

const Case Cases[] = {
    {"a new name", [](auto&, auto&) {}, nullptr},
    {"an old file", [](auto&, auto& p) { WriteText(p, "old"); }, nullptr},
    {"a link to an old file",
     [](auto& f, auto& p) {
         WriteText(f.file("real"), "old");
         fs::create_symlink("real", p);
     },
     nullptr},
    {"a character device", [](auto&, auto& p) { MakeDevice(p); },
     "это устройство, а не обычный файл"},
    {"a FIFO", [](auto&, auto& p) { MakeFifo(p); }, "это канал (FIFO), а не обычный файл"},
    {"a socket", [](auto&, auto& p) { MakeSocket(p); }, "это сокет, а не обычный файл"},
    {"a folder", [](auto&, auto& p) { fs::create_directory(p); }, "это папка"},
    {"a link to a folder",
     [](auto& f, auto& p) {
         fs::create_directory(f.file("inside"));
         fs::create_symlink("inside", p);
     },
     "это папка"},
    {"a read-only file",
     [](auto&, auto& p) {
         // The file must be written before its permissions are taken away, or the fixture could
         // not fill it.
         WriteText(p, "old");
         ::chmod(p.c_str(), 0444);
     },
     "файл только для чтения"},
    {"a missing folder", [](auto&, auto&) {}, "нет такого файла или папки"},
    {"a full disk", [](auto&, auto& p) { WriteText(p, "old"); }, "на диске нет места",
     [](auto&) {
         // The hook returns an errno value, with 0 letting the step go ahead. It ignores the
         // target, so the write fails whatever name the writer uses.
         files::SetWriteFaultForTests([](files::WriteStep step, const std::string&) {
             return step == files::WriteStep::Write ? ENOSPC : 0;
         });
     }},
    {"a failed sync", [](auto&, auto& p) { WriteText(p, "old"); }, "ошибка ввода-вывода",
     [](auto&) {
         // Here the data is written and the failure comes at the sync, so the old file must still
         // be intact at that point.
         files::SetWriteFaultForTests([](files::WriteStep step, const std::string&) {
             return step == files::WriteStep::Sync ? EIO : 0;
         });
     }},
    {"no name", [](auto&, auto&) {}, "", {}, true},
};

// The state of a folder: every name with its kind, size and permissions.
std::string StateOf(const ScratchFolder& folder) {
    std::string state;
    for (const std::string& name : folder.names()) {
        const fs::path path = folder.file(name);
        // symlink_status does not follow links, so a link replaced by a regular file shows up as a
        // change of kind.
        const fs::file_status status = fs::symlink_status(path);
        // For a regular file the whole content goes in, so an overwrite of the same length is
        // noticed too. Other kinds get an empty field, as reading a FIFO or a device could block
        // or not end.
        state += name + ":" + std::to_string(static_cast<int>(status.type())) + ":" +
                 std::to_string(static_cast<unsigned>(status.permissions())) + ":" +
                 (fs::is_regular_file(status) ? ReadWholeFile(path) : "") + " ";
    }
    return state;
}

TEST(EveryFormat, WritesUnderTheSameRulesWithTheSameMessages) {
    for (const Case& c : Cases) {
        for (const Format& format : Formats) {
            SCOPED_TRACE(testing::Message() << format.name << " over " << c.name);
            // A new folder for each pair of case and format, so nothing one format leaves can
            // affect the next.
            ScratchFolder folder;
            // The folder "missing" is not created, so the failure concerns the parent of the file
            // and not the file.
            const char* name = std::string(c.name) == "a missing folder" ? "missing/out" : "out";
            const std::string path = c.noName ? "" : folder.file(name);
            c.make(folder, path);
            const std::string before = StateOf(folder);
            // Kept to compare the names after a successful save; only the case of a new name
            // starts with an empty folder.
            std::vector<std::string> names = folder.names();
            if (c.fault) c.fault(path);
            const WriteOutcome outcome = format.save(path);
            // The hook outlives the call, so it is cleared before the checks; otherwise it would
            // also strike the next case.
            files::SetWriteFaultForTests({});
            if (c.reason == nullptr) {
                EXPECT_TRUE(outcome.written()) << outcome.message;
                // A new name adds exactly "out". In the other successful cases the names must be
                // unchanged, so a temporary file left behind fails the comparison.
                if (names.empty()) names.push_back("out");
                EXPECT_EQ(folder.names(), names);
                // Follows the link where there is one, so the text is read from the file that
                // really holds it.
                const std::string written = ReadWholeFile(fs::canonical(path));
                // The old text is three bytes long, so a size above 20 shows that new content has
                // arrived.
                EXPECT_GT(written.size(), 20u);
                continue;
            }
            // The message must be the same for all formats, but the status is checked only for
            // those that can tell a missing name from a failed write.
            if (c.noName) {
                EXPECT_EQ(outcome.message, "Не задано имя файла: «»");
                if (format.tellsBadName) {
                    EXPECT_EQ(outcome.status, WriteOutcome::BadName);
                }
            } else {
                EXPECT_EQ(outcome.status, WriteOutcome::Failed);
                EXPECT_EQ(outcome.message, "Не удается записать файл «" + path + "»: " + c.reason);
            }
            // A failed save may change nothing: no content, kind or permission, and no leftover
            // file beside the target.
            EXPECT_EQ(StateOf(folder), before);
        }
    }
}

}  // namespace
