#pragma once

// The find bar of the transcript: it takes the lower edge of the transcript while open, below
// the text, so no line hides under it; it highlights every match of what is typed (letters
// compared without case), steps from match to match and says where it is ("3 of 17",
// "No matches"). Closing it takes the highlights away and gives the room back to the text.

#include <QFrame>
#include <QTextEdit>

#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;
class TranscriptStore;
class TranscriptWindow;

// Where a match lies: the store's line and the characters in it.
struct TranscriptMatch {
    int line = 0;
    int offset = 0;
    int length = 0;
};

// Every match of `text` in the transcript from line `fromLine` on, in its order, letters compared
// without case; a match never runs from one paragraph into the next.
std::vector<TranscriptMatch> FindAll(const TranscriptStore& store, const QString& text,
                                     int fromLine = 0);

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
    TranscriptFindBar(TranscriptEdit* transcript, TranscriptWindow& window,
                      const TranscriptStore& store);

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
    // Adds the matches in lines that came since the last search.
    void SearchNewLines();
    void Step(int delta);
    void ShowMatches();
    void Place();

    TranscriptEdit* transcript_;
    TranscriptWindow& window_;
    const TranscriptStore& store_;
    std::vector<TranscriptMatch> matches_;
    int searchedLines_ = 0; // the store's lines the matches are of
    int current_ = -1;
};
