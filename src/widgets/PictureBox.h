#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture at its own size from the top-left corner; the widget is exactly as large as
// the picture, or, once FollowLayoutWidth() is called, as high as the picture and as wide as its
// layout makes it. Callers may paint into Picture() directly and then call Changed(). A widget
// made taller than its picture (setFixedHeight) may keep only a band of itself in the picture:
// SetPictureTop() says which row of the widget the picture's first row shows.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    explicit PictureBox(const QImage& picture, QWidget* parent = nullptr);

    QImage& Picture() { return Materialised(); }
    const QImage& Picture() const { return Materialised(); }
    // In the widget's own units: a picture drawn at the screen's pixel density (its device pixel
    // ratio set) is as large as one drawn at 1x.
    QSize PictureSize() const {
        return blank_.isEmpty() ? picture_.deviceIndependentSize().toSize() : blank_;
    }
    // Replaces the picture and takes its size.
    void SetPicture(const QImage& picture);
    // A white picture of this size. It is only made when something asks for it: until then the
    // box paints white, so a picture that is drawn over before it is seen costs nothing.
    void SetWhitePicture(QSize size);
    // Repaints after the picture was drawn on in place.
    void Changed() { update(); }
    // The width follows the layout from now on; the height stays that of the picture.
    void FollowLayoutWidth();
    void SetPictureTop(int top) { pictureTop_ = top; }
    int PictureTop() const { return pictureTop_; }

    QSize sizeHint() const override { return PictureSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TakePictureSize();
    QImage& Materialised() const;

    mutable QImage picture_;
    mutable QSize blank_; // the size of the white picture not made yet
    bool followLayoutWidth_ = false;
    int pictureTop_ = 0;
};
