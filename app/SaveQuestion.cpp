#include "app/SaveQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "print/ProgramTitle.h"

SaveAnswer askToSaveChanges(QWidget& parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Question, print::ProgramTitle, SaveChangesQuestion,
                    QMessageBox::NoButton, &parent);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    box.setInformativeText(fileName);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}
