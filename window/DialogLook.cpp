/*
 * Gives Qt's dialogs the font, locale and plain buttons of the program's windows. The file
 * dialog's overload first switches to Qt's own widgets and puts a proxy over the file model, then
 * applies the common look and finally sets the column widths. The dialog's locale is set once per
 * call, while the proxy asks for the interface's locale each time it formats a cell.
 */
#include "window/DialogLook.h"

#include "wording/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QTreeView>

#include "window/ButtonKeys.h"
#include "window/Fonts.h"

QLocale interfaceLocale() {
    if (wording::currentLanguage() == wording::Language::English)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::Russian, QLocale::Russia);
}

namespace {

// What a title bar takes beside the title: the window's icon and its three buttons, with
// room to spare for a window manager's larger face.
constexpr int TitleBarRoom = 160;

// The columns of QFileSystemModel.
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

// The file system model's dates and sizes are in the desktop's locale, not the widget's:
// the columns are formatted again in the interface's.
class InterfaceFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces only the displayed text of file sizes and of dates. Folder sizes, other columns and
    // other roles such as icons pass through, as does everything when the source is not a
    // QFileSystemModel.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        // The view's index belongs to the proxy, and the file system model understands only its
        // own.
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn && !files->isDir(source))
            return interfaceLocale().formattedDataSize(files->size(source));
        if (index.column() == DateColumn)
            return interfaceLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Reaches only the buttons present at the time of the call; one added later keeps its icon.
void plainButtons(QDialog& dialog) {
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) button->setIcon(QIcon());
    }
}

}  // namespace

// The title has to be set before this call, because the minimum width is measured from it: a title
// 200 pixels wide in the bold application font gives 200 + 160 = 360.
void giveProgramLook(QDialog& dialog) {
    dialog.setFont(pixelFont(WindowFace, 11));
    dialog.setLocale(interfaceLocale());
    plainButtons(dialog);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    dialog.setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) +
                           TitleBarRoom);
    showFocusMarkWhenShown(dialog);
}

void giveProgramLook(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new InterfaceFileColumns(&dialog));
    // The cast selects the QDialog overload; without it this function would call itself without
    // end.
    giveProgramLook(static_cast<QDialog&>(dialog));
    if (auto* view = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = view->header();
        // A stretched last section ignores its own resize mode, so ResizeToContents would not
        // apply to it.
        header->setStretchLastSection(false);
        for (int column = 0; column < header->count(); ++column) {
            header->setSectionResizeMode(column, column == NameColumn
                                                     ? QHeaderView::Stretch
                                                     : QHeaderView::ResizeToContents);
        }
    }
}
