/*
 * Adds one context menu entry per profile format and, when an entry is chosen, asks for the
 * details and writes the file.
 */
#include "ui/Unit5/ProfileSaveActions.h"

#include <QFile>
#include <QWidget>
#include <stdexcept>

#include "profile/ProfileFile.h"
#include "profile/ProfileFormats.h"
#include "ui/Unit5/ProfileSaveDialog.h"
#include "window/Controls.h"
#include "wording/CoreWords.h"

namespace {

void saveProfile(QWidget& window, const design::HobDesign& record, profile::ProfileFormat format) {
    const std::optional<ProfileSaveChoice> choice = askProfileSave(&window, format, record);
    // A cancelled dialog ends the save quietly; only a failed write goes on to the exception
    // below.
    if (!choice) return;
    const profile::SaveOutcome outcome =
        profile::SaveProfile(record, format, choice->section, choice->teeth,
                             QFile::encodeName(choice->path).toStdString(),
                             wording::profileNote(record, choice->section));
    if (!outcome.saved()) throw std::runtime_error(wording::saveOutcomeWords(outcome));
}

}  // namespace

void addProfileSaveActions(QWidget& window, const design::HobDesign& record) {
    for (const profile::ProfileFormatNames& names : profile::ProfileFormats) {
        // The window and record are captured by reference, so both must outlive the entry, and a
        // save uses the record as it stands at the click. The format is copied because the loop
        // variable is gone by then.
        addContextEntry(
            window, std::string(names.entryName).c_str(),
            wording::Words{"ProfileFormats", names.entry.data()},
            [&window, &record, format = names.format] { saveProfile(window, record, format); });
    }
}
