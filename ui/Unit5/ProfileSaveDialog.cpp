/*
 * Asks in two steps how a tooth profile is to be saved: first the section and number of teeth,
 * then the file path. Cancelling either step gives an empty result. The accepted section and tooth
 * count are kept for the rest of the run and offered again, and they also feed the suggested file
 * name. An answer set for tests takes the place of both steps.
 */
#include "ui/Unit5/ProfileSaveDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "print/QtText.h"
#include "profile/ProfileSections.h"
#include "sheets/DocumentNames.h"
#include "ui/common/SheetSaving.h"
#include "wording/CoreWords.h"
#include "window/DialogLook.h"

namespace {

// Returns a reference to the one stored answer, so the setter and askProfileSave work on the same
// object. It starts empty, which means the dialogs are used.
ProfileSaveAnswer& answerForTests() {
    static ProfileSaveAnswer answer;
    return answer;
}

SavedFileKind kindOf(profile::ProfileFormat format) {
    const profile::ProfileFormatNames& names = profile::NamesOf(format);
    return {wording::Words{"ProfileFormats", names.dialogTitle.data()},
            wording::Words{"ProfileFormats", names.filter.data()}, qt(names.extension)};
}

// The section and the number of teeth, as last chosen in this run.
struct Shown {
    design::ProfileSection section = design::ProfileSection::Normal;
    int teeth = profile::DefaultTeethShown;
};

std::optional<Shown> askWhatToShow(QWidget* parent, const QString& caption, Shown last) {
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* sections = new QComboBox(&dialog);
    sections->setObjectName(QStringLiteral("Section"));
    for (const profile::SectionNames& names : profile::Sections) {
        // The section's number is stored as item data, so the choice is read back without
        // depending on the translated item text.
        sections->addItem(QString::fromStdString(wording::sectionWords(names.section)),
                          static_cast<int>(names.section));
        // The item just added is the last one: with two items in the list its index is 2 - 1 = 1.
        if (names.section == last.section) sections->setCurrentIndex(sections->count() - 1);
    }
    auto* teeth = new QSpinBox(&dialog);
    teeth->setObjectName(QStringLiteral("Teeth"));
    // The range is set before the value, because a spin box clamps a new value to the range in
    // force at that moment.
    teeth->setRange(profile::MinTeethShown, profile::MaxTeethShown);
    teeth->setValue(last.teeth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("ProfileSaveDialog", "Далее >>"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("ProfileSaveDialog", "Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout(&dialog);
    form->addRow(QCoreApplication::translate("ProfileSaveDialog", "Сечение:"), sections);
    form->addRow(QCoreApplication::translate("ProfileSaveDialog", "Число зубьев:"), teeth);
    form->addRow(buttons);
    giveProgramLook(dialog);
    // The widgets are children of the dialog on the stack, so their values are read out here,
    // before it is destroyed on return.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Shown{static_cast<design::ProfileSection>(sections->currentData().toInt()),
                 teeth->value()};
}

}  // namespace

std::optional<ProfileSaveChoice> askProfileSave(QWidget* parent, profile::ProfileFormat format,
                                                const design::HobDesign& record) {
    if (answerForTests()) return answerForTests()(parent, format);
    // One static serves all formats, so a section chosen for one is offered for the next. The very
    // first call offers the defaults of Shown.
    static Shown last;
    const SavedFileKind kind = kindOf(format);
    const std::optional<Shown> shown = askWhatToShow(parent, kind.caption.text(), last);
    if (!shown) return std::nullopt;
    // Remembered before the path is asked for, so the section and tooth count are kept even if the
    // file dialog is then cancelled.
    last = *shown;

    // Both texts go into a single arg call, which replaces the markers in one pass; a percent sign
    // with a digit inside the first text is therefore not taken for a marker.
    const QString name = QCoreApplication::translate("ProfileSaveDialog", "Профиль зубьев, %1, %2")
                             .arg(QString::fromStdString(wording::sectionWords(shown->section)),
                                  designName(record));
    const QString path = askSavePath(*parent, kind, name);
    if (path.isEmpty()) return std::nullopt;
    return ProfileSaveChoice{path, shown->section, shown->teeth};
}

void setProfileSaveAnswerForTests(ProfileSaveAnswer answer) {
    answerForTests() = std::move(answer);
}
