/*
 * Finds typed text in the transcript and shows the matches in the transcript box. FindAll searches
 * the store's lines, not the document, so each TranscriptMatch holds a store line and offset.
 * ShowMatches turns these into document positions through the window and skips lines before its
 * first one. Open reserves a strip under the viewport and Place puts the bar there; the event
 * filter keeps it in place on resize, and Close gives the strip back and drops the highlights.
 * Search redoes the whole search when the text changes, while SearchNewLines, run when lines are
 * shown, reads only the lines past searchedLines_.
 */
#include "chat/TranscriptFindBar.h"

#include "chat/TranscriptStore.h"
#include "chat/TranscriptWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <utility>

std::vector<TranscriptMatch> FindAll(const TranscriptStore& store, const QString& text,
                                     int fromLine) {
    std::vector<TranscriptMatch> matches;
    if (text.isEmpty())
        return matches;
    for (int line = fromLine; line < store.Count(); ++line) {
        // A no-break space is found by a space, as a text document's own search does.
        QString shown = store.Text(line);
        shown.replace(QChar::Nbsp, QLatin1Char(' '));
        // The next search starts after the end of the last match, so matches never overlap: "aa"
        // in "aaaa" gives offsets 0 and 2, not 1.
        for (qsizetype at = shown.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
             at = shown.indexOf(text, at + text.size(), Qt::CaseInsensitive)) {
            const QStringView found = QStringView(shown).mid(at, text.size());
            // A hit is dropped when any of its characters passes BreaksParagraph.
            if (std::none_of(found.begin(), found.end(), BreaksParagraph))
                matches.push_back({line, int(at), int(text.size())});
        }
    }
    return matches;
}

QString FindPositionText(const QString& text, int index, int count) {
    // With nothing typed the label stays empty rather than saying "No matches".
    if (text.isEmpty())
        return {};
    if (count == 0)
        return QCoreApplication::translate("TranscriptFindBar", "No matches");
    // The index counts from 0, so index 2 of 17 reads "3 of 17".
    return QCoreApplication::translate("TranscriptFindBar", "%1 of %2").arg(index + 1).arg(count);
}

