#pragma once

// The find bar of the transcript: it lies over the lower edge of the transcript while open,
// highlights every match of what is typed (letters compared without case), steps from match to
// match and says where it is ("3 of 17", "No matches"). Closing it takes the highlights away.

#include <QFrame>
#include <QList>
#include <QTextCursor>

class QLabel;
class QLineEdit;
class QTextDocument;
class QTextEdit;
class QToolButton;

// Every match of `text` in the document, in document order, letters compared without case.
QList<QTextCursor> FindAll(const QTextDocument& document, const QString& text);

// "3 of 17" for the third of 17 matches (index counted from 0), "No matches" for none, and
// nothing while there is nothing to find.
QString FindPositionText(const QString& text, int index, int count);

class TTranscriptFindBar : public QFrame {
    Q_OBJECT

public:
    explicit TTranscriptFindBar(QTextEdit* transcript);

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

    QTextEdit* transcript_;
    QList<QTextCursor> matches_;
    int current_ = -1;
};
