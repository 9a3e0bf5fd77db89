#pragma once

// What the transcript's view holds of the store: its newest lines and, once the teacher scrolls
// up to the top of them, the lines before, a step at a time. A text document costs close to a
// kilobyte a line, so the view keeps about a thousand lines while it follows the end; the rest
// waits in the store, whole, for the saves, the find bar and the teacher scrolling back.
// Each of the view's lines is one block carrying its number in the store (its user state).

#include <QObject>

class QTextEdit;
class TranscriptStore;

class TranscriptWindow : public QObject {
    Q_OBJECT

public:
    TranscriptWindow(QTextEdit& view, const TranscriptStore& store, QObject* parent);

    // The lines the store has gained since are put at the end of the view. While the teacher
    // follows the end (`followsEnd`), lines long scrolled past leave the view's top; while they
    // read back, only lines a screen or more above what they read do.
    void ShowNewLines(bool followsEnd);
    // The view's document position `offset` characters into line `line` of the store, the
    // lines from it on put back into the view first where it had let them go.
    int PositionOf(int line, int offset);
    // The store's number of the view's first line.
    int FirstLine() const { return first_; }

    // The lines the view keeps while it follows the end, and the step in which lines leave it
    // and come back.
    static constexpr int KeptLines = 1000;
    static constexpr int StepLines = 500;

signals:
    // New lines of the store are in the view.
    void LinesShown();

private:
    void LetTopGo(bool followsEnd);
    // Puts lines [from, first_) back in front of the view's first line; the text the teacher
    // sees stays where it is.
    void ShowEarlier(int from);
    // The line's text with every paragraph break made a line break: one block a line.
    QString ViewText(int line) const;

    QTextEdit& view_;
    const TranscriptStore& store_;
    int first_ = 0; // the store's number of the view's first line
    int end_ = 0;   // one past its last
    // The window is changing what the view holds: where the view scrolls meanwhile asks for
    // nothing more.
    bool moving_ = false;
};
