#pragma once

// The "Web Browser" page: the hidden address bar and the embedded browser, under their fixed
// names.

#include <QWidget>

class QComboBox;
class QFrame;
class LazyBrowser;

class BrowserPage : public QWidget {
public:
    BrowserPage();

    // Puts a bar above the browser (the lesson report's).
    void AddBarAbove(QWidget* bar);

    LazyBrowser* WebBrowser1 = nullptr; // makes its browser view when first needed
    QFrame* CoolBar1 = nullptr;         // hidden address bar
    QComboBox* URLs = nullptr;
};
