/*
 * Holds a combo or an edit at a set value: characters pass only if the fixed-field rule allows
 * them, and the key-up handler restores the value.
 */
#include "ui/Unit3/FixedField.h"

#include <QComboBox>
#include <QLineEdit>

#include "design/InputRules.h"
#include "ui/common/FieldKeys.h"
#include "window/KeptTexts.h"

namespace {

void watch(QWidget* field, std::function<void()> reset) {
    watchFieldKeys(
        field, {[](const QKeyEvent&) { return false; },
                [](char32_t key) { return design::FixedFieldKey(key).passes; }, std::move(reset)});
}

}  // namespace

void makeFixed(QComboBox* combo, int defaultItem) {
    watch(combo, [combo, defaultItem] { showItem(combo, defaultItem); });
}

void makeFixed(QLineEdit* edit) {
    // The text is read once, here, so the edit must already hold its fixed text.
    const QString madeWith = edit->text();
    // A text of the catalogue is the one of the language in force.
    watch(edit, [edit, madeWith] {
        edit->setText(madeWith);
        showKeptWords(*edit);
    });
}
