/*
 * Connects this program to the messenger through the desktop window layer. The constructor
 * registers the attach and discover messages and hooks the window. Attach broadcasts a discover
 * request, and MainWindowHook takes both the attach answers and the copy-data replies. On an
 * attach success the hook records the messenger's window and sends the NAME and PROTOCOL commands;
 * from then on SendCommand writes only to that window. Each reply text goes to DispatchReply,
 * which cuts its first word and hands the rest to one reply family. protocolVersion_ comes from
 * Attach and later from a PROTOCOL reply, and it decides which words count as supported.
 */
#include "skype/SkypeControl.h"

#include "common/Trace.h"
#include "skype/DesktopMessages.h"

TSkypeControl::TSkypeControl(QObject* owner, const QString& busAddress)
    : QObject(owner), window_(new DesktopWindow(busAddress, this)) {
    attachMessage_ = RegisterWindowMessageA(SkypeAttachMessageName);
    discoverMessage_ = RegisterWindowMessageA(SkypeDiscoverMessageName);
    // Both messages are registered before the hook goes in, because the hook compares incoming
    // messages against them. If either registration returns 0, no hook is installed and
    // HookInstalled stays false.
    if (attachMessage_ != 0 && discoverMessage_ != 0)
        hookInstalled_ = window_->InstallHook([this](const WindowMessage& message, qint64& result) {
            return MainWindowHook(message, result);
        });
    // FromMessengerService compares senders with the service owner, so the owner is followed only
    // when there is a hook to use it.
    if (hookInstalled_)
        window_->FollowService(QString::fromLatin1(MessengerServiceName));
}

TSkypeControl::~TSkypeControl() {
    // Nothing is said to the messenger; it simply stops reaching us.
    window_->RemoveHook();
}

QString TSkypeControl::ApplicationWindow() const {
    return window_->Handle();
}

bool TSkypeControl::MessengerOnBus() const {
    return !window_->ServiceOwner().isEmpty();
}

qint64 TSkypeControl::Attach(int protocol) {
    // The hook accepts an attach success only once attachRequested_ is set. That success path then
    // sends PROTOCOL with this number.
    protocolVersion_ = protocol;
    attachRequested_ = true;
    TraceEvent(TraceMessenger(), QStringLiteral("discover, protocol %1").arg(protocol));
    // This program's own handle goes as wparam. The result is whatever the broadcast returns.
    return window_->BroadcastMessage(discoverMessage_, window_->Handle(), 0);
}

bool TSkypeControl::SendCommand(const QByteArray& command) {
    // skypeWindow_ stays empty until an attach success, so before then there is no target and the
    // call counts as nothing to send.
    if (command.isEmpty() || !attached_)
        return true;
    // Cutting a command short could make it mean something else, so it is not sent at all.
    if (command.size() >= SkypeCommandBufferSize)
        return false;
    TraceSent(TraceMessenger(), command);
    // The zero byte ends the text. A 1023-byte command plus this byte fills the 1024 bytes
    // exactly, while 1024 bytes or more were refused above.
    QByteArray buffer = command;
    buffer.append('\0');
    // The copy-data identifier is 0.
    return window_->SendMessageTo(skypeWindow_, WM_COPYDATA, window_->Handle(), 0, buffer) != 0;
}

void TSkypeControl::GetUserProperty(const QByteArray& user, TSkypeUserProperty property) {
    const QByteArray word = WordOf(property);
    // Before any attach protocolVersion_ is -1, which Supported treats as protocol 1. Example:
    // user alice with ONLINESTATUS sends GET USER alice ONLINESTATUS, a property every protocol
    // supports.
    if (Supported(property, protocolVersion_))
        SendCommand("GET USER " + user + ' ' + word);
    else
        ReportNotSupported("User property \"" + word + "\" not supported (Protocol " +
                           QByteArray::number(protocolVersion_) + ')');
}

void TSkypeControl::Notify(const TNotifyEvent& event) {
    if (event)
        event(this);
}

// A message that names a sender other than its real one is forged, whoever sent it.
bool TSkypeControl::FromMessengerService(const WindowMessage& message) const {
    // The sender must be nonempty, equal the window the message claims in wparam, and equal the
    // current owner of the service name. While no owner is known, ServiceOwner is empty and no
    // nonempty sender matches it.
    return !message.sender.isEmpty() && message.sender == message.wparam &&
           message.sender == window_->ServiceOwner();
}

// Replies count only from the messenger we are attached to; before that nobody's do. Its
// unique bus name is never given to another connection, even after it has left.
bool TSkypeControl::FromAttachedMessenger(const WindowMessage& message) const {
    // Sender and claimed wparam must both equal the window stored at attach success, so copy-data
    // from any other connection is not handled here.
    return !skypeWindow_.isEmpty() && message.sender == skypeWindow_ &&
           message.wparam == skypeWindow_;
}

