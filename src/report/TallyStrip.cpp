#include "report/TallyStrip.h"

#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// One row: the faces in the order the expression buttons show them, then the one nobody
// chooses, and the online count; the poll after them, with its bar under its counts; the poll
// button at the right.
constexpr int FaceOrder[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int IconSize = 16;
constexpr int FaceWidth = 36; // an icon and a two-digit count
constexpr int FacesWidth = FaceWidth * static_cast<int>(std::size(FaceOrder));
constexpr int Margin = 6;
constexpr int RowHeight = 22;
constexpr int BarHeight = 6;
constexpr int PollMinWidth = 250;
constexpr int StripHeight = 2 * Margin + RowHeight + BarHeight + 2;
// The strip is drawn light whatever the desktop's colours, like the expression buttons above
// it, so its text is dark.
const QColor Fill(0xF3, 0xF5, 0xF8);
const QColor Border(0xB9, 0xC0, 0xCA);
const QColor Text(0x20, 0x24, 0x2A);
// A poll that is counting stands out from the rest of the strip, as does its button.
const QColor RunningFill(0xFF, 0xE8, 0x8A);
const QColor RunningBorder(0x9A, 0x67, 0x00);
const QColor YesColour(0x2E, 0x9E, 0x4F);
const QColor NoColour(0xD0, 0x3B, 0x3B);

} // namespace

TallyStrip::TallyStrip(const IconList& faces, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel_Tally"));
    setFocusPolicy(Qt::TabFocus); // a screen reader can reach the counts
    setAccessibleName(tr("Class tally"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(sizeHint());
    std::array<QIcon, StatusCount> icons;
    for (int status = 0; status < StatusCount && status < faces.Count(); ++status)
        icons[static_cast<size_t>(status)] = faces.Icon(status);
    SetFaceIcons(icons);
    AddPollButton();
}

void TallyStrip::SetFaceIcons(const std::array<QIcon, StatusCount>& icons) {
    icons_ = icons;
    update();
}

void TallyStrip::SetTally(const ClassTally& tally) {
    if (tally == tally_)
        return;
    tally_ = tally;
    update();
}

void TallyStrip::SetPoll(const std::optional<PollResult>& poll, bool running) {
    poll_ = poll;
    pollRunning_ = poll && running;
    update();
}

void TallyStrip::SetSummary(const QString& summary) {
    if (summary == summary_)
        return;
    summary_ = summary;
    setToolTip(summary);
}

QSize TallyStrip::sizeHint() const {
    return minimumSizeHint();
}

QSize TallyStrip::minimumSizeHint() const {
    return {PollLeft() + PollMinWidth + 6 + pollButtonWidth_ + Margin, StripHeight};
}

void TallyStrip::ReservePollButton(int width) {
    pollButtonWidth_ = width;
    updateGeometry();
    update();
}

int TallyStrip::OnlineWidth() const {
    // Room for the widest count the class can reach in the teacher's language, so the poll
    // beside it neither covers the words nor moves while students come and go.
    const QString widest(QString::number(std::max(tally_.roster, 10)).size(), QLatin1Char('8'));
    return fontMetrics().horizontalAdvance(tr("%1 of %2 online").arg(widest, widest));
}

int TallyStrip::PollLeft() const {
    return Margin + FacesWidth + 4 + OnlineWidth() + 4;
}

void TallyStrip::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    emit Focused();
}

QRect TallyStrip::PollArea() const {
    const int left = PollLeft();
    const int right = width() - Margin - pollButtonWidth_ - 6;
    return {left, 3, std::max(0, right - left), height() - 6};
}

void TallyStrip::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Border);
    painter.setBrush(Fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    PaintFaces(painter, QRect(Margin, Margin, FacesWidth + 4 + OnlineWidth(), RowHeight));
    if (poll_)
        PaintPoll(painter, PollArea());
}

