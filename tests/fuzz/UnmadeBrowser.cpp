// The course page's browser for the targets that run without the browser engine. The course
// controller hands it addresses, which wait for the view as they do in the program until the
// page first shows; the targets never show it, so making the view would be a fault of theirs.
// Everything but the view is the program's own: the class's declaration and meta-object come
// from course/LazyBrowser.h.

#include "FuzzSupport.h"
#include "course/LazyBrowser.h"

#include <QVBoxLayout>

LazyBrowser::LazyBrowser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWebEngineView* LazyBrowser::View() {
    std::fprintf(stderr, "the course page's browser was made, though its page never shows\n");
    std::abort();
}

void LazyBrowser::Load(const QUrl& url) {
    pending_ = url;
}

void LazyBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    View();
}
