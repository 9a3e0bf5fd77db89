#include "widgets/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : PictureBox(QImage(), parent) {}

PictureBox::PictureBox(const QImage& picture, QWidget* parent) : QWidget(parent) {
    SetPicture(picture);
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    blank_ = QSize();
    TakePictureSize();
    update();
}

void PictureBox::SetWhitePicture(QSize size) {
    picture_ = QImage();
    blank_ = size;
    TakePictureSize();
    update();
}

QImage& PictureBox::Materialised() const {
    if (!blank_.isEmpty()) {
        picture_ = QImage(blank_, QImage::Format_RGB32);
        picture_.fill(Qt::white);
        blank_ = QSize();
    }
    return picture_;
}

void PictureBox::FollowLayoutWidth() {
    followLayoutWidth_ = true;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    TakePictureSize();
}

void PictureBox::TakePictureSize() {
    if (!followLayoutWidth_) {
        setFixedSize(PictureSize());
        return;
    }
    setFixedHeight(PictureSize().height());
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    updateGeometry();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A picture of fewer pixels than the screen has (the whiteboard, which stays the class's
    // picture at its own size) is enlarged smoothly rather than in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the exposed part; the picture may start below the widget's top (see SetPictureTop).
    const QRect exposed = event->rect() & QRect(QPoint(0, pictureTop_), PictureSize());
    if (exposed.isEmpty())
        return;
    if (!blank_.isEmpty())
        painter.fillRect(exposed, Qt::white);
    else {
        const qreal density = picture_.devicePixelRatio();
        const QRectF source(QPointF(exposed.left(), exposed.top() - pictureTop_) * density,
                            QSizeF(exposed.size()) * density);
        painter.drawImage(QRectF(exposed), picture_, source);
    }
}
