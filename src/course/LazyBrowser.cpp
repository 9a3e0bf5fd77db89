#include "course/LazyBrowser.h"

#include "course/BrowserEngine.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include <utility>

LazyBrowser::LazyBrowser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

bool LazyBrowser::DrawsInMemory() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool LazyBrowser::CanShowBrowser() {
    static const bool can = [] {
        // These platforms never compose a window with OpenGL; the engine falls back to drawing
        // in software there.
        if (DrawsInMemory())
            return true;
        // Everywhere else the view composes the top-level window through OpenGL.
        QOpenGLContext probe;
        return probe.create();
    }();
    return can;
}

QWidget* LazyBrowser::View() {
    if (!view_ && !CanShowBrowser()) {
        if (!unavailable_) {
            unavailable_ = new QLabel(
                tr("Web pages cannot be shown here: this display offers no OpenGL, which the "
                   "browser needs. The rest of the program works as usual."),
                this);
            unavailable_->setObjectName(QStringLiteral("Label_NoBrowser"));
            unavailable_->setTextFormat(Qt::PlainText);
            unavailable_->setWordWrap(true);
            unavailable_->setAlignment(Qt::AlignCenter);
            layout()->addWidget(unavailable_);
            unavailable_->show();
        }
        return nullptr;
    }
    if (!engine_)
        return nullptr;
    if (!view_) {
        view_ = engine_->MakeView();
        // Screen readers and the focus chain reach the view under the container's name.
        view_->setAccessibleName(accessibleName());
        if (DrawsInMemory()) {
            setFocusProxy(view_);
            layout()->addWidget(view_);
            // Made while the page is being shown, it would otherwise show one event later.
            view_->show();
        } else {
            // The window the view lives in is set into the page once the view has its drawing
            // surface: that surface changes how the window is composed, which makes its native
            // window anew, and the page must get the one that stays.
            viewWindow_ = new QWidget;
            viewWindow_->setObjectName(QStringLiteral("BrowserWindow"));
            auto* windowLayout = new QVBoxLayout(viewWindow_);
            windowLayout->setContentsMargins(0, 0, 0, 0);
            windowLayout->addWidget(view_);
            view_->installEventFilter(this);
            // Something to show, so the engine makes the surface.
            if (pending_.isEmpty())
                pending_ = QUrl(QStringLiteral("about:blank"));
        }
        if (!pending_.isEmpty())
            engine_->Load(view_, std::exchange(pending_, QUrl()));
    }
    return view_;
}

bool LazyBrowser::eventFilter(QObject* watched, QEvent* event) {
    // The view's drawing surface is the quick widget it takes in.
    if (watched == view_ && event->type() == QEvent::ChildAdded && !viewPlace_ &&
        static_cast<QChildEvent*>(event)->child()->inherits("QQuickWidget"))
        // Once the child is settled in the view.
        QMetaObject::invokeMethod(this, &LazyBrowser::SetViewWindowIntoPage, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void LazyBrowser::SetViewWindowIntoPage() {
    if (viewPlace_ || !viewWindow_)
        return;
    view_->removeEventFilter(this);
    viewWindow_->winId();
    viewPlace_ = QWidget::createWindowContainer(viewWindow_->windowHandle(), this);
    viewPlace_->setObjectName(QStringLiteral("BrowserWindowPlace"));
    viewPlace_->setAccessibleName(accessibleName());
    viewPlace_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(viewPlace_);
    layout()->addWidget(viewPlace_);
    viewPlace_->show();
}

void LazyBrowser::Load(const QUrl& url) {
    if (view_)
        engine_->Load(view_, url);
    else
        pending_ = url;
}

void LazyBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    View();
}
