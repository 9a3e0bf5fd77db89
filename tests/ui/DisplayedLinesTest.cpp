#include "widgets/DisplayedLines.h"
#include "QtPrinters.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

TEST(DisplayedLines, LinesAreTheBoxesRowsWithoutAFinalEmptyOne) {
    const struct {
        QString text;
        QByteArrayList lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nx y\n", {"a", "x y"}},
        {"a\n\n", {"a", ""}},
        {QString("caf\u00e9 \u00ff"), {"caf\xE9 \xFF"}},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        document.setPlainText(c.text);
        EXPECT_EQ(DisplayedLines(document), c.lines) << c.text.toStdString();
    }
}

TEST(DisplayedLines, AParagraphTheBoxWrapsGivesOneLinePerRow) {
    const QString text =
        QStringLiteral("the quick brown fox jumps over the lazy dog again and again");
    // The meeting sheet's boxes are plain-text edits, the compose box a rich-text one. The text
    // arrives after the box is on screen and is read before the next repaint, as when typing
    // is followed at once by Ctrl+S.
    auto check = [&](auto& box) {
        box.resize(140, 300);
        box.grab();
        box.setPlainText(text + "\nend");
        const QByteArrayList lines = DisplayedLines(*box.document());
        ASSERT_GE(lines.size(), 4) << box.metaObject()->className();
        EXPECT_EQ(lines.back(), "end");
        QByteArray rejoined;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            rejoined += lines[i];
            if (i + 2 < lines.size()) { // a row broken at a word keeps its blank
                EXPECT_TRUE(lines[i].endsWith(' ')) << lines[i].constData();
            }
        }
        EXPECT_EQ(rejoined, text.toLatin1());

        // Wider, the same paragraph is one line again.
        box.resize(2000, 300);
        box.grab();
        EXPECT_EQ(DisplayedLines(*box.document()), QByteArrayList({text.toLatin1(), "end"}));
    };
    QTextEdit rich;
    check(rich);
    QPlainTextEdit plain;
    check(plain);
}

} // namespace