void TallyStrip::PaintFaces(QPainter& painter, const QRect& area) const {
    const QColor text = Text;
    QColor dim = text;
    dim.setAlphaF(0.35f);
    int left = area.left();
    for (const int status : FaceOrder) {
        const QPoint at(left, area.top() + (area.height() - IconSize) / 2);
        const int count = tally_.Count(status);
        // A face nobody shows is there, but quiet: the eye goes to the faces that count.
        painter.setOpacity(count == 0 ? 0.35 : 1.0);
        icons_[static_cast<size_t>(status)].paint(&painter, QRect(at, QSize(IconSize, IconSize)));
        painter.setOpacity(1.0);
        painter.setPen(count == 0 ? dim : text);
        painter.drawText(
            QRect(at + QPoint(IconSize + 2, 0), QSize(FaceWidth - IconSize - 2, IconSize)),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(count));
        left += FaceWidth;
    }
    painter.setPen(text);
    const QRect online(area.left() + FacesWidth + 4, area.top(), OnlineWidth(), area.height());
    painter.drawText(online, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%1 of %2 online").arg(tally_.online).arg(tally_.roster));
}

void TallyStrip::PaintPoll(QPainter& painter, const QRect& area) const {
    if (pollRunning_) {
        painter.setPen(RunningBorder);
        painter.setBrush(RunningFill);
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    // The last poll stays readable, but quieter than one that is counting.
    QColor text = Text;
    if (!pollRunning_)
        text.setAlphaF(0.7f);
    const QRect inner = area.adjusted(6, 1, -6, -3);
    const QRect row(inner.left(), inner.top(), inner.width(), RowHeight - 2);
    int left = row.left();
    painter.setPen(text);
    if (!pollRunning_) {
        const QString caption = tr("Last poll:");
        painter.drawText(QRect(left, row.top(), row.width(), row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
        left += painter.fontMetrics().horizontalAdvance(caption) + 6;
    }

    QFont big = font();
    if (pollRunning_)
        big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    painter.setFont(big);
    for (const auto& [status, count] : {std::pair{StatusYes, poll_->yes}, {StatusNo, poll_->no}}) {
        icons_[static_cast<size_t>(status)].paint(
            &painter, QRect(QPoint(left, row.top() + (row.height() - IconSize) / 2),
                            QSize(IconSize, IconSize)));
        left += IconSize + 3;
        const QString number = QString::number(count);
        painter.drawText(QRect(left, row.top(), row.right() - left, row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, number);
        left += painter.fontMetrics().horizontalAdvance(number) + 10;
    }
    painter.setFont(font());

    const int answered = poll_->yes + poll_->no;
    const int asked = answered + poll_->unanswered;
    const int share = asked > 0 ? 100 * answered / asked : 0;
    const QRect shareBox(left, row.top(), std::max(0, row.right() - left), row.height());
    // The longest of the share's forms that fits whole: a word cut off would say less than
    // the bare number, and the bar below shows the share as well.
    const QString forms[] = {
        tr("%1% answered (%2 of %3)").arg(share).arg(answered).arg(asked),
        tr("%1% answered").arg(share),
        tr("%1%", "the share of the class that answered, when there is no room for words")
            .arg(share),
    };
    const auto fits = [&](const QString& text) {
        return painter.fontMetrics().horizontalAdvance(text) <= shareBox.width();
    };
    const auto* chosen = std::find_if(std::begin(forms), std::end(forms), fits);
    if (chosen != std::end(forms))
        painter.drawText(shareBox, Qt::AlignLeft | Qt::AlignVCenter, *chosen);

    // The bar: Yes from the left in green, No after it in red, the rest still open.
    const QRect bar(inner.left(), inner.bottom() - BarHeight + 1, inner.width(), BarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Border);
    painter.drawRoundedRect(bar, 3, 3);
    if (asked > 0) {
        const int yesWidth = bar.width() * poll_->yes / asked;
        const int noWidth = bar.width() * poll_->no / asked;
        painter.setOpacity(pollRunning_ ? 1.0 : 0.6);
        painter.setBrush(YesColour);
        painter.drawRect(QRect(bar.left(), bar.top(), yesWidth, bar.height()));
        painter.setBrush(NoColour);
        painter.drawRect(QRect(bar.left() + yesWidth, bar.top(), noWidth, bar.height()));
        painter.setOpacity(1.0);
    }
}

void TallyStrip::AddPollButton() {
    Button_QuickPoll = LayoutKit::Named(new QToolButton(this), "Button_QuickPoll");
    Button_QuickPoll->setToolTip(
        tr("Count the Yes and No answers from now on. Nothing is sent to anyone."));
    Button_QuickPoll->setCheckable(true);
    // While a poll counts, its button says how to end it, in the poll's colours: the style's
    // own pressed look is too close to the released one to tell at a glance.
    Button_QuickPoll->setStyleSheet(
        QStringLiteral("QToolButton:checked { background: %1; color: white; font-weight: bold;"
                       " border: 1px solid %2; border-radius: 3px; }")
            .arg(RunningBorder.name(), RunningBorder.darker(130).name()));
    QToolButton* button = Button_QuickPoll;
    const auto caption = [button](bool running) {
        button->setText(running ? tr("Stop poll") : tr("Quick poll"));
    };
    // As wide as the longer of its two captions in the teacher's language, the running one
    // in bold, so neither is cut and the button does not jump when a poll starts.
    caption(true);
    QFont bold = button->font();
    bold.setBold(true);
    const int boldExtra = QFontMetrics(bold).horizontalAdvance(button->text()) -
                          button->fontMetrics().horizontalAdvance(button->text());
    const int stopWidth = button->sizeHint().width() + boldExtra;
    caption(false);
    const int width = std::max(button->sizeHint().width(), stopWidth);
    button->setFixedSize(width, RowHeight);
    ReservePollButton(width);
    QObject::connect(button, &QToolButton::toggled, button, caption);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Margin, Margin, Margin, StripHeight - Margin - RowHeight);
    row->addStretch();
    row->addWidget(button, 0, Qt::AlignTop);
}
