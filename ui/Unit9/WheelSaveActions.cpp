/*
 * Adds a context menu entry per profile format and saves the tooth spaces of the wheel on show in
 * the chosen one. A table ties each format to its menu and dialog words and is checked against the
 * list of formats at compile time. On a click the entry fetches the current wheel, and saveWheel
 * asks for a path, forms the whole text in memory and then writes it, raising any failure as an
 * exception.
 */
#include "ui/Unit9/WheelSaveActions.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <array>
#include <stdexcept>

#include "drawings/WheelDrawings.h"
#include "files/WholeFile.h"
#include "profile/ProfileFormats.h"
#include "profile/WheelFile.h"
#include "ui/common/SheetSaving.h"
#include "window/Controls.h"
#include "wording/CoreWords.h"

namespace {

struct WheelEntry {
    profile::ProfileFormat format;
    const char* name;
    wording::Words text;
    wording::Words caption;
};

constexpr auto WheelEntries = std::to_array<WheelEntry>({
    {profile::ProfileFormat::Dxf, "SaveWheelDxf",
     wording::words("WheelSaveActions", "Сохранить впадины колеса в DXF..."),
     wording::words("WheelSaveActions", "Сохранить впадины колеса в DXF")},
    {profile::ProfileFormat::Csv, "SaveWheelCsv",
     wording::words("WheelSaveActions", "Сохранить впадины колеса в CSV..."),
     wording::words("WheelSaveActions", "Сохранить впадины колеса в CSV")},
});

// One entry a profile format, in the formats' order: a format added without its entry here
// stops the build instead of leaving the wheel's menu without it.
constexpr bool OneEntryAFormat() {
    // The sizes are compared first so that the loop can index both arrays by the same i.
    if (WheelEntries.size() != profile::ProfileFormats.size()) return false;
    for (std::size_t i = 0; i < WheelEntries.size(); ++i) {
        if (WheelEntries[i].format != profile::ProfileFormats[i].format) return false;
    }
    return true;
}
static_assert(OneEntryAFormat(), "the wheel's menu has one save entry for each profile format");

void saveWheel(QWidget& window, const ShownWheel& shown, const WheelEntry& entry) {
    const profile::ProfileFormatNames& names = profile::NamesOf(entry.format);
    const SavedFileKind kind{entry.caption, wording::Words{"ProfileFormats", names.filter.data()},
                             qt(std::string(names.extension))};
    const QString path =
        askSavePath(window, kind, QCoreApplication::translate("WheelSaveActions", "Нарезаемое колесо"));
    // An empty path means no file was chosen, and the save ends quietly.
    if (path.isEmpty()) return;
    const profile::ProfileText text =
        profile::WheelFileText(shown.design, shown.wheels.thread, entry.format,
                               drawings::WheelSpacesShown, wording::wheelNote(shown.design));
    // Checked before the file is touched: if the text could not be made, nothing is written at the
    // chosen path.
    if (!text.outcome.saved()) throw std::runtime_error(wording::saveOutcomeWords(text.outcome));
    const files::WriteOutcome written =
        files::WriteWholeFile(QFile::encodeName(path).toStdString(), text.bytes);
    if (!written.written()) throw std::runtime_error(written.message);
}

}  // namespace

void addWheelSaveActions(QWidget& window, std::function<const ShownWheel*()> shown) {
    for (const WheelEntry& entry : WheelEntries) {
        // The handler outlives this call. It may refer to entry because the table is static, it
        // keeps its own copy of shown, and it needs window to exist for as long as the entry can
        // be used.
        addContextEntry(window, entry.name, entry.text,
                        [&window, shown, &entry] {
                            if (const ShownWheel* wheel = shown()) saveWheel(window, *wheel, entry);
                        });
    }
}
