#pragma once

// TSkypeControl: the program's link to the messenger running on the same desktop. It finds and
// attaches to the messenger with two registered messages, sends it text commands as copy-data,
// and turns the texts that come back into typed events. It is general: it understands every
// reply kind, although the main window listens to only two events.

#include "skype/SkypeProtocol.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>

#include <functional>

class DesktopWindow;
struct WindowMessage;

// Events. Each fires only when assigned.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TSkypeErrorNotify = std::function<void(int Code, const QByteArray& Description)>;
using TSkypeUserStatusNotify = std::function<void(TSkypeUserStatus UserStatus)>;
using TSkypeUserNotify = std::function<void(
    const QByteArray& Username, TSkypeUserProperty UserProperty, const QByteArray& data)>;
using TSkypeNameNotify = std::function<void(const QByteArray& Name)>;
using TSkypeProtocolNotify = std::function<void(int ProtocolNumber)>;
using TSkypeCallNotify =
    std::function<void(int CallId, TSkypeCallProperty CallProperty, const QByteArray& data)>;
using TSkypeMessageNotify = std::function<void(int MessageID, TSkypeMessageProperty MessageProperty,
                                               const QByteArray& data)>;
using TSkypeConnStatusNotify = std::function<void(TSkypeConnStatus ConnStatus)>;
using TSkypeCurrentUserHandleNotify = std::function<void(const QByteArray& UserHandle)>;
// The handler owns the list.
using TSkypeSearchNotify = std::function<void(TSkypeSearchType SearchType, QByteArrayList aList)>;
using TSkypeAudioNotify = std::function<void(const QByteArray& Device)>;
using TSkypeMuteNotify = std::function<void(bool Muted)>;
using TSkypePrivilegeNotify = std::function<void(TSkypePrivilege priv, bool granted)>;
using TSkypeProfileNotify = std::function<void(TSkypeProfile priv, const QByteArray& data)>;
using TSkypeVersionNotify = std::function<void(const QByteArray& Version)>;
using TSkypeChatNotify = std::function<void(
    const QByteArray& Chatname, TSkypeChatProperty ChatProperty, const QByteArray& data)>;
using TSkypeChatMsgNotify = std::function<void(int ChatMsgID, TSkypeChatMsgProperty ChatMsgProperty,
                                               const QByteArray& data)>;
using TNotSupportedErrorNotify = std::function<void(const QByteArray& errormsg)>;
using TSkypeCopyData = std::function<void(const QByteArray& rawdata)>;

// Statuses carried by the attach message.
namespace SkypeAttachStatus {
constexpr qint64 Success = 0;
constexpr qint64 PendingAuthorization = 1;
constexpr qint64 Refused = 2;
constexpr qint64 NotAvailable = 3;
constexpr qint64 ApiAvailable = 0x8001;
} // namespace SkypeAttachStatus

inline constexpr char SkypeAttachMessageName[] = "SkypeControlAPIAttach";
inline constexpr char SkypeDiscoverMessageName[] = "SkypeControlAPIDiscover";

// The copy-data buffer holds a command and its zero byte; longer commands are refused.
inline constexpr int SkypeCommandBufferSize = 1024;

// The well-known bus name the messenger holds while it runs. Only its holder is taken for the
// messenger: anybody on the bus can call this program and write any sender into a message.
inline constexpr char MessengerServiceName[] = "org.quorvane.Messenger";

// The name this program gives itself to the messenger once attached.
inline const QByteArray MessengerIdentName = QByteArrayLiteral("Tamrel App.");

class TSkypeControl : public QObject {
    Q_OBJECT

public:
    // The owner destroys the component. It joins the desktop bus at `busAddress` (the session
    // bus when empty) and hooks its window; without a bus it never hears from the messenger.
    explicit TSkypeControl(QObject* owner, const QString& busAddress = {});
    ~TSkypeControl() override;

