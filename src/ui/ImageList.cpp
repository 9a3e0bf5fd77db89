/*
 * Renders SVG artwork from the program's resources into images and icons of fixed sizes. RenderSvg
 * paints one resource onto a transparent image and throws AppError when the resource cannot be
 * read. ArtworkIcon renders a picture at one and two times its size, so the icon stays sharp on
 * high-density screens. TImageList renders a whole list once, up front, and hands the images out
 * by index; CreateFaceImageList builds one from the face artwork.
 */
#include "ui/ImageList.h"

#include "common/Errors.h"
#include "roster/StudentList.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <stdexcept>
#include <string>

// The artwork may be linked from a static library, where nothing else would pull the
// resource's registration into the program; registering twice is harmless.
static void EnsureArtworkRegistered() {
    // The lambda runs once, on the first call, as the static's initialiser; later calls only read
    // the flag.
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

QImage RenderSvg(const QString& resource, QSize size) {
    EnsureArtworkRegistered();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        throw AppError(QStringLiteral("Cannot load the picture %1").arg(resource));
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; the SVG's empty areas then stay
    // see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QIcon ArtworkIcon(const QString& name, int size) {
    const QString resource = QStringLiteral(":/artwork/%1.svg").arg(name);
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap = QPixmap::fromImage(RenderSvg(resource, QSize(size, size) * scale));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

TImageList::TImageList(int size, const QStringList& resources, QObject* parent)
    : QObject(parent), size_(size) {
    images_.reserve(static_cast<size_t>(resources.size()));
    for (const QString& resource : resources)
        images_.push_back(RenderSvg(resource, QSize(size, size)));
}

const QImage& TImageList::Image(int index) const {
    // Valid indexes run from 0 to Count()-1; any other index throws rather than reading past the
    // vector.
    if (index < 0 || index >= Count())
        throw std::out_of_range("image list index " + std::to_string(index) + " out of range");
    return images_[static_cast<size_t>(index)];
}

QIcon TImageList::Icon(int index) const {
    return QIcon(QPixmap::fromImage(Image(index)));
}

QStringList FaceArtwork() {
    QStringList faces;
    // Index i of the list is face{i}.svg, the face for status i.
    for (int status = 0; status < StatusCount; ++status)
        faces << QStringLiteral(":/artwork/face%1.svg").arg(status);
    return faces;
}

TImageList* CreateFaceImageList(int size, QObject* parent) {
    return new TImageList(size, FaceArtwork(), parent);
}
