#pragma once

// The strip that shows how the class is reacting: every face with the number of online students
// showing it (zeros dimmed) and "n of m online"; while a quick poll runs, Yes and No as large
// counts with a bar and the share of the class that has answered.

#include "report/ClassTally.h"

#include <QFrame>
#include <QIcon>

#include <array>
#include <optional>

class TTallyStrip : public QFrame {
    Q_OBJECT

public:
    explicit TTallyStrip(QWidget* parent = nullptr);

    void SetFaceIcons(const std::array<QIcon, StatusCount>& icons);
    void SetTally(const TClassTally& tally);
    // The poll's counts while it runs; nothing when no poll is on.
    void SetPoll(const std::optional<TPollResult>& poll);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFaces(QPainter& painter, const QRect& area) const;
    void PaintPoll(QPainter& painter, const QRect& area) const;

    std::array<QIcon, StatusCount> icons_;
    TClassTally tally_;
    std::optional<TPollResult> poll_;
};
