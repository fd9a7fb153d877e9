#include "ui/Unit5/ProfileSaveActions.h"

#include <QFile>
#include <QWidget>
#include <stdexcept>

#include "profile/ProfileFile.h"
#include "ui/Unit5/ProfileSaveDialog.h"
#include "window/Controls.h"
#include "wording/CoreWords.h"

namespace {

void saveProfile(QWidget& window, const design::HobDesign& record, profile::ProfileFormat format) {
    const std::optional<ProfileSaveChoice> choice = askProfileSave(&window, format);
    if (!choice) return;
    const profile::SaveOutcome outcome =
        profile::SaveProfile(record, format, choice->section, choice->teeth,
                             QFile::encodeName(choice->path).toStdString(),
                             wording::profileNote(record, choice->section).toStdString());
    if (!outcome.saved()) throw std::runtime_error(wording::saveOutcomeWords(outcome).toStdString());
}

}  // namespace

void addProfileSaveActions(QWidget& window, const design::HobDesign& record) {
    addContextEntry(
        window, "SaveProfileDxf", wording::words("ProfileSaveActions", "Сохранить профиль в DXF..."),
        [&window, &record] { saveProfile(window, record, profile::ProfileFormat::Dxf); });
    addContextEntry(
        window, "SaveProfileCsv", wording::words("ProfileSaveActions", "Сохранить профиль в CSV..."),
        [&window, &record] { saveProfile(window, record, profile::ProfileFormat::Csv); });
}
