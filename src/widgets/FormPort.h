#pragma once

// What a feature may ask of the window it sits in: boxes, the status bar, the general error
// handler, the scripted services, and the window itself as the parent of what it shows.

#include "widgets/Services.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;

// The status bar's panels: 0 holds the caption "Status:", 1 stays empty, 2 tells the last thing
// that happened (who sent the last line, a blocked address, where a drawing starts), 3 follows
// the pointer on the whiteboard.
enum StatusPanel : int { CaptionPanel = 0, EventPanel = 2, PointerPanel = 3 };

class FormPort {
public:
    virtual ~FormPort() = default;

    virtual void ShowMessage(const QString& text) = 0;  // application title, no icon
    virtual void ShowErrorBox(const QString& text) = 0; // caption "Error"
    virtual void ShowInformation(const QString& text) = 0;
    virtual bool ConfirmBox(const QString& text) = 0;
    // Runs a handler; an error escaping it is shown by the general error handler and the
    // program goes on.
    virtual void Guarded(const std::function<void()>& handler) = 0;

    // Text of status-bar panel 0..3.
    virtual void SetStatusText(int panel, const QString& text) = 0;
    virtual QString StatusText(int panel) const = 0;

    virtual const Services& services() const = 0;
    // The main window: parent of dialogs, and whether the teacher is looking at it.
    virtual QWidget* Window() = 0;
    // Whether the page holding `control` is the one shown.
    virtual bool PageShown(const QWidget* control) const = 0;

protected:
    FormPort() = default;
    FormPort(const FormPort&) = default;
    FormPort& operator=(const FormPort&) = default;
};

// Before text the teacher typed goes to the classroom: when the classroom's character set cannot
// carry some of its characters, a box names them and the caller sends nothing (true).
bool RefuseUnsendable(FormPort& form, std::initializer_list<QString> texts);

// Runs a controller's handler, guarded by the general error handler, whenever the signal fires.
template <typename Sender, typename Signal, typename Receiver>
void ConnectGuarded(FormPort& form, Sender* sender, Signal signal, Receiver* receiver,
                    void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [&form, receiver, handler] {
        form.Guarded([receiver, handler] { (receiver->*handler)(); });
    });
}
