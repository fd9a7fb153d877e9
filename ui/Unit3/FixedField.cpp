#include "ui/Unit3/FixedField.h"

#include <QComboBox>
#include <QLineEdit>

#include "design/InputRules.h"
#include "ui/common/FieldKeys.h"

namespace {

void watch(QWidget* field, std::function<void()> reset) {
    watchFieldKeys(
        field, {[](const QKeyEvent&) { return false; },
                [](char32_t key) { return design::FixedFieldKey(key).passes; }, std::move(reset)});
}

}  // namespace

void makeFixed(QComboBox* combo, const QString& defaultText) {
    watch(combo, [combo, defaultText] {
        combo->setCurrentIndex(combo->findText(defaultText));
        combo->setEditText(defaultText);
    });
}

void makeFixed(QLineEdit* edit, const QString& defaultText) {
    watch(edit, [edit, defaultText] { edit->setText(defaultText); });
}
