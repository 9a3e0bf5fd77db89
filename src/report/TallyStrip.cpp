#include "report/TallyStrip.h"

#include "report/TallyControls.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"

#include <QPainter>
#include <QToolButton>

namespace {

// The faces in the order the expression buttons show them, then the one nobody chooses: four
// on the upper row beside the poll button, three and the online count on the lower one.
constexpr int FaceOrder[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int FacesPerRow = 4;
constexpr int IconSize = 16;
constexpr int FaceWidth = 38; // an icon and a two-digit count
constexpr int Margin = 6;
constexpr int RowHeight = 22;
constexpr int PollButtonWidth = 78;
constexpr int StripWidth = 2 * Margin + FacesPerRow * FaceWidth + 4 + PollButtonWidth;
constexpr int StripHeight = 2 * Margin + 2 * RowHeight;
// The strip is drawn light whatever the desktop's colours, like the expression buttons beside
// it, so its text is dark.
const QColor Fill(0xF3, 0xF5, 0xF8);
const QColor Border(0xB9, 0xC0, 0xCA);
const QColor Text(0x20, 0x24, 0x2A);

} // namespace

TTallyStrip::TTallyStrip(QWidget* parent) : QFrame(parent) {
    setFocusPolicy(Qt::TabFocus); // a screen reader can reach the counts
    setAccessibleName(tr("Class tally"));
    resize(sizeHint());
}

void TTallyStrip::SetFaceIcons(const std::array<QIcon, StatusCount>& icons) {
    icons_ = icons;
    update();
}

void TTallyStrip::SetTally(const TClassTally& tally) {
    if (tally == tally_)
        return;
    tally_ = tally;
    update();
}

void TTallyStrip::SetPoll(const std::optional<TPollResult>& poll) {
    poll_ = poll;
    update();
}

QSize TTallyStrip::sizeHint() const {
    return {StripWidth, StripHeight};
}

void TTallyStrip::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Border);
    painter.setBrush(Fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The counts fill the left; the poll button sits at the right of the upper row.
    const QRect area = rect().adjusted(Margin, Margin, -Margin - PollButtonWidth - 4, -Margin);
    if (poll_)
        PaintPoll(painter, area);
    else
        PaintFaces(painter, area);
}

void TTallyStrip::PaintFaces(QPainter& painter, const QRect& area) const {
    const QColor text = Text;
    QColor dim = text;
    dim.setAlphaF(0.35f);
    int column = 0;
    int row = 0;
    for (const int status : FaceOrder) {
        const QPoint at(area.left() + column * FaceWidth, area.top() + row * RowHeight);
        const int count = tally_.Count(status);
        // A face nobody shows is there, but quiet: the eye goes to the faces that count.
        painter.setOpacity(count == 0 ? 0.35 : 1.0);
        icons_[static_cast<size_t>(status)].paint(&painter, QRect(at, QSize(IconSize, IconSize)));
        painter.setOpacity(1.0);
        painter.setPen(count == 0 ? dim : text);
        painter.drawText(
            QRect(at + QPoint(IconSize + 2, 0), QSize(FaceWidth - IconSize - 2, IconSize)),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(count));
        if (++column == FacesPerRow) {
            column = 0;
            ++row;
        }
    }
    painter.setPen(text);
    // The lower row has no button: the count may run to the strip's edge.
    const int left = area.left() + 3 * FaceWidth + 4;
    const QRect online(left, area.top() + RowHeight, width() - Margin - left, IconSize);
    painter.drawText(online, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%1 of %2 online").arg(tally_.online).arg(tally_.roster));
}

void TTallyStrip::PaintPoll(QPainter& painter, const QRect& area) const {
    const QColor text = Text;
    const int answered = poll_->yes + poll_->no;
    const int asked = answered + poll_->unanswered;
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    painter.setFont(big);
    const int half = area.width() / 2;
    const QRect yesBox(area.left(), area.top(), half, RowHeight);
    const QRect noBox(area.left() + half, area.top(), half, RowHeight);
    icons_[StatusYes].paint(&painter,
                            QRect(yesBox.topLeft() + QPoint(0, 2), QSize(IconSize, IconSize)));
    icons_[StatusNo].paint(&painter,
                           QRect(noBox.topLeft() + QPoint(0, 2), QSize(IconSize, IconSize)));
    painter.setPen(text);
    painter.drawText(yesBox.adjusted(IconSize + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(poll_->yes));
    painter.drawText(noBox.adjusted(IconSize + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(poll_->no));
    painter.setFont(font());

    // The bar: Yes from the left in green, No after it in red, the rest still open.
    const QRect bar(area.left(), area.top() + RowHeight, area.width(), 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Border);
    painter.drawRoundedRect(bar, 3, 3);
    if (asked > 0) {
        const int yesWidth = bar.width() * poll_->yes / asked;
        const int noWidth = bar.width() * poll_->no / asked;
        painter.setBrush(QColor(0x2E, 0x9E, 0x4F));
        painter.drawRect(QRect(bar.left(), bar.top(), yesWidth, bar.height()));
        painter.setBrush(QColor(0xD0, 0x3B, 0x3B));
        painter.drawRect(QRect(bar.left() + yesWidth, bar.top(), noWidth, bar.height()));
    }
    painter.setPen(text);
    const int share = asked > 0 ? 100 * answered / asked : 0;
    painter.drawText(QRect(bar.left(), bar.bottom() + 1, StripWidth, IconSize),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     tr("%1% answered (%2 of %3)").arg(share).arg(answered).arg(asked));
}

void BuildTallyStrip(TallyControls& f, QWidget* panel, const TImageList& faces) {
    f.Panel_Tally = LayoutKit::Named(new TTallyStrip(panel), "Panel_Tally");
    std::array<QIcon, StatusCount> icons;
    for (int status = 0; status < StatusCount && status < faces.Count(); ++status)
        icons[static_cast<size_t>(status)] = faces.Icon(status);
    f.Panel_Tally->SetFaceIcons(icons);
    // Below the expression buttons, left of the teacher's seat: no seat is under it.
    f.Panel_Tally->setGeometry(8, 56, StripWidth, StripHeight);
    f.Button_QuickPoll = LayoutKit::Named(new QToolButton(f.Panel_Tally), "Button_QuickPoll");
    f.Button_QuickPoll->setText(TTallyStrip::tr("Quick poll"));
    f.Button_QuickPoll->setToolTip(
        TTallyStrip::tr("Count the Yes and No answers from now on. Nothing is sent to anyone."));
    f.Button_QuickPoll->setCheckable(true);
    f.Button_QuickPoll->setGeometry(StripWidth - Margin - PollButtonWidth, Margin - 2,
                                    PollButtonWidth, RowHeight);
    f.Panel_Tally->raise();
}
