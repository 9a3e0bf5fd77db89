// The "Web Browser" page: the hidden address bar and the embedded browser.

#include "course/CourseControls.h"
#include "course/LazyBrowser.h"
#include "widgets/LayoutKit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
using namespace LayoutKit;

void BuildWebBrowser(CourseControls& f, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The address bar is kept, hidden: the course push still writes the address into it.
    f.CoolBar1 = Named(new QFrame, "CoolBar1");
    f.CoolBar1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* bar = new QHBoxLayout(f.CoolBar1);
    bar->setContentsMargins(6, 3, 6, 3);
    f.URLs = Named(new QComboBox, "URLs");
    f.URLs->setEditable(true);
    f.URLs->setToolTip(QCoreApplication::translate("BrowserPage", "URL"));
    bar->addWidget(Caption(QCoreApplication::translate("BrowserPage", "Address"), f.URLs));
    bar->addWidget(f.URLs, 1);
    f.CoolBar1->hide();
    layout->addWidget(f.CoolBar1);

    // The view itself is made when the page first shows (see course/LazyBrowser.h).
    f.WebBrowser1 = Named(new LazyBrowser, "WebBrowser1");
    layout->addWidget(f.WebBrowser1, 1);
}
