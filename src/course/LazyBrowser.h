#pragma once

// The "Web Browser" page's browser. Many lessons never show the page, and nothing before the
// login needs the browser engine, so this light container stands in the view's place (with its
// name, accessible name and layout slot) and makes the view the first time the page shows or
// something needs it.

#include <QWidget>

class QWebEngineView;

class TLazyBrowser : public QWidget {
    Q_OBJECT

public:
    explicit TLazyBrowser(QWidget* parent = nullptr);

    // The browser view, made on the first call.
    QWebEngineView* View();
    // Whether the view has been made yet.
    bool HasView() const { return view_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* view_ = nullptr;
};
