#include "course/LazyBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineView>

TLazyBrowser::TLazyBrowser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWebEngineView* TLazyBrowser::View() {
    if (!view_) {
        view_ = new QWebEngineView(this);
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
