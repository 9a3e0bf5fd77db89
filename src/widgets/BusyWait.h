#pragma once

// Shows that the program is busy with a server while the window stays alive: a busy cursor at
// once and, once the wait has lasted 300 ms, a small dialog with a line of text and a Cancel
// button. Until that dialog shows, the event loop repaints and runs the polls but holds the
// teacher's input back (it is delivered afterwards); once it shows, it is modal to the window,
// so nothing the teacher does can start a second operation in the middle of this one.

#include "common/WaitWithEvents.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QWidget;
class TcpClient;

class BusyWait : public WaitHost {
public:
    static constexpr int ShowAfterMs = 300;

    // Waits of `client` run through this object while it lives. `ending` says when the program
    // is ending, which ends the wait like Cancel.
    BusyWait(QWidget* window, TcpClient& client, const QString& text, TickSource ticks,
             std::function<bool()> ending);
    ~BusyWait() override;
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

    bool Cancelled() override;
    QEventLoop::ProcessEventsFlags Events() override;

    // For work between waits (writing and scaling pictures): shows the text, lets the event
    // loop run when it has been held for a while, and raises ConnectionCancelled once cancelled.
    void Progress(const QString& text);

private:
    TcpClient& client_;
    WaitHost* previous_;
    TickSource ticks_;
    std::function<bool()> ending_;
    std::uint32_t start_;
    QElapsedTimer sincePump_;
    QDialog* dialog_;
    QLabel* text_;
    bool cancelled_ = false;
};
