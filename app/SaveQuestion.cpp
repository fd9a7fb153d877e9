/*
 * Builds the question box on the stack, runs it and turns the button pressed into a SaveAnswer, so
 * the caller never handles the box itself.
 */
#include "app/SaveQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "print/ProgramTitle.h"
#include "window/ButtonWords.h"

SaveAnswer askToSaveChanges(QWidget& parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Question, print::ProgramTitleWords.text(), SaveChangesQuestion.text(),
                    QMessageBox::NoButton, &parent);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    box.setInformativeText(fileName);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QCoreApplication::translate("SaveQuestion", "Сохранить"),
                                         QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("SaveQuestion", "Не сохранять"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(CancelWords.text(), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the close box count as a press of this button, so both fall through the
    // comparisons below to Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons are custom ones, so the answer is read from the button clicked, not from
    // exec()'s result.
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}
