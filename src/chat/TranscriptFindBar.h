#pragma once

// The find bar of the transcript: it takes the lower edge of the transcript while open, below
// the text, so no line hides under it; it highlights every match of what is typed (letters
// compared without case), steps from match to match and says where it is ("3 of 17",
// "No matches"). Closing it takes the highlights away and gives the room back to the text.

#include <QFrame>
#include <QList>
#include <QTextCursor>
#include <QTextEdit>

class QLabel;
class QLineEdit;
class QTextDocument;
class QToolButton;

// Every match of `text` in the document, in document order, letters compared without case.
QList<QTextCursor> FindAll(const QTextDocument& document, const QString& text);

// "3 of 17" for the third of 17 matches (index counted from 0), "No matches" for none, and
// nothing while there is nothing to find.
QString FindPositionText(const QString& text, int index, int count);

// The transcript box: a text box that can keep a strip below its text free for the find bar.
class TranscriptEdit : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;
    void ReserveBottom(int height) { setViewportMargins(0, 0, 0, height); }
};

class TranscriptFindBar : public QFrame {
    Q_OBJECT

public:
    explicit TranscriptFindBar(TranscriptEdit* transcript);

    QLineEdit* Edit_Find = nullptr;
    QLabel* Label_FindPosition = nullptr;
    QToolButton* Button_FindPrevious = nullptr;
    QToolButton* Button_FindNext = nullptr;
    QToolButton* Button_FindClose = nullptr;

    void Open();  // shows the bar with the focus in its edit
    void Close(); // hides it and takes the highlights away
    void Next();
    void Previous();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search();
    void Step(int delta);
    void ShowMatches();
    void Place();

    TranscriptEdit* transcript_;
    QList<QTextCursor> matches_;
    int current_ = -1;
};
