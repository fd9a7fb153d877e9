/*
 * Exercises the recording half of a canvas without any real device: a small subclass stores each
 * finished page and its name instead of printing them. The tests draw between beginDoc and endDoc,
 * then look at what reached sendPage. Together they pin down when a page is handed over, what
 * becomes of an unfinished or refused one, and how fonts and names attach to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "print/PageCanvas.h"

namespace {

// A device that keeps the pages it was sent and can be told to refuse the next one.
class PageCatcher : public print::PageCanvas {
  public:
    std::vector<print::Page> sent;
    std::vector<print::DocumentName> names;
    bool refuse = false;

  protected:
    void sendPage(const print::Page& page, const print::DocumentName& name) override {
        // The throw comes before either push, so a refused page leaves no trace and sent and names
        // stay the same length, with equal indexes belonging together.
        if (refuse) throw std::runtime_error("refused");
        sent.push_back(page);
        names.push_back(name);
    }
};

// Drawings are skipped, so the list holds the texts alone, in page order.
QStringList textsOf(const print::Page& page) {
    QStringList texts;
    for (const print::PageItem& item : page) {
        if (const auto* text = std::get_if<print::PageText>(&item)) texts << text->text;
    }
    return texts;
}

class PageCanvasTest : public ::testing::Test {
  protected:
    PageCatcher canvas;
};

TEST_F(PageCanvasTest, SendsNothingBeforeTheEndOfTheDocument) {
    canvas.beginDoc();
    canvas.textOut(1, 2, "a");
    EXPECT_TRUE(canvas.sent.empty());
    canvas.endDoc();
    ASSERT_EQ(canvas.sent.size(), 1u);
    EXPECT_EQ(textsOf(canvas.sent[0]), QStringList{"a"});
}

TEST_F(PageCanvasTest, ANewDocumentDropsAnUnfinishedPage) {
    canvas.beginDoc();
    canvas.textOut(1, 2, "left half way");
    canvas.beginDoc();
    canvas.textOut(1, 2, "whole");
    canvas.endDoc();
    ASSERT_EQ(canvas.sent.size(), 1u);
    EXPECT_EQ(textsOf(canvas.sent[0]), QStringList{"whole"});
}

TEST_F(PageCanvasTest, ARefusedPageIsNotSentAgainWithTheNextDocument) {
    canvas.beginDoc();
    canvas.textOut(1, 2, "refused");
    canvas.refuse = true;
    EXPECT_THROW(canvas.endDoc(), std::runtime_error);
    canvas.refuse = false;
    // No beginDoc comes first here: it would drop the leftovers itself and hide whether the failed
    // endDoc had already let go of the refused page.
    canvas.textOut(1, 2, "next");
    canvas.endDoc();
    ASSERT_EQ(canvas.sent.size(), 1u);
    EXPECT_EQ(textsOf(canvas.sent[0]), QStringList{"next"});
}

// The name given before a document goes with its page, and with that page only.
TEST_F(PageCanvasTest, ANameGoesWithItsOneDocument) {
    canvas.nameDocument({QStringLiteral("Тип фрезы"), QStringLiteral("Фреза m 1 z 17")});
    canvas.beginDoc();
    canvas.endDoc();
    canvas.beginDoc();
    canvas.endDoc();
    ASSERT_EQ(canvas.names.size(), 2u);
    EXPECT_EQ(canvas.names[0].title(), QStringLiteral("Тип фрезы — Фреза m 1 z 17"));
    // The first document used up the name, so the second falls back to the default title.
    EXPECT_EQ(canvas.names[1].title(), QStringLiteral("Расчет червячной фрезы"));
}

TEST_F(PageCanvasTest, RecordsTextsWithTheFontInForceAndDrawingsInOrder) {
    canvas.beginDoc();
    canvas.setFont(print::HeadingFace, 12, true);
    canvas.textOut(200, 100, "heading");
    canvas.paintDrawing(QRect(130, 200, 500, 220),
                        drawings::registeredDrawing(QStringLiteral("hob")));
    canvas.setFont(print::GreekFace, 18, false);
    canvas.textOut(450, 720, "γ");
    canvas.endDoc();

    const print::Page& page = canvas.sent.at(0);
    // Setting a font adds no item of its own: two texts and one drawing make three. The std::get
    // calls below throw if an item is of another kind, which checks the order too.
    ASSERT_EQ(page.size(), 3u);
    const auto& heading = std::get<print::PageText>(page[0]);
    EXPECT_EQ(heading.at, QPoint(200, 100));
    // The font was changed after this text was recorded, so the item must hold its own copy of it.
    EXPECT_EQ(heading.font.face, print::HeadingFace);
    EXPECT_TRUE(heading.font.bold);
    const auto& drawing = std::get<print::PageDrawing>(page[1]);
    EXPECT_EQ(drawing.target, QRect(130, 200, 500, 220));
    EXPECT_EQ(drawing.drawing.name, QStringLiteral("hob"));
    const auto& gamma = std::get<print::PageText>(page[2]);
    EXPECT_EQ(gamma.font.face, print::GreekFace);
    EXPECT_EQ(gamma.font.points, 18);
    EXPECT_FALSE(gamma.font.bold);
}

}  // namespace
