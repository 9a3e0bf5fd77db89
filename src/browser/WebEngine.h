#pragma once

// The program's browser engine, handed to the pages (course/BrowserEngine.h).

#include "course/BrowserEngine.h"

class LazyBrowser;
class QWebEngineView;

class WebEngine : public BrowserEngine {
public:
    QWidget* MakeView() override;
    void Load(QWidget* view, const QUrl& url) override;
    std::unique_ptr<ReportPrinter> MakePrinter() override;
};

// The one engine of the run; it keeps no state of its own.
WebEngine& ProgramWebEngine();

// The engine's view in `browser`, made now where it can be; null where it cannot.
QWebEngineView* EngineView(LazyBrowser* browser);
