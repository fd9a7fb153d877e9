#pragma once

#include <vector>

#include <QRect>
#include <QStringList>

#include "print/Canvas.h"

namespace print {

// A canvas that lists what a sheet draws, for tests and checks.
class RecordingCanvas : public Canvas {
public:
    struct Text {
        int x = 0;
        int y = 0;
        QString text;
        QString face;  // the font in force when it was drawn
        int points = 0;
        bool bold = false;
    };
    struct Drawing {
        QRect target;
        QString name;  // of the registered drawing
    };

    void nameDocument(const DocumentName& documentName) override;
    void beginDoc() override;
    void setFont(const QString& face, int points, bool bold) override;
    void textOut(int x, int y, const QString& text) override;
    void paintDrawing(const QRect& target, const drawings::Drawing& drawing) override;
    void endDoc() override;

    // The name given last, kept out of the log.
    DocumentName name;
    // Of the last document begun:
    std::vector<Text> texts;
    std::vector<Drawing> drawings;
    // Every operation since construction, in order, one line each:
    // "begin", "font <face> <points> bold|regular", "text <x> <y> <text>",
    // "drawing <name> -> <target>", "end".
    QStringList log;
    int begun = 0;
    int ended = 0;

    // The texts of the last document as "x y text" lines, in drawing order.
    QStringList textLines() const;

private:
    QString face_;
    int points_ = 0;
    bool bold_ = false;
};

}  // namespace print
