// The "Skype" page: the banner, the message board and Check Status.

#include "skype/MessengerControls.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"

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

void BuildMessengerPage(MessengerControls& f, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    f.pnlSkype = Named(new QFrame, "pnlSkype");
    f.pnlSkype->setAutoFillBackground(true);
    QPalette palette = f.pnlSkype->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    f.pnlSkype->setPalette(palette);
    layout->addWidget(f.pnlSkype);

    auto* column = new QVBoxLayout(f.pnlSkype);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(10);

    constexpr int BannerHeight = 105;
    f.imgSkype = Named(new BannerLabel(QStringLiteral(":/artwork/banner.svg"),
                                       QSize(BannerHeight * 560 / 105, BannerHeight)),
                       "imgSkype");
    f.imgSkype->setAlignment(Qt::AlignCenter);
    f.imgSkype->setFixedHeight(BannerHeight);
    column->addWidget(f.imgSkype);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    f.gbxSkype = Named(new QGroupBox(QCoreApplication::translate("MessengerPage", "Message Board")),
                       "gbxSkype");
    f.gbxSkype->setPalette(palette); // its caption stands on the coloured panel
    auto* board = new QVBoxLayout(f.gbxSkype);
    board->setContentsMargins(8, 6, 8, 8);
    f.memo_message = Named(new QPlainTextEdit, "memo_message");
    QFont font = f.memo_message->font();
    font.setPixelSize(16);
    f.memo_message->setFont(font);
    f.memo_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.memo_message->setPlainText(
        QCoreApplication::translate("MessengerPage", "Please sign in Skype first!"));
    board->addWidget(f.memo_message);
    row->addWidget(f.gbxSkype, 1);

    f.pnlSkypeBtn = Named(new QFrame, "pnlSkypeBtn");
    f.pnlSkypeBtn->setFixedWidth(173);
    auto* buttonColumn = new QVBoxLayout(f.pnlSkypeBtn);
    buttonColumn->setContentsMargins(0, 12, 0, 0);
    f.spdbtnCheck = Named(new QToolButton, "spdbtnCheck");
    f.spdbtnCheck->setIcon(ArtworkIcon(QStringLiteral("check_status")));
    f.spdbtnCheck->setIconSize(QSize(64, 64));
    f.spdbtnCheck->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    f.spdbtnCheck->setFixedSize(153, 121);
    BindToAction(f.spdbtnCheck, f.Action_CheckStatus);
    buttonColumn->addWidget(f.spdbtnCheck, 0, Qt::AlignHCenter | Qt::AlignTop);
    buttonColumn->addStretch();
    row->addWidget(f.pnlSkypeBtn);
    column->addLayout(row, 1);
}
