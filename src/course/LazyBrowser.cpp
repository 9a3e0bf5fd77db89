#include "course/LazyBrowser.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

namespace {

// The pages shown here are pushed by others, not chosen by the teacher. A dialog of theirs is
// modal over the whole window: a prompt that asks for the teacher's password in the program's
// name, or alerts that follow one another without end. They get none; to the page an alert
// passes at once, and a confirmation or a prompt is declined.
class PageWithoutDialogs : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString& message) override {
        // The engine asks through this confirmation too whether a page that wants to keep the
        // teacher may be left; it may always be, so that no page holds the browser.
        return message == QCoreApplication::translate("QWebEnginePage",
                                                      "Are you sure you want to leave this page? "
                                                      "Changes that you made may not be saved.");
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
};

} // namespace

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

QWebEngineView* LazyBrowser::View() {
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
    if (!view_) {
        view_ = new QWebEngineView;
        view_->setPage(new PageWithoutDialogs(view_));
        // No windows opened by script without a click, and a local document reads neither other
        // local files nor anything from the network.
        QWebEngineSettings* settings = view_->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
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
            view_->load(std::exchange(pending_, QUrl()));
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
        view_->load(url);
    else
        pending_ = url;
}

void LazyBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    View();
}
