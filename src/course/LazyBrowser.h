#pragma once

// The "Web Browser" page's browser. Many lessons never show the page, and nothing before the
// login needs the browser engine, so this light container stands in the view's place (with its
// name, accessible name and layout slot) and makes the view the first time the page shows or
// something needs it. An address given before then waits for the view: starting the engine
// would hold the window for a good part of a second.
//
// On a display where no OpenGL context can be made the view is never made: it would put the whole
// window on the engine's OpenGL compose path, and the first paint of the window would then bring
// the program down. The page says in words instead that it cannot show web pages here, and the
// rest of the program runs on.

#include <QUrl>
#include <QWidget>

class QLabel;
class QWebEngineView;

class LazyBrowser : public QWidget {
    Q_OBJECT

public:
    explicit LazyBrowser(QWidget* parent = nullptr);

    // The browser view, made on the first call; it goes to the address last given to Load. Null
    // where this display cannot compose the browser (the page then shows why instead).
    QWebEngineView* View();
    // Whether the browser can be shown on this display; the answer holds for the whole run.
    static bool CanShowBrowser();
    // Whether the view has been made yet.
    bool HasView() const { return view_ != nullptr; }
    // Sends the view to `url`, or keeps the address until the view is made.
    void Load(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* view_ = nullptr;
    QLabel* unavailable_ = nullptr; // stands in the view's place where it cannot be made
    QUrl pending_;
};