bool TSkypeControl::MainWindowHook(const WindowMessage& message, qint64& result) {
    // Copy-data is tested first. It returns handled with result 1 whether or not anything listens,
    // and OnCopyData sees the raw text before DispatchReply turns it into typed events.
    if (message.msg == WM_COPYDATA && FromAttachedMessenger(message)) {
        const QByteArray text = DecodeCopyData(message.data);
        TraceReceived(TraceMessenger(), text);
        if (OnCopyData)
            OnCopyData(text);
        DispatchReply(text);
        result = 1;
        return true;
    }
    // Any other message kind, and any attach message whose sender is not the service owner,
    // returns false with result untouched.
    if (message.msg != attachMessage_ || !FromMessengerService(message))
        return false;
    // A success nobody asked for answers nothing, and there would be no protocol to name.
    if (message.lparam == SkypeAttachStatus::Success && !attachRequested_)
        return false;
    TraceEvent(TraceMessenger(), QStringLiteral("attach status %1").arg(message.lparam));
    switch (message.lparam) {
    case SkypeAttachStatus::Success:
        // This sender becomes the only window SendCommand writes to and FromAttachedMessenger
        // accepts.
        skypeWindow_ = message.sender;
        // attached_ must be set before the two commands below, because SendCommand sends nothing
        // while it is false.
        attached_ = true;
        SendCommand("NAME " + IdentName);
        // If a PROTOCOL reply comes back, DispatchReply replaces protocolVersion_ with its number.
        SendCommand("PROTOCOL " + QByteArray::number(protocolVersion_));
        Notify(OnAttachSuccess);
        break;
    case SkypeAttachStatus::PendingAuthorization:
        Notify(OnAttachPending);
        break;
    case SkypeAttachStatus::Refused:
        Notify(OnAttachRefused);
        break;
    case SkypeAttachStatus::NotAvailable:
        Notify(OnAPINotAvailable);
        break;
    case SkypeAttachStatus::ApiAvailable:
        // Attach sets attachRequested_, so an attach success that follows this announcement is
        // accepted.
        if (AutoReAttach)
            Attach(4);
        Notify(OnAPIAvailable);
        break;
    default:
        // An unknown status is left unhandled and result keeps its value.
        return false;
    }
    result = 1;
    return true;
}

void TSkypeControl::ReportNotSupported(const QByteArray& text) {
    if (OnNotSupportedError)
        OnNotSupportedError(text);
}

template <typename E>
void TSkypeControl::CheckSupport(E position, const QByteArray& word, const char* reportStart,
                                 const char* verb) {
    // A word the protocol in force lacks is only reported; callers still fire their event.
    // Example: MESSAGES in a search result under protocol 4 gives Search result of type "MESSAGES"
    // should not have been received (Protocol 4).
    if (!Supported(position, protocolVersion_))
        ReportNotSupported(reportStart + ('"' + word + '"') + " should not have been " + verb +
                           " (Protocol " + QByteArray::number(protocolVersion_) + ')');
}

template <typename E, typename Event>
void TSkypeControl::StatusReply(QByteArray& rest, const char* reportStart, const Event& event) {
    const QByteArray word = CutToken(rest);
    // A text with no word fires nothing. An unknown word comes back from WordPosition as position
    // 0 and is checked as that. Example: USERSTATUS SKYPEME under protocol 1 reports SKYPEME and
    // still passes it to OnUserStatus.
    if (word.isEmpty())
        return;
    const E position = WordPosition<E>(word);
    CheckSupport(position, word, reportStart);
    if (event)
        event(position);
}

// Form: identifier, property word, then the value, which may hold spaces.
template <typename E, typename Id, typename Event>
void TSkypeControl::PropertyReply(const Id& id, QByteArray& rest, const char* reportStart,
                                  const Event& event) {
    // Example: USER alice ONLINESTATUS ONLINE reaches here with rest ONLINESTATUS ONLINE. The word
    // is cut, and the remaining ONLINE is the data; spaces inside a value are kept.
    const QByteArray word = CutToken(rest);
    const E position = WordPosition<E>(word);
    CheckSupport(position, word, reportStart);
    // Reported or not, the event still carries what came.
    if (event)
        event(id, position, rest);
}

void TSkypeControl::SearchReply(TSkypeSearchType type, QByteArray& rest) {
    QByteArrayList found;
    // Items split at spaces and commas, so rest alice, bob gives alice and bob. CutToken returns
    // an empty token only once rest is used up, which ends the loop.
    for (QByteArray item = CutToken(rest, SearchDelimiters); !item.isEmpty();
         item = CutToken(rest, SearchDelimiters))
        found.append(item);
    CheckSupport(type, WordOf(type), "Search result of type ", "received");
    if (OnSearchResult)
        OnSearchResult(type, std::move(found));
}

