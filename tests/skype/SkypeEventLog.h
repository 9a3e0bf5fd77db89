/*
 * Test helper that makes a TSkypeControl's events readable as text. The constructor puts a
 * recording handler into every event slot, and each handler appends one line to lines through Add.
 * A test can then clear lines, dispatch a reply and compare the list. Every handler captures this,
 * so the log has to outlive any firing of the control, and building it replaces whatever handlers
 * were assigned before.
 */
#pragma once

// Assigns every event of a TSkypeControl and writes each firing as one line, for example
// "UserInfo(alice,18,ONLINE)" or "SearchResult(1,alice|bob)".

#include "skype/SkypeControl.h"

#include <QStringList>

class SkypeEventLog {
public:
    explicit SkypeEventLog(TSkypeControl& c) {
        // Builds the handler for events that carry only a sender: it ignores the QObject* and logs
        // the bare name with no parentheses, e.g. Pong. The name is always a string literal, so
        // the captured pointer stays valid.
        const auto notify = [this](const char* name) {
            return [this, name](QObject*) { lines << name; };
        };
        c.OnAttachSuccess = notify("AttachSuccess");
        c.OnAttachPending = notify("AttachPending");
        c.OnAttachRefused = notify("AttachRefused");
        c.OnAPINotAvailable = notify("APINotAvailable");
        c.OnAPIAvailable = notify("APIAvailable");
        c.OnPong = notify("Pong");
        c.OnCallHistoryChanged = notify("CallHistoryChanged");
        c.OnIMHistoryChanged = notify("IMHistoryChanged");
        c.OnError = [this](int code, const QByteArray& text) { Add("Error", code, text); };
        // Enum values are logged by their integer position, not their word, e.g. UserStatus(3) for
        // AWAY.
        c.OnUserStatus = [this](TSkypeUserStatus s) { Add("UserStatus", int(s)); };
        c.OnUserInfo = [this](const QByteArray& user, TSkypeUserProperty p, const QByteArray& v) {
            Add("UserInfo", user, int(p), v);
        };
        c.OnName = [this](const QByteArray& name) { Add("Name", name); };
        c.OnProtocol = [this](int n) { Add("Protocol", n); };
        c.OnCallInfo = [this](int id, TSkypeCallProperty p, const QByteArray& v) {
            Add("CallInfo", id, int(p), v);
        };
        c.OnMessageInfo = [this](int id, TSkypeMessageProperty p, const QByteArray& v) {
            Add("MessageInfo", id, int(p), v);
        };
        c.OnConnStatus = [this](TSkypeConnStatus s) { Add("ConnStatus", int(s)); };
        c.OnCurrentUserHandle = [this](const QByteArray& h) { Add("CurrentUserHandle", h); };
        // Items are joined with '|' because ',' already separates the arguments. An empty list
        // leaves an empty last part, as in SearchResult(4,).
        c.OnSearchResult = [this](TSkypeSearchType type, QByteArrayList list) {
            Add("SearchResult", int(type), list.join('|'));
        };
        c.OnAudioInInfo = [this](const QByteArray& d) { Add("AudioIn", d); };
        c.OnAudioOutInfo = [this](const QByteArray& d) { Add("AudioOut", d); };
        c.OnMuteInfo = [this](bool muted) { Add("Mute", muted ? "true" : "false"); };
        c.OnPrivilegeInfo = [this](TSkypePrivilege p, bool granted) {
            Add("Privilege", int(p), granted ? "true" : "false");
        };
        c.OnProfileInfo = [this](TSkypeProfile p, const QByteArray& v) {
            Add("Profile", int(p), v);
        };
        c.OnVersionInfo = [this](const QByteArray& v) { Add("Version", v); };
        c.OnChatInfo = [this](const QByteArray& name, TSkypeChatProperty p, const QByteArray& v) {
            Add("ChatInfo", name, int(p), v);
        };
        c.OnChatMsgInfo = [this](int id, TSkypeChatMsgProperty p, const QByteArray& v) {
            Add("ChatMsgInfo", id, int(p), v);
        };
        c.OnNotSupportedError = [this](const QByteArray& text) { Add("NotSupported", text); };
    }

    QStringList lines;

private:
    static QString Text(int n) { return QString::number(n); }
    static QString Text(const char* s) { return QString::fromLatin1(s); }
    // Bytes convert as Latin-1, one character per byte, so a value's spaces and symbols appear
    // unchanged.
    static QString Text(const QByteArray& s) { return QString::fromLatin1(s); }

    // Formats name(arg1,arg2,...), with each argument converted by the matching Text overload;
    // e.g. Add("CallInfo", 5, 8, "INPROGRESS") gives CallInfo(5,8,INPROGRESS).
    template <typename... Args> void Add(const char* name, const Args&... args) {
        QStringList parts;
        (parts << ... << Text(args));
        lines << QString::fromLatin1(name) + '(' + parts.join(',') + ')';
    }
};
