#pragma once

// Pictures drawn from the SVG artwork in the program's resources: the face lists that the seat
// map and the expression buttons use, and the glyphs of the buttons.

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// A fixed set of square pictures of one size, each rendered once from an SVG resource onto a
// transparent background, the first time it is needed.
class IconList : public QObject {
    Q_OBJECT

public:
    // Raises AppError when a resource is missing (and Image when it is not a valid SVG picture).
    IconList(int size, const QStringList& resources, QObject* parent = nullptr);

    int Width() const { return size_; }
    int Height() const { return size_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Raises std::out_of_range for an index outside 0..Count()-1.
    const QImage& Image(int index) const;
    // The same picture drawn for a screen of the given pixel density (its device pixel ratio
    // set), so it is as sharp as the text beside it; 1 gives Image(index).
    QImage Image(int index, qreal density) const;
    // The picture as an icon, drawn at the size it is shown at when first shown.
    QIcon Icon(int index) const;

private:
    int size_;
    QStringList resources_;
    mutable std::vector<QImage> images_; // null until first drawn
    mutable qreal denseRatio_ = 0;       // the density the dense pictures are drawn for
    mutable std::vector<QImage> dense_;
};

// The eight face pictures; the index is the status value (0 offline, 1 happy, 2 sad, 3 winking,
// 4 crying, 5 yes, 6 no, 7 sleeping).
QStringList FaceArtwork();
IconList* CreateFaceImageList(int size, QObject* parent);

// Renders an SVG resource into a transparent ARGB32 image of the given size. Raises AppError
// when the resource cannot be read as SVG.
QImage RenderSvg(const QString& resource, QSize size);
// The glyph ":/artwork/<name>.svg" as an icon, drawn at the size and pixel density it is shown
// at, the first time it is shown. Raises AppError when the glyph is missing.
QIcon ArtworkIcon(const QString& name);