    // ---- Published properties --------------------------------------------------------------
    QByteArray IdentName = MessengerIdentName; // the client name sent after attaching
    bool AutoReAttach = false; // attach again whenever the messenger announces itself
    TNotifyEvent OnAttachSuccess;
    TNotifyEvent OnAttachPending;
    TNotifyEvent OnAttachRefused;
    TNotifyEvent OnAPINotAvailable;
    TNotifyEvent OnAPIAvailable;
    TSkypeErrorNotify OnError;
    TSkypeUserStatusNotify OnUserStatus;
    TSkypeUserNotify OnUserInfo;
    TSkypeNameNotify OnName;
    TSkypeProtocolNotify OnProtocol;
    TNotifyEvent OnPong;
    TSkypeCallNotify OnCallInfo;
    TSkypeMessageNotify OnMessageInfo;
    TSkypeConnStatusNotify OnConnStatus;
    TSkypeCurrentUserHandleNotify OnCurrentUserHandle;
    TSkypeSearchNotify OnSearchResult;
    TNotifyEvent OnCallHistoryChanged;
    TNotifyEvent OnIMHistoryChanged;
    TSkypeAudioNotify OnAudioInInfo;
    TSkypeAudioNotify OnAudioOutInfo;
    TSkypeMuteNotify OnMuteInfo;
    TSkypePrivilegeNotify OnPrivilegeInfo;
    TSkypeProfileNotify OnProfileInfo;
    TSkypeVersionNotify OnVersionInfo;
    TSkypeChatNotify OnChatInfo;
    TSkypeChatMsgNotify OnChatMsgInfo;
    TNotSupportedErrorNotify OnNotSupportedError;
    TSkypeCopyData OnCopyData;

    // ---- Operations ------------------------------------------------------------------------
    // Asks every messenger on the desktop to contact this program, for protocol `protocol`.
    qint64 Attach(int protocol);
    // Hands a command to the messenger and waits until it has taken it. True when there was
    // nothing to send (empty, or not attached) or the messenger took it; false when it
    // answered 0, could not be reached, or the command does not fit the buffer.
    bool SendCommand(const QByteArray& command);
    // Asks for a property of a user, or reports that the protocol in force lacks it.
    void GetUserProperty(const QByteArray& user, TSkypeUserProperty property);
    // Handles one text from the messenger, as decoded from its copy-data.
    void DispatchReply(const QByteArray& text);

    bool Attached() const { return attached_; }
    // Whether a messenger is on the bus now, as far as the bus has told; nobody answers an
    // attach request when there is none.
    bool MessengerOnBus() const;
    bool HookInstalled() const { return hookInstalled_; }
    int ProtocolVersion() const { return protocolVersion_; }
    QString SkypeWindow() const { return skypeWindow_; }
    // This program's own window handle, the one the messenger answers to.
    QString ApplicationWindow() const;
    quint32 AttachMessage() const { return attachMessage_; }
    quint32 DiscoverMessage() const { return discoverMessage_; }

private:
    bool MainWindowHook(const WindowMessage& message, qint64& result);
    void ReportNotSupported(const QByteArray& text);
    void Notify(const TNotifyEvent& event);
    bool FromMessengerService(const WindowMessage& message) const;
    bool FromAttachedMessenger(const WindowMessage& message) const;

    // Reply families: see DispatchReply.
    template <typename E, typename Event>
    void StatusReply(QByteArray& rest, const char* reportStart, const Event& event);
    template <typename E, typename Id, typename Event>
    void PropertyReply(const Id& id, QByteArray& rest, const char* reportStart, const Event& event);
    void SearchReply(TSkypeSearchType type, QByteArray& rest);
    template <typename E>
    void CheckSupport(E position, const QByteArray& word, const char* reportStart,
                      const char* verb = "reveived");

    DesktopWindow* window_ = nullptr;
    bool hookInstalled_ = false;
    quint32 attachMessage_ = 0;
    quint32 discoverMessage_ = 0;
    QString skypeWindow_; // learned at attach success; empty before
    bool attached_ = false;
    bool attachRequested_ = false; // Attach has named the protocol to ask for
    int protocolVersion_ = -1;
};
