#include "widgets/ImageList.h"

#include "common/Errors.h"
#include "roster/StudentList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <functional>
#include <stdexcept>
#include <string>

// The artwork may be linked from a static library, where nothing else would pull the
// resource's registration into the program; registering twice is harmless.
static void EnsureArtworkRegistered() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

namespace {

// Draws a picture the first time it is needed at a size (when its button is first painted),
// not when the window is built: most glyphs sit on pages that are not shown before the login.
class LazyIconEngine final : public QIconEngine {
public:
    using Render = std::function<QImage(QSize)>;
    explicit LazyIconEngine(Render render) : render_(std::move(render)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | mode;
        auto found = rendered_.constFind(key);
        if (found != rendered_.constEnd())
            return *found;
        QPixmap pixmap = QPixmap::fromImage(render_(size));
        // Disabled and selected glyphs look as the style makes them from the normal one.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        rendered_.insert(key, pixmap);
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    Render render_;
    QHash<quint64, QPixmap> rendered_;
};

// Built-in artwork that is missing is a fault of the build; it is reported where the picture is
// asked for, not later inside a paint.
void RequireResource(const QString& resource) {
    EnsureArtworkRegistered();
    if (!QFile::exists(resource))
        throw AppError(
            QCoreApplication::translate("Widgets", "Cannot load the picture %1").arg(resource));
}

} // namespace

QImage RenderSvg(const QString& resource, QSize size) {
    EnsureArtworkRegistered();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        throw AppError(
            QCoreApplication::translate("Widgets", "Cannot load the picture %1").arg(resource));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QIcon ArtworkIcon(const QString& name) {
    const QString resource = QStringLiteral(":/artwork/%1.svg").arg(name);
    RequireResource(resource);
    // Drawn at the size and pixel density it is shown at.
    return QIcon(new LazyIconEngine([resource](QSize size) { return RenderSvg(resource, size); }));
}

IconList::IconList(int size, const QStringList& resources, QObject* parent)
    : QObject(parent), size_(size), resources_(resources),
      images_(static_cast<size_t>(resources.size())) {
    for (const QString& resource : resources)
        RequireResource(resource);
}

const QImage& IconList::Image(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("image list index " + std::to_string(index) + " out of range");
    // Each picture is drawn the first time it is asked for.
    QImage& image = images_[static_cast<size_t>(index)];
    if (image.isNull())
        image = RenderSvg(resources_[index], QSize(size_, size_));
    return image;
}

QImage IconList::Image(int index, qreal density) const {
    if (density == 1.0)
        return Image(index);
    (void)Image(index); // the same range check and the same missing-resource error
    // One screen's density at a time: a window moved to another screen draws anew.
    if (density != denseRatio_) {
        denseRatio_ = density;
        dense_.assign(images_.size(), QImage());
    }
    QImage& image = dense_[static_cast<size_t>(index)];
    if (image.isNull()) {
        const int pixels = qRound(size_ * density);
        image = RenderSvg(resources_[index], QSize(pixels, pixels));
        image.setDevicePixelRatio(density);
    }
    return image;
}

QIcon IconList::Icon(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("image list index " + std::to_string(index) + " out of range");
    // The list's picture, scaled to the size shown, drawn when first shown.
    const QString resource = resources_[index];
    const QSize own(size_, size_);
    return QIcon(new LazyIconEngine([resource, own](QSize size) {
        const QImage image = RenderSvg(resource, own);
        return size == own ? image
                           : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }));
}

QStringList FaceArtwork() {
    QStringList faces;
    for (int status = 0; status < StatusCount; ++status)
        faces << QStringLiteral(":/artwork/face%1.svg").arg(status);
    return faces;
}

IconList* CreateFaceImageList(int size, QObject* parent) {
    return new IconList(size, FaceArtwork(), parent);
}
