// The "Web Browser" page: the hidden address bar and the embedded browser.

#include "course/BrowserPage.h"

#include "course/LazyBrowser.h"
#include "widgets/LayoutKit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
using namespace LayoutKit;

BrowserPage::BrowserPage() {
    setObjectName(QStringLiteral("ts_WebBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The address bar is kept, hidden: the course push still writes the address into it.
    CoolBar1 = Named(new QFrame, "CoolBar1");
    CoolBar1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* bar = new QHBoxLayout(CoolBar1);
    bar->setContentsMargins(6, 3, 6, 3);
    URLs = Named(new QComboBox, "URLs");
    URLs->setEditable(true);
    URLs->setToolTip(QCoreApplication::translate("BrowserPage", "URL"));
    bar->addWidget(Caption(QCoreApplication::translate("BrowserPage", "Address"), URLs));
    bar->addWidget(URLs, 1);
    CoolBar1->hide();
    layout->addWidget(CoolBar1);

    // The view itself is made when the page first shows (see course/LazyBrowser.h).
    WebBrowser1 = Named(new LazyBrowser, "WebBrowser1");
    layout->addWidget(WebBrowser1, 1);
}

void BrowserPage::AddBarAbove(QWidget* bar) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
}
