#pragma once

// What the pointer does over the transcript: resting on a line shows when the line came, and a
// click on the header of a student's message answers that student. A click elsewhere, a drag
// that selects text and the teacher's own messages do nothing more than they always did.

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPoint>

class QTextEdit;
class TranscriptNotes;

class TranscriptPointer : public QObject {
    Q_OBJECT

public:
    TranscriptPointer(QTextEdit& transcript, const TranscriptNotes& notes, QObject* parent);

signals:
    // The next message is to go to this student (a full name as the wire has it).
    void Answer(const QByteArray& fullName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The student whose header lies under `point` of the view; empty elsewhere.
    QByteArray ReplyToAt(const QPoint& point) const;
    // The time of the line under `point` of the view; invalid below the last line.
    QDateTime TimeAt(const QPoint& point) const;

    QTextEdit& transcript_;
    const TranscriptNotes& notes_;
    // A left button went down on a student's header (a press or the second click of a double
    // click) at this point of the view, and has not come up yet.
    QByteArray pressedReplyTo_;
    QPoint pressedAt_;
    // The view's own pointer, given back where the pointer leaves a header.
    Qt::CursorShape textCursor_ = Qt::IBeamCursor;
};