namespace {

QToolButton* BarButton(QWidget* parent, const QString& name, const QString& text,
                       const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TranscriptFindBar::TranscriptFindBar(TranscriptEdit* transcript, TranscriptWindow& window,
                                     const TranscriptStore& store)
    : QFrame(transcript), transcript_(transcript), window_(window), store_(store) {
    setObjectName(QStringLiteral("FindBar_Transcript"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(tr("Find:"), this);
    Edit_Find = new QLineEdit(this);
    Edit_Find->setObjectName(QStringLiteral("Edit_Find"));
    Edit_Find->setAccessibleName(tr("Find in transcript"));
    label->setBuddy(Edit_Find);
    Label_FindPosition = new QLabel(this);
    Label_FindPosition->setObjectName(QStringLiteral("Label_FindPosition"));
    Label_FindPosition->setMinimumWidth(80);
    Button_FindPrevious = BarButton(this, QStringLiteral("Button_FindPrevious"),
                                    QStringLiteral("\u25B2"), tr("Previous match (Shift+F3)"));
    Button_FindNext = BarButton(this, QStringLiteral("Button_FindNext"), QStringLiteral("\u25BC"),
                                tr("Next match (F3)"));
    Button_FindClose = BarButton(this, QStringLiteral("Button_FindClose"), QStringLiteral("\u2715"),
                                 tr("Close (Escape)"));
    row->addWidget(label);
    row->addWidget(Edit_Find, 1);
    row->addWidget(Label_FindPosition);
    row->addWidget(Button_FindPrevious);
    row->addWidget(Button_FindNext);
    row->addWidget(Button_FindClose);

    // Each keystroke searches the whole store again.
    connect(Edit_Find, &QLineEdit::textChanged, this, [this] { Search(); });
    connect(Edit_Find, &QLineEdit::returnPressed, this, [this] { Next(); });
    connect(Button_FindNext, &QToolButton::clicked, this, [this] { Next(); });
    connect(Button_FindPrevious, &QToolButton::clicked, this, [this] { Previous(); });
    connect(Button_FindClose, &QToolButton::clicked, this, [this] { Close(); });
    // New messages may bring new matches; the one the teacher is at stays the current one.
    connect(&window_, &TranscriptWindow::LinesShown, this, [this] {
        if (!isHidden())
            SearchNewLines();
    });
    // Resizes of the transcript reach eventFilter, which moves the bar along.
    transcript_->installEventFilter(this);
    hide();
}

void TranscriptFindBar::Open() {
    // The strip is reserved first, so Place, which sets the bar just below the viewport, finds the
    // viewport already shortened.
    transcript_->ReserveBottom(sizeHint().height());
    Place();
    show();
    raise();
    Edit_Find->setFocus(Qt::ShortcutFocusReason);
    Edit_Find->selectAll();
    // After a Close current_ is -1, so the search starts again from the first match.
    Search();
}

void TranscriptFindBar::Close() {
    // Read before hiding, since hiding the bar moves the focus out of it.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    transcript_->ReserveBottom(0);
    matches_.clear();
    current_ = -1;
    transcript_->setExtraSelections({});
    if (hadFocus)
        transcript_->setFocus(Qt::OtherFocusReason);
}

void TranscriptFindBar::Next() {
    Step(1);
}

void TranscriptFindBar::Previous() {
    Step(-1);
}

void TranscriptFindBar::Search() {
    // Stay at the match the teacher was at, or the first one after it.
    const TranscriptMatch from = current_ >= 0 && current_ < int(matches_.size())
                                     ? matches_[std::size_t(current_)]
                                     : TranscriptMatch();
    matches_ = FindAll(store_, Edit_Find->text());
    // Every line up to here has been searched, so SearchNewLines starts after it.
    searchedLines_ = store_.Count();
    current_ = -1;
    for (int i = 0; i < int(matches_.size()) && current_ < 0; ++i) {
        const TranscriptMatch& match = matches_[std::size_t(i)];
        if (std::pair(match.line, match.offset) >= std::pair(from.line, from.offset))
            current_ = i;
    }
    if (current_ < 0 && !matches_.empty())
        current_ = 0;
    ShowMatches();
}

void TranscriptFindBar::SearchNewLines() {
    // Only the new lines are read: a busy class must not cost a search of the whole lesson at
    // every line while the bar is open.
    const std::vector<TranscriptMatch> more = FindAll(store_, Edit_Find->text(), searchedLines_);
    searchedLines_ = store_.Count();
    // The new lines come after every line searched before, so appending keeps matches_ in store
    // order, and the current index still points at the same match.
    matches_.insert(matches_.end(), more.begin(), more.end());
    if (current_ < 0 && !matches_.empty())
        current_ = 0;
    ShowMatches();
}

void TranscriptFindBar::Step(int delta) {
    // F3 or Shift+F3 with the bar closed opens it rather than stepping.
    if (isHidden()) {
        Open();
        return;
    }
    if (matches_.empty())
        return;
    const int count = static_cast<int>(matches_.size());
    // The search wraps both ways: with 5 matches, stepping back from 0 gives (-1 % 5 + 5) % 5 = 4,
    // and stepping on from 4 gives 0.
    current_ = ((current_ + delta) % count + count) % count;
    ShowMatches();
}

void TranscriptFindBar::ShowMatches() {
    // The current match is brought into the view first: the lines before the view's own that
    // come back with it move every position after them.
    int currentAt = -1;
    if (current_ >= 0) {
        const TranscriptMatch& match = matches_[std::size_t(current_)];
        currentAt = window_.PositionOf(match.line, match.offset);
    }
    // The view's lines are highlighted; the others are when they come into it.
    QList<QTextEdit::ExtraSelection> highlights;
    for (int i = 0; i < int(matches_.size()); ++i) {
        const TranscriptMatch& match = matches_[std::size_t(i)];
        if (match.line < window_.FirstLine())
            continue;
        QTextEdit::ExtraSelection highlight;
        highlight.cursor = QTextCursor(transcript_->document());
        const int at = window_.PositionOf(match.line, match.offset);
        highlight.cursor.setPosition(at);
        highlight.cursor.setPosition(at + match.length, QTextCursor::KeepAnchor);
        // The current match is orange and the others are yellow.
        highlight.format.setBackground(i == current_ ? QColor(255, 150, 50) : QColor(255, 240, 0));
        highlights << highlight;
    }
    transcript_->setExtraSelections(highlights);
    Label_FindPosition->setText(
        FindPositionText(Edit_Find->text(), current_, static_cast<int>(matches_.size())));
    if (currentAt >= 0) {
        // The match comes into view without taking the transcript's scroll position elsewhere
        // or changing what the teacher selected.
        QTextCursor at(transcript_->document());
        // The cursor is set without an anchor, so it sits at the start of the match and selects
        // nothing.
        at.setPosition(currentAt);
        transcript_->setTextCursor(at);
        transcript_->ensureCursorVisible();
    }
}

void TranscriptFindBar::Place() {
    // In the strip the transcript keeps free below its text.
    const QRect area = transcript_->viewport()->geometry();
    // The bar is as wide as the viewport and as tall as its size hint, the same height Open
    // reserved.
    setGeometry(area.left(), area.bottom() + 1, area.width(), sizeHint().height());
}

bool TranscriptFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == transcript_ && event->type() == QEvent::Resize && !isHidden())
        Place();
    // The base result is returned, so the resize still reaches the transcript.
    return QFrame::eventFilter(watched, event);
}

void TranscriptFindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    // Any key other than Escape goes on to QFrame's own handling.
    QFrame::keyPressEvent(event);
}
