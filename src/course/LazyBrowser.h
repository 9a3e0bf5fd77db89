#pragma once

// The "Web Browser" page's browser. Many lessons never show the page, and nothing before the
// login needs the browser engine, so this light container stands in the view's place (with its
// name, accessible name and layout slot) and makes the view the first time the page shows or
// something needs it. An address given before then waits for the view: starting the engine
// would hold the window for a good part of a second.

#include <QUrl>
#include <QWidget>

class QWebEngineView;

class LazyBrowser : public QWidget {
    Q_OBJECT

public:
    explicit LazyBrowser(QWidget* parent = nullptr);

    // The browser view, made on the first call; it goes to the address last given to Load.
    QWebEngineView* View();
    // Whether the view has been made yet.
    bool HasView() const { return view_ != nullptr; }
    // Sends the view to `url`, or keeps the address until the view is made.
    void Load(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* view_ = nullptr;
    QUrl pending_;
};
