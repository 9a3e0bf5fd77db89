#pragma once

// The instant messages: sending, the transcript of inbound messages, reading them aloud,
// desktop notices while the teacher is away, finding and saving the transcript.
//
// Takes CommCode::PublicChat (2), PrivateToTeacher (12) and PrivateChat (13) (see Register).
// Sends PublicChatOut (2), or PrivateChatOut (13) to the one student chosen in the TO: list.

#include "chat/ChatPanel.h"
#include "chat/TranscriptStore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>

class ClassLink;
class ClassSession;
class DesktopNotifier;
class FormPort;
class SpeechEngine;
class TranscriptWindow;
struct CommLine;
struct InboundChat;

class ChatController : public QObject {
    Q_OBJECT

public:
    ChatController(ChatPanel& controls, ClassLink& session, FormPort& form);
    ~ChatController() override;

    // Routes the codes this feature takes to their handlers on the session's route table, each
    // with the rule of whether its line may open a box; their senders count as online.
    void Register(ClassSession& session);
    // Codes 2 (to the class), 12 (to the teacher alone) and 13 (students' private talk).
    void HandlePublicChat(const CommLine& message);
    void HandlePrivateToTeacher(const CommLine& message);
    void HandlePrivateChat(const CommLine& message);
    // Whether handling a chat line may open a box: a colour or flag that is no value (the
    // general error box), or a line to be read aloud while the voice has not been tried yet
    // (the speech hint).
    bool ChatLineMayOpenBox(const CommLine& message) const;

    void Action_SendMsgExecute();
    void Action_ClearMsgExecute();
    // Saves the transcript as it is now where the teacher chooses, on a thread of its own: a
    // long lesson's transcript takes a while to lay out, and the class goes on meanwhile.
    void Action_RecordExecute();
    // Whether a save started by Action_Record is still being written.
    bool SaveRunning() const { return savesRunning_ > 0; }
    void ColorBoxChange();
    void ComboBox_OnlineDropDown();
    void FormCloseQuery(bool& CanClose);
    void InitSpeech();
    void SpeakText(const QString& text);
    // The wire value of the colour selected in ColorBox.
    std::int32_t SelectedChatColor() const;
    // Appends one line to the transcript in the given style, at the clock's time; the line is of
    // a message from `sender` to `recipient` ("ALL", "Teacher" or a student's name) where that
    // is known. A click on it answers `replyTo` (a student's full name) where one is given.
    void AppendTranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                              const QString& sender = {}, const QString& recipient = {},
                              const QByteArray& replyTo = {});
    // The window is active again: what the desktop's notices told of has been seen.
    void WindowActivated();
    // The next message goes to this student alone, written in the compose box: the student is
    // chosen in the TO: list (added where the list does not hold them) and the box has the focus.
    void ChooseRecipient(const QByteArray& fullName);

    // The transcript shows its newest line as lines come, until the teacher scrolls back.
    bool TranscriptFollowsEnd = true;
    bool SpeechTried = false;
    bool SpeechAvailable = false;
    std::unique_ptr<SpeechEngine> Voice;
    std::unique_ptr<DesktopNotifier> Notifier;
    // The whole transcript: each line's text and style, its time, and whom a click on a
    // student's header answers. The view shows the newest part of it (TranscriptWindow).
    TranscriptStore Transcript;
    // The name the transcript's save dialog suggests for extension `ext` (the lesson's course
    // and start); none suggested without it.
    std::function<QString(const QString& ext)> SuggestSaveName;

signals:
    // A student's message to the class (public) or to the teacher alone (private), and its lines.
    void MessageArrived(const QByteArray& first, const QByteArray& last, bool isPrivate,
                        const QStringList& pieces);
    // The teacher sent a message: `target` as the message names it (EveryoneTarget, or one
    // student's full name).
    void MessageSent(const QByteArray& target);
    void TranscriptLineAdded(const QString& text, int colour, bool bold, bool italic,
                             const QString& sender, const QString& recipient, const QDateTime& at);

private:
    void SetUpChat();
    void CreateFindBar();
    void ConnectControls();
    // Codes 2 and 12: a message to the class, or with `toTeacher` to the teacher alone.
    void ShowChatMessage(const CommLine& message, bool toTeacher);
    // Appends a message to the transcript: its header, its lines, and a note when it was cut.
    void AppendMessage(const QString& header, const InboundChat& chat, qsizetype leftOff,
                       const QString& recipient, const QByteArray& replyTo = {});
    // Reads an audio message aloud, trying the engine first on the first of them.
    void SpeakMessage(const QString& speech);
    // While no window of the program is active, a private message or one that names the teacher
    // shows a desktop notice and asks the task bar for attention.
    void NoticeIfAway(const QString& header, const InboundChat& chat);

    // The save dialog's answer; empty when cancelled.
    QString AskSavePath() const;
    void SaveFinished(const QString& path, const QString& error);

    ChatPanel& ui;
    ClassLink& session;
    FormPort& form;
    TranscriptWindow* shown_ = nullptr;
    // Saves run one after the other, so the file keeps the newest of two saves to one name.
    QThreadPool saves_;
    int savesRunning_ = 0;
};