void TSkypeControl::DispatchReply(const QByteArray& text) {
    QByteArray rest = text;
    const QByteArray word = CutToken(rest);

    // A numeric identifier that is no number, or is negative, drops the reply.
    const auto numericId = [&rest] { return TokenToInt(CutToken(rest), -1); };

    // An ERROR code that is not a number becomes 0 and is dropped, like any code below 1. Whatever
    // follows the code is the description.
    if (word == "ERROR") {
        const int code = TokenToInt(CutToken(rest), 0);
        if (code > 0 && OnError)
            OnError(code, rest);
    } else if (word == "USERSTATUS") {
        StatusReply<TSkypeUserStatus>(rest, "Received Userstatus ", OnUserStatus);
    } else if (word == "USER") {
        const QByteArray user = CutToken(rest);
        if (!user.isEmpty())
            PropertyReply<TSkypeUserProperty>(user, rest, "Received user property ", OnUserInfo);
    } else if (word == "NAME") {
        if (OnName)
            OnName(rest);
    } else if (word == "PROTOCOL") {
        // A version that is not a number becomes 1. From here on support checks and
        // GetUserProperty use this number.
        protocolVersion_ = TokenToInt(CutToken(rest), 1);
        if (OnProtocol)
            OnProtocol(protocolVersion_);
    } else if (word == "PONG") {
        Notify(OnPong);
    } else if (word == "CALL") {
        // numericId cuts the identifier and gives -1 when it is not a number, and the id >= 0 test
        // drops that reply.
        if (const int id = numericId(); id >= 0)
            PropertyReply<TSkypeCallProperty>(id, rest, "Received call property ", OnCallInfo);
    } else if (word == "MESSAGE") {
        if (const int id = numericId(); id >= 0)
            PropertyReply<TSkypeMessageProperty>(id, rest, "Received message property ",
                                                 OnMessageInfo);
    } else if (word == "CONNSTATUS") {
        StatusReply<TSkypeConnStatus>(rest, "Received Connstatus ", OnConnStatus);
    } else if (word == "CURRENTUSERHANDLE") {
        const QByteArray handle = CutToken(rest);
        if (!handle.isEmpty() && OnCurrentUserHandle)
            OnCurrentUserHandle(handle);
    } else if (word == "USERS" || word == "FRIENDS" || word == "CALLS" || word == "MISSEDCALLS" ||
               word == "MESSAGES" || word == "MISSEDMESSAGES" || word == "CHATS" ||
               word == "CHATMESSAGES") {
        // Each word listed above is also a word of the search table, so WordPosition returns its
        // own position. Other search types reach no branch and are ignored like any unknown word.
        SearchReply(WordPosition<TSkypeSearchType>(word), rest);
    } else if (word == "CALLHISTORYCHANGED") {
        Notify(OnCallHistoryChanged);
    } else if (word == "IMHISTORYCHANGED") {
        Notify(OnIMHistoryChanged);
    } else if (word == "AUDIO_IN") {
        if (OnAudioInInfo)
            OnAudioInInfo(CutToken(rest));
    } else if (word == "AUDIO_OUT") {
        if (OnAudioOutInfo)
            OnAudioOutInfo(CutToken(rest));
    } else if (word == "MUTE") {
        // Any state other than ON, with letter case mattering, reads as not muted.
        const QByteArray state = CutToken(rest);
        if (!state.isEmpty() && OnMuteInfo)
            OnMuteInfo(state == "ON");
    } else if (word == "PRIVILEGE") {
        const QByteArray name = CutToken(rest);
        // The value is cut before the name is tested. A privilege without a value is still checked
        // for support but fires no event, and only TRUE means granted.
        const QByteArray value = CutToken(rest);
        if (name.isEmpty())
            return;
        const auto position = WordPosition<TSkypePrivilege>(name);
        CheckSupport(position, name, "Received privilege info ");
        if (!value.isEmpty() && OnPrivilegeInfo)
            OnPrivilegeInfo(position, value == "TRUE");
    } else if (word == "PROFILE") {
        const QByteArray name = CutToken(rest);
        // The profile value is a single token, so anything after a space is dropped.
        const QByteArray value = CutToken(rest);
        if (name.isEmpty())
            return;
        const auto position = WordPosition<TSkypeProfile>(name);
        CheckSupport(position, name, "Received profile info ");
        if (!value.isEmpty() && OnProfileInfo)
            OnProfileInfo(position, value);
    } else if (word == "SKYPEVERSION") {
        const QByteArray version = CutToken(rest);
        if (!version.isEmpty() && OnVersionInfo)
            OnVersionInfo(version);
    } else if (word == "CHAT") {
        // A chat is named by a word, not a number, so only an empty name drops the reply.
        const QByteArray name = CutToken(rest);
        if (!name.isEmpty())
            PropertyReply<TSkypeChatProperty>(name, rest, "Received chat property ", OnChatInfo);
    } else if (word == "CHATMESSAGE") {
        if (const int id = numericId(); id >= 0)
            PropertyReply<TSkypeChatMsgProperty>(id, rest, "Received chatmessage property ",
                                                 OnChatMsgInfo);
    }
}
