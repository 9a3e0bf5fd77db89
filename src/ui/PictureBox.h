#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture at its own size from the top-left corner; the widget is exactly as large as
// the picture, or, once FollowLayoutWidth() is called, as high as the picture and as wide as its
// layout makes it. Callers may paint into Picture() directly and then call Changed().
class TPictureBox : public QWidget {
    Q_OBJECT

public:
    explicit TPictureBox(QWidget* parent = nullptr);
    explicit TPictureBox(const QImage& picture, QWidget* parent = nullptr);

    QImage& Picture() { return Materialised(); }
    const QImage& Picture() const { return Materialised(); }
    QSize PictureSize() const { return blank_.isEmpty() ? picture_.size() : blank_; }
    // Replaces the picture and takes its size.
    void SetPicture(const QImage& picture);
    // A white picture of this size. It is only made when something asks for it: until then the
    // box paints white, so a picture that is drawn over before it is seen costs nothing.
    void SetWhitePicture(QSize size);
    // Repaints after the picture was drawn on in place.
    void Changed() { update(); }
    // The width follows the layout from now on; the height stays that of the picture.
    void FollowLayoutWidth();

    QSize sizeHint() const override { return PictureSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TakePictureSize();
    QImage& Materialised() const;

    mutable QImage picture_;
    mutable QSize blank_; // the size of the white picture not made yet
    bool followLayoutWidth_ = false;
};

// A picture of the given size with undefined contents, for a picture the caller paints over
// completely. Up to 64 MB it has 32-bit pixels; a larger one (a class map of over a thousand
// seats) has 16-bit pixels: touching that much memory for the first time costs more than the
// redraw itself, and halving it keeps the window from stalling when a huge class list arrives.
QImage UninitialisedMapPicture(int width, int height);