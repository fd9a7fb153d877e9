#include "ui/Unit5/ProfileSaveActions.h"

#include <QAction>
#include <QFile>
#include <QWidget>
#include <stdexcept>

#include "profile/ProfileFile.h"
#include "ui/Unit5/ProfileSaveDialog.h"
#include "window/Handlers.h"

namespace {

void saveProfile(QWidget& window, const design::HobDesign& record, profile::ProfileFormat format) {
    const std::optional<ProfileSaveChoice> choice = askProfileSave(&window, format);
    if (!choice) return;
    const profile::SaveOutcome outcome =
        profile::SaveProfile(record, format, choice->section, choice->teeth,
                             QFile::encodeName(choice->path).toStdString());
    if (!outcome.saved()) throw std::runtime_error(outcome.message);
}

void addAction(QWidget& window, const char* name, const QString& text,
               const design::HobDesign& record, profile::ProfileFormat format) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    connectHandler(action, &QAction::triggered, &window,
                   [&window, &record, format] { saveProfile(window, record, format); });
    window.addAction(action);
}

}  // namespace

void addProfileSaveActions(QWidget& window, const design::HobDesign& record) {
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(window, "SaveProfileDxf", QStringLiteral("Сохранить профиль в DXF..."), record,
              profile::ProfileFormat::Dxf);
    addAction(window, "SaveProfileCsv", QStringLiteral("Сохранить профиль в CSV..."), record,
              profile::ProfileFormat::Csv);
}
