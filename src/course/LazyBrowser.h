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
//
// Where windows are composed on screen, the view sits in a window of its own set into the page.
// A view inside the main window would put that window on the engine's compose path for the
// rest of the run, even once the page is left: every repaint of any page, many a second in a busy
// class, would be sent through OpenGL as a whole-window texture, on many displays drawn in
// software. In a window of its own only the view's repaints go that way.
//
// The view comes from the browser engine the program hands in (course/BrowserEngine.h); until
// one is given, addresses wait and nothing is made.

#include <QUrl>
#include <QWidget>

class BrowserEngine;
class QLabel;

class LazyBrowser : public QWidget {
    Q_OBJECT

public:
    explicit LazyBrowser(QWidget* parent = nullptr);
    // The view's window is no child of this one: it goes with it, before the page's own children.
    ~LazyBrowser() override { delete viewWindow_; }

    // Where the view comes from; with none, nothing is made. Given once, before the view is.
    void SetEngine(BrowserEngine* engine) { engine_ = engine; }
    // The browser view, made on the first call; it goes to the address last given to Load. Null
    // without an engine, and where this display cannot compose the browser (the page then shows
    // why instead).
    QWidget* View();
    // Whether the browser can be shown on this display; the answer holds for the whole run.
    static bool CanShowBrowser();
    // Whether the view has been made yet.
    bool HasView() const { return view_ != nullptr; }
    // Sends the view to `url`, or keeps the address until the view is made.
    void Load(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Platforms that draw every window into memory compose nothing with OpenGL.
    static bool DrawsInMemory();

    BrowserEngine* engine_ = nullptr;
    QWidget* view_ = nullptr;
    void SetViewWindowIntoPage();

    QWidget* viewWindow_ = nullptr; // the view's own window, where it has one
    QWidget* viewPlace_ = nullptr;  // where that window is set into the page
    QLabel* unavailable_ = nullptr; // stands in the view's place where it cannot be made
    QUrl pending_;
};
