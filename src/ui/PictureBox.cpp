/*
 * Holds one picture and sizes the widget from it: SetPicture and FollowLayoutWidth both end in
 * TakePictureSize, and painting copies only the picture's exposed part.
 */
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

// Otherwise only the height is locked and the width range reopened, so the layout may stretch it.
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
    // The picture is drawn shifted down, so the source rectangle is shifted back up.
    const QRect exposed = event->rect() & picture_.rect().translated(0, pictureTop_);
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), picture_, exposed.translated(0, -pictureTop_));
}
