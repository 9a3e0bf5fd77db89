#pragma once

// A small desktop message layer on D-Bus. The messenger link was designed around window
// messages: registered message numbers, a message sent to one window and answered once it is
// handled, a broadcast to every top-level window, copy-data records and a hook that sees each
// message to the program's window first. This layer keeps those meanings on the bus:
// - a participant ("window") is one bus connection; its handle is its unique bus name, and an
//   empty handle means none;
// - every participant exports the object /DesktopWindow with the interface
//   org.quorvane.DesktopMessages: the method Send(u msg, s wparam, x lparam, ay data) -> x is a
//   message sent to that window (data carries copy-data bytes), and the signal
//   Broadcast(u msg, s wparam, x lparam) on the same interface is a message to all windows.

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>

inline constexpr char DesktopWindowPath[] = "/DesktopWindow";
inline constexpr char DesktopMessagesInterface[] = "org.quorvane.DesktopMessages";

// The message that hands a block of bytes to another window.
inline constexpr quint32 WM_COPYDATA = 0x004A;

// The number for a message name, the same in every process and never 0: the 32-bit FNV-1a hash
// of the name's bytes folded into 0xC000..0xFFFF, the range of registered messages.
quint32 RegisterWindowMessageA(const QByteArray& name);

using WindowHandle = QString;

struct WindowMessage {
    quint32 msg = 0;
    WindowHandle wparam; // the sender's own word for who it is: anybody can write anything here
    qint64 lparam = 0;
    QByteArray data;     // the copy-data bytes; empty for other messages
    WindowHandle sender; // who really sent it, as the bus tells
};

// Sees every message to the window before anything else. Answers true when it handled the
// message, and then `result` is what the sender gets back.
using WindowHook = std::function<bool(const WindowMessage& message, qint64& result)>;

class DesktopWindow : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvane.DesktopMessages")

public:
    // Joins the bus at `busAddress`, or the session bus when the address is empty. Without a
    // reachable bus the window exists but nobody can reach it.
    explicit DesktopWindow(const QString& busAddress = {}, QObject* parent = nullptr);
    ~DesktopWindow() override;

    bool Connected() const;
    // The unique bus name others use to reach this window; empty without a bus.
    WindowHandle Handle() const;

    // Exports the window and starts hearing broadcasts; false when there is no bus or the
    // connection already has a window.
    bool InstallHook(WindowHook hook);
    void RemoveHook();
    bool HookInstalled() const { return exported_; }

    // Sends a message to one window and waits, with events processed, until it has been
    // handled. A window that cannot be reached, or does not answer in time, gives 0.
    qint64 SendMessageTo(const WindowHandle& window, quint32 msg, const WindowHandle& wparam,
                         qint64 lparam, const QByteArray& data = {});
    // A message to every window on the bus, this one included. Nobody answers a broadcast;
    // the result is 1 when it went out and 0 when there is no bus.
    qint64 BroadcastMessage(quint32 msg, const WindowHandle& wparam, qint64 lparam);

    // Keeps track of which window holds the well-known bus name `service`, from the bus's own
    // announcements, so that ServiceOwner answers without asking anybody. Only the first name
    // asked for is followed; false without a bus.
    bool FollowService(const QString& service);
    // The window holding the followed name now; empty when nobody does.
    WindowHandle ServiceOwner() const { return serviceOwner_; }

public slots:
    // The bus method; other participants call it, the program itself uses SendMessageTo. The
    // last parameter is filled in by the bus layer and is not part of the method's signature.
    Q_SCRIPTABLE qlonglong Send(uint msg, const QString& wparam, qlonglong lparam,
                                const QByteArray& data, const QDBusMessage& call);

private slots:
    void OnBroadcast(uint msg, const QString& wparam, qlonglong lparam, const QDBusMessage& signal);
    void OnServiceOwnerChanged(const QString& service, const QString& oldOwner,
                               const QString& newOwner);

private:
    qint64 Dispatch(const WindowMessage& message);

    QString ownConnection_; // the name of a connection this window opened itself; before bus_
    QDBusConnection bus_;
    WindowHook hook_;
    bool exported_ = false;
    QString followedService_;
    WindowHandle serviceOwner_;
};
