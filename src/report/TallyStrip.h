#pragma once

// The strip under the seat map that shows how the class is reacting: every face with the number
// of online students showing it (zeros dimmed) and "n of m online"; beside them the quick poll,
// Yes and No as large counts with a bar and the share of the class that has answered, on a
// bright ground while it runs and kept, dimmed, until the next poll starts.

#include "report/ClassTally.h"

#include <QFrame>
#include <QIcon>

#include <array>
#include <optional>

class IconList;
class QToolButton;

class TallyStrip : public QFrame {
    Q_OBJECT

public:
    // `faces` gives the strip its icons; the quick poll's button sits at its right end.
    explicit TallyStrip(const IconList& faces, QWidget* parent = nullptr);

    QToolButton* Button_QuickPoll = nullptr;

    void SetFaceIcons(const std::array<QIcon, StatusCount>& icons);
    void SetTally(const ClassTally& tally);
    // The poll shown beside the faces: the one running, or the last one with `running` false;
    // nothing before the first poll.
    void SetPoll(const std::optional<PollResult>& poll, bool running);
    const std::optional<PollResult>& ShownPoll() const { return poll_; }
    bool PollRunning() const { return pollRunning_; }
    // The counts in words, as they stand: the strip's tooltip. What a screen reader hears is
    // the accessible description, which the tally sets at its own pace.
    void SetSummary(const QString& summary);
    QString Summary() const { return summary_; }

    // The width the poll button at the strip's right end takes; the poll is drawn left of it.
    void ReservePollButton(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The keyboard focus came to the strip: the time to tell a screen reader the counts.
    void Focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void AddPollButton();
    void PaintFaces(QPainter& painter, const QRect& area) const;
    void PaintPoll(QPainter& painter, const QRect& area) const;
    QRect PollArea() const;
    int OnlineWidth() const;
    int PollLeft() const;

    std::array<QIcon, StatusCount> icons_;
    ClassTally tally_;
    std::optional<PollResult> poll_;
    bool pollRunning_ = false;
    QString summary_;
    int pollButtonWidth_ = 78;
};
