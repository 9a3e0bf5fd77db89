#include "ui/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

TPictureBox::TPictureBox(QWidget* parent) : TPictureBox(QImage(), parent) {}

TPictureBox::TPictureBox(const QImage& picture, QWidget* parent) : QWidget(parent) {
    SetPicture(picture);
}

void TPictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    TakePictureSize();
    update();
}

void TPictureBox::FollowLayoutWidth() {
    followLayoutWidth_ = true;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    TakePictureSize();
}

void TPictureBox::TakePictureSize() {
    if (!followLayoutWidth_) {
        setFixedSize(picture_.size());
        return;
    }
    setFixedHeight(picture_.height());
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    updateGeometry();
}

void TPictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the exposed part: the classroom picture is far larger than what is ever visible.
    const QRect exposed = event->rect() & picture_.rect();
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), picture_, exposed);
}

QImage UninitialisedMapPicture(int width, int height) {
    constexpr qint64 Largest32BitPicture = 64 * 1024 * 1024;
    const bool huge = qint64(width) * height * 4 > Largest32BitPicture;
    return QImage(width, height, huge ? QImage::Format_RGB16 : QImage::Format_RGB32);
}
