// The "Skype" page: the banner, the message board and Check Status.

#include "skype/MessengerPage.h"

#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
using namespace LayoutKit;

namespace {

// The banner is drawn when the page is first shown, not while the window is built; until then
// it takes the room the picture will take.
class BannerLabel final : public QLabel {
public:
    BannerLabel(QString resource, QSize size) : resource_(std::move(resource)), size_(size) {}
    QSize sizeHint() const override { return pixmap().isNull() ? size_ : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override {
        return pixmap().isNull() ? size_ : QLabel::minimumSizeHint();
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (pixmap().isNull())
            setPixmap(QPixmap::fromImage(Banner()));
        QLabel::showEvent(event);
    }

private:
    // The artwork at the screen's pixel density, with its two lines in the teacher's language:
    // the words are the program's, so they are drawn here rather than in the picture.
    QImage Banner() const {
        const qreal density = devicePixelRatioF();
        QImage image = RenderSvg(resource_, size_ * density);
        image.setDevicePixelRatio(density);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const int left = 136;
        const int width = size_.width() - left - 24;
        DrawLine(painter, {left, 54}, width, 31, true, QColor(0x1D, 0x4F, 0x9E),
                 QCoreApplication::translate("MessengerPage", "Messenger presence"));
        DrawLine(painter, {left + 2, 82}, width, 16, false, QColor(0x4B, 0x55, 0x63),
                 QCoreApplication::translate("MessengerPage",
                                             "Sign in, then check that you are online."));
        return image;
    }
    // One line on its baseline, made smaller where a language needs more room than there is.
    static void DrawLine(QPainter& painter, QPoint baseline, int width, int pixels, bool bold,
                         const QColor& colour, const QString& text) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(bold);
        font.setPixelSize(pixels);
        while (pixels > 9 && QFontMetrics(font).horizontalAdvance(text) > width)
            font.setPixelSize(--pixels);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(baseline, text);
    }

    QString resource_;
    QSize size_;
};

} // namespace

MessengerPage::MessengerPage() {
    setObjectName(QStringLiteral("ts_Skype"));
    // The action's caption is translated with the window's other texts.
    Action_CheckStatus = NamedAction(this, "Action_CheckStatus",
                                     QCoreApplication::translate("TForm_Main", "Check Status"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    pnlSkype = Named(new QFrame, "pnlSkype");
    pnlSkype->setAutoFillBackground(true);
    QPalette palette = pnlSkype->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    pnlSkype->setPalette(palette);
    layout->addWidget(pnlSkype);

    auto* column = new QVBoxLayout(pnlSkype);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(10);

    constexpr int BannerHeight = 105;
    imgSkype = Named(new BannerLabel(QStringLiteral(":/artwork/banner.svg"),
                                     QSize(BannerHeight * 560 / 105, BannerHeight)),
                     "imgSkype");
    imgSkype->setAlignment(Qt::AlignCenter);
    imgSkype->setFixedHeight(BannerHeight);
    column->addWidget(imgSkype);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    gbxSkype = Named(new QGroupBox(QCoreApplication::translate("MessengerPage", "Message Board")),
                     "gbxSkype");
    gbxSkype->setPalette(palette); // its caption stands on the coloured panel
    auto* board = new QVBoxLayout(gbxSkype);
    board->setContentsMargins(8, 6, 8, 8);
    memo_message = Named(new QPlainTextEdit, "memo_message");
    QFont font = memo_message->font();
    font.setPixelSize(16);
    memo_message->setFont(font);
    memo_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_message->setPlainText(
        QCoreApplication::translate("MessengerPage", "Please sign in Skype first!"));
    board->addWidget(memo_message);
    row->addWidget(gbxSkype, 1);

    pnlSkypeBtn = Named(new QFrame, "pnlSkypeBtn");
    pnlSkypeBtn->setFixedWidth(173);
    auto* buttonColumn = new QVBoxLayout(pnlSkypeBtn);
    buttonColumn->setContentsMargins(0, 12, 0, 0);
    spdbtnCheck = Named(new QToolButton, "spdbtnCheck");
    spdbtnCheck->setIcon(ArtworkIcon(QStringLiteral("check_status")));
    spdbtnCheck->setIconSize(QSize(64, 64));
    spdbtnCheck->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    spdbtnCheck->setFixedSize(153, 121);
    BindToAction(spdbtnCheck, Action_CheckStatus);
    buttonColumn->addWidget(spdbtnCheck, 0, Qt::AlignHCenter | Qt::AlignTop);
    buttonColumn->addStretch();
    row->addWidget(pnlSkypeBtn);
    column->addLayout(row, 1);
}

QList<QAction*> MessengerPage::WindowActions() const {
    return {Action_CheckStatus};
}
