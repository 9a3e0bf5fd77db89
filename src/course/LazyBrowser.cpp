#include "course/LazyBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

TLazyBrowser::TLazyBrowser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWebEngineView* TLazyBrowser::View() {
    if (!view_) {
        view_ = new QWebEngineView(this);
        // The pages shown here are pushed by others, not chosen by the teacher: no windows
        // opened by script without a click, and a local document reads neither other local
        // files nor anything from the network.
        QWebEngineSettings* settings = view_->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        // Screen readers and the focus chain reach the view under the container's name.
        view_->setAccessibleName(accessibleName());
        setFocusProxy(view_);
        layout()->addWidget(view_);
        // Made while the page is being shown, it would otherwise show one event later.
        view_->show();
    }
    return view_;
}

void TLazyBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    View();
}
