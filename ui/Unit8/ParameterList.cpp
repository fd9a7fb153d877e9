/*
 * Builds the scrolling list of tolerance parameters, with a clickable caption and an empty value
 * label for each. One running y places the lines from top to bottom, and a parameter with a second
 * caption line takes two steps. The returned structure only points to the widgets, which belong to
 * the window through the scroll box. Each caption line carries the index of its parameter's tab
 * sheet for whoever connects the clicks.
 */
#include "ui/Unit8/ParameterList.h"

#include <QMouseEvent>
#include <QScrollArea>

#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/KeptTexts.h"
#include "wording/ToleranceWords.h"

namespace {

constexpr int FirstRowY = 6;
constexpr int RowStep = 17;
constexpr int CaptionWidth = 369;
constexpr int ValueX = 380;
constexpr int SecondLineIndent = 24;

const QFont& listFont() {
    static const QFont font = pixelFont(WindowFace, 13, true);
    return font;
}

CaptionLabel* addCaption(QWidget* parent, const char* name, QRect box, const char* text) {
    auto* caption = new CaptionLabel(QString(), parent);
    setWords(caption, wording::toleranceWordsKept(text));
    caption->setTextFormat(Qt::PlainText);
    caption->setObjectName(QString::fromLatin1(name));
    caption->setFont(listFont());
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Navy);
    caption->setPalette(palette);
    // The height of the given box is ignored. The label's own hint replaces it, so words and font
    // have to be set before this line.
    caption->setGeometry(box.x(), box.y(), box.width(), caption->sizeHint().height());
    return caption;
}

}  // namespace

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the caption before the release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

ParameterList createParameterList(QWidget* window) {
    ParameterList list;
    list.box = new QScrollArea(window);
    list.box->setObjectName(QStringLiteral("ScrollBox1"));
    list.box->setGeometry(34, 325, 450, 149);
    list.box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.box->setFocusPolicy(Qt::StrongFocus);
    list.box->setWidgetResizable(true);

    auto* content = new QWidget;
    int y = FirstRowY;
    for (std::size_t i = 0; i < std::size(design::ToleranceParameters); ++i) {
        const design::ToleranceParameter& parameter = design::ToleranceParameters[i];
        const wording::ToleranceTexts& texts = wording::textsOf(parameter);
        list.captions.push_back({addCaption(content, parameter.captionName,
                                            QRect(8, y, CaptionWidth, 0), texts.caption),
                                 parameter.sheet});
        // The second line is indented by 24 and narrowed by as much, so both lines end at x = 377,
        // just before the values at 380. It carries the same sheet, so either line leads to the
        // same tab.
        if (texts.secondCaption != nullptr) {
            y += RowStep;
            const QRect box(8 + SecondLineIndent, y, CaptionWidth - SecondLineIndent, 0);
            list.captions.push_back({addCaption(content, parameter.secondCaptionName, box,
                                                texts.secondCaption),
                                     parameter.sheet});
        }
        const QByteArray valueName = "xd" + QByteArray::number(parameter.number);
        // By now y is at the last caption line, so the value stands beside the second line where
        // there is one.
        list.values[i] =
            addLabel(content, valueName.constData(), ValueX, y, QString(), listFont(), Purple);
        y += RowStep;
    }
    // The box resizes its content to the view; this minimum height is what makes it scroll instead
    // of squeezing the list.
    content->setMinimumHeight(y + FirstRowY);
    list.box->setWidget(content);
    return list;
}
