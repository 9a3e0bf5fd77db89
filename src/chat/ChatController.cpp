// The instant-message group of the "Chatting Room" page: sending, the transcript of inbound
// messages, reading them aloud, and saving the transcript.

#include "chat/ChatController.h"

#include "chat/ChatColors.h"
#include "chat/ChatMessages.h"
#include "chat/RtfWriter.h"
#include "chat/TranscriptExport.h"
#include "chat/TranscriptFindBar.h"
#include "chat/TranscriptPointer.h"
#include "chat/TranscriptWindow.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/MessageCodes.h"
#include "common/PackLines.h"
#include "common/SafeFile.h"
#include "common/WireColor.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "session/ClassSession.h"
#include "widgets/DesktopNotifier.h"
#include "widgets/DisplayedLines.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>
namespace {

QIcon Swatch(const QColor& colour) {
    QPixmap swatch(16, 12);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

// Reads a chat line as the chat shows it: only the part of a long line that it keeps. Returns
// how much was left off.
InboundChat ReadChat(const CommLine& message, qsizetype& leftOff) {
    CommLine kept = message;
    leftOff = CutLongChatMessage(kept.rest);
    return *message.code == CommCode::PrivateChat ? ParsePrivateChatMessage(kept)
                                                  : ParseChatMessage(kept);
}

} // namespace

ChatController::ChatController(ChatPanel& controls, ClassLink& session, FormPort& form)
    : ui(controls), session(session), form(form),
      shown_(new TranscriptWindow(*controls.Memo_msg, Transcript, this)) {
    saves_.setMaxThreadCount(1);
    Notifier =
        std::make_unique<DesktopNotifier>(form.services().desktopBusAddress, form.services().ticks);
    SetUpChat();
    CreateFindBar();
    ConnectControls();
}

ChatController::~ChatController() {
    // A save still running is written to its end: the teacher asked for it.
    saves_.waitForDone();
}

void ChatController::ConnectControls() {
    const std::pair<QAction*, void (ChatController::*)()> actions[] = {
        {ui.Action_SendMsg, &ChatController::Action_SendMsgExecute},
        {ui.Action_ClearMsg, &ChatController::Action_ClearMsgExecute},
        {ui.Action_Record, &ChatController::Action_RecordExecute},
    };
    for (const auto& [action, handler] : actions)
        ConnectGuarded(form, action, &QAction::triggered, this, handler);
    ConnectGuarded(form, ui.ColorBox, &QComboBox::currentIndexChanged, this,
                   &ChatController::ColorBoxChange);
    ConnectGuarded(form, qobject_cast<DropDownComboBox*>(ui.ComboBox_Online),
                   &DropDownComboBox::DropDown, this, &ChatController::ComboBox_OnlineDropDown);
}

void ChatController::Register(ClassSession& session) {
    const auto mayOpenBox = [this](const CommLine& message) { return ChatLineMayOpenBox(message); };
    const bool marksSenderOnline = true;
    session.Route(
        {CommCode::PublicChat}, [this](const CommLine& message) { HandlePublicChat(message); },
        mayOpenBox, marksSenderOnline);
    session.Route(
        {CommCode::PrivateToTeacher},
        [this](const CommLine& message) { HandlePrivateToTeacher(message); }, mayOpenBox,
        marksSenderOnline);
    session.Route(
        {CommCode::PrivateChat}, [this](const CommLine& message) { HandlePrivateChat(message); },
        mayOpenBox, marksSenderOnline);
}

bool ChatController::ChatLineMayOpenBox(const CommLine& message) const {
    // Asked only while boxes are held back, so the line may well be read twice then.
    try {
        qsizetype leftOff = 0;
        return ReadChat(message, leftOff).audio && !SpeechTried;
    } catch (const ConversionError&) {
        return true;
    }
}

void ChatController::WindowActivated() {
    Notifier->Seen();
}

void ChatController::SetUpChat() {
    ui.ColorBox->clear();
    // The names are the table's (chat/ChatColors.cpp), in the teacher's language; what is sent
    // is the colour's number.
    for (const NamedWireColor& colour : ChatColors())
        ui.ColorBox->addItem(Swatch(WireToColor(colour.wire)),
                             QCoreApplication::translate("ChatColors", colour.name), colour.wire);
    ui.ColorBox->setCurrentIndex(ui.ColorBox->findData(DefaultChatColor));
    // What is sent is plain text in one colour; pasted formatting would only mislead.
    ui.Memo_SendMsg->setAcceptRichText(false);
    // The newest line comes into view, unless the teacher has scrolled back to read. Whether
    // the view follows the end is decided when it scrolls, not when a line comes: while the
    // page is hidden the transcript is not laid out, and its scroll range lags behind.
    // Hovering a line tells its time; a student's header answers them when clicked.
    auto* pointer = new TranscriptPointer(*ui.Memo_msg, Transcript.Notes(), this);
    connect(pointer, &TranscriptPointer::Answer, this,
            [this](const QByteArray& name) { ChooseRecipient(name); });
    QScrollBar* scroll = ui.Memo_msg->verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, this,
            [this, scroll](int value) { TranscriptFollowsEnd = value >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int maximum) {
        if (TranscriptFollowsEnd)
            scroll->setValue(maximum);
    });
    ColorBoxChange();
}

std::int32_t ChatController::SelectedChatColor() const {
    const QVariant wire = ui.ColorBox->currentData();
    return wire.isValid() ? wire.toInt() : DefaultChatColor;
}

void ChatController::ColorBoxChange() {
    // The application palette, not the box's own: a system colour such as "Window Text" must
    // not resolve to the colour chosen before.
    QPalette palette = ui.Memo_SendMsg->palette();
    palette.setColor(QPalette::Text, WireToColor(SelectedChatColor()));
    ui.Memo_SendMsg->setPalette(palette);
}

void ChatController::ComboBox_OnlineDropDown() {
    // The list is rebuilt from who is online now, and the recipient chosen before stays chosen
    // while that student is in it: a list closed without a choice (Escape, or a box that opens
    // over it by itself) must not turn the private message being written into one for the class.
    const QString chosen = ui.ComboBox_Online->currentText();
    ui.ComboBox_Online->clear();
    ui.ComboBox_Online->addItem(WireToText(EveryoneTarget));
    for (int i = 0; i < session.ClassRoster().Count(); ++i) {
        const TStudent& student = session.ClassRoster().Item(i);
        if (student.Online())
            ui.ComboBox_Online->addItem(WireToText(student.FullName()));
    }
    const int kept =
        ui.ComboBox_Online->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui.ComboBox_Online->setCurrentIndex(kept > 0 ? kept : 0);
}

void ChatController::ChooseRecipient(const QByteArray& fullName) {
    ComboBox_OnlineDropDown();
    const QString name = WireToText(fullName);
    int index = ui.ComboBox_Online->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A student who went offline meanwhile is still the one the teacher means to answer.
    if (index <= 0) {
        ui.ComboBox_Online->addItem(name);
        index = ui.ComboBox_Online->count() - 1;
    }
    ui.ComboBox_Online->setCurrentIndex(index);
    ui.Memo_SendMsg->setFocus(Qt::OtherFocusReason);
}

void ChatController::Action_SendMsgExecute() {
    if (TrimBlanks(TextToWire(ui.Memo_SendMsg->toPlainText())).isEmpty()) {
        form.ShowMessage(tr("Can not Send Empty message!"));
        return;
    }
    if (RefuseUnsendable(form, {ui.Memo_SendMsg->toPlainText()}))
        return;
    const QByteArray target = TextToWire(ui.ComboBox_Online->currentText());
    session.SendToServer(ChatMessageBody(target, SelectedChatColor(), ui.chb_Audio->isChecked(),
                                         PackLines(DisplayedLines(*ui.Memo_SendMsg->document()))));
    emit MessageSent(target);
    // Reached once the line is on its way (queued behind any earlier output); a failed send
    // keeps the text for another try.
    ui.chb_Audio->setChecked(false);
    ui.Memo_SendMsg->clear();
}

void ChatController::Action_ClearMsgExecute() {
    ui.Memo_SendMsg->clear();
}

void ChatController::AppendTranscriptLine(const QString& text, std::int32_t colour, bool bold,
                                          bool italic, const QString& sender,
                                          const QString& recipient, const QByteArray& replyTo) {
    const QDateTime at = form.services().now();
    Transcript.Append(text, colour, bold, italic, at, replyTo);
    shown_->ShowNewLines(TranscriptFollowsEnd);
    emit TranscriptLineAdded(text, colour, bold, italic, sender, recipient, at);
}

void ChatController::HandlePublicChat(const CommLine& message) {
    ShowChatMessage(message, false);
}

void ChatController::HandlePrivateToTeacher(const CommLine& message) {
    ShowChatMessage(message, true);
}

void ChatController::ShowChatMessage(const CommLine& message, bool toTeacher) {
    qsizetype leftOff = 0;
    const InboundChat chat = ReadChat(message, leftOff);
    // The lesson record matches the sender against the class list as the server named them.
    emit MessageArrived(message.senderFirst, message.senderLast, toTeacher, chat.pieces);
    const QString header = ChatHeader(toTeacher, chat);
    AppendMessage(header, chat, leftOff,
                  toTeacher ? QStringLiteral("Teacher") : WireToText(EveryoneTarget),
                  message.senderFirst + ' ' + message.senderLast);
    if (toTeacher ||
        MentionsName(chat.pieces.join(QLatin1Char('\n')), WireToText(session.TeacherFirst())))
        NoticeIfAway(header, chat);
    if (chat.audio)
        SpeakMessage(ChatSpeechText(chat.pieces));
}

void ChatController::HandlePrivateChat(const CommLine& message) {
    // Students' private talk reaches the teacher too, but only the teacher's side is shown.
    if (!FromTeacher(message.senderFirst))
        return;
    qsizetype leftOff = 0;
    const InboundChat chat = ReadChat(message, leftOff);
    const QString header = PrivateChatHeader(chat);
    AppendMessage(header, chat, leftOff, chat.recipient);
    NoticeIfAway(header, chat);
    if (chat.audio)
        SpeakMessage(PrivateChatSpeechText(chat.pieces));
}

void ChatController::AppendMessage(const QString& header, const InboundChat& chat,
                                   qsizetype leftOff, const QString& recipient,
                                   const QByteArray& replyTo) {
    const QString sender = chat.senderFirst + QLatin1Char(' ') + chat.senderLast;
    AppendTranscriptLine(header, chat.colour, true, chat.audio, sender, recipient, replyTo);
    for (const QString& piece : chat.pieces)
        AppendTranscriptLine(piece, chat.colour, false, false, sender, recipient);
    if (leftOff > 0)
        AppendTranscriptLine(CutMessageNote(leftOff), chat.colour, false, true, sender, recipient);
}

void ChatController::SpeakMessage(const QString& speech) {
    // The hint that there is no voice is a box: it opens only once the message it is about is
    // in the transcript, so the lines handled while it is open come after that message.
    if (!SpeechTried)
        InitSpeech();
    if (SpeechAvailable)
        SpeakText(speech);
}

void ChatController::NoticeIfAway(const QString& header, const InboundChat& chat) {
    // Any window of the program in front (a box, the Save dialog, the welcome at login) means
    // the teacher is here.
    if (QApplication::activeWindow())
        return;
    Notifier->Notify(chat.senderFirst + QLatin1Char(' ') + chat.senderLast, header,
                     NoticeBody(chat.pieces));
    QApplication::alert(form.Window());
}

void ChatController::InitSpeech() {
    // Whatever happens below, creation is not tried again in this run.
    SpeechTried = true;
    Voice = form.services().speech->Create();
    SpeechAvailable = Voice != nullptr;
    if (!SpeechAvailable)
        form.ShowMessage(
            tr("To use the Audio function,please go to %1 download Microsoft Speech API!")
                .arg(QLatin1String(SpeechEngineDownloadPage)));
}

void ChatController::SpeakText(const QString& text) {
    if (Voice)
        Voice->Speak(text);
}

QString ChatController::AskSavePath() const {
    return form.services().dialogs->SaveFileName(
        ui.SaveDialog.Filter, ui.SaveDialog.DefaultExt,
        SuggestSaveName ? SuggestSaveName(ui.SaveDialog.DefaultExt) : QString());
}

void ChatController::Action_RecordExecute() {
    const QString path = AskSavePath();
    if (path.isEmpty())
        return;
    // The job lays out and writes a copy: the store's text is shared, not copied, and the lines
    // that come meanwhile are the next save's.
    auto* job = new QFutureWatcher<QString>(this);
    connect(job, &QFutureWatcher<QString>::finished, this, [this, job, path] {
        job->deleteLater();
        --savesRunning_;
        SaveFinished(path, job->result());
    });
    ++savesRunning_;
    job->setFuture(
        QtConcurrent::run(&saves_, [store = Transcript, format = TranscriptFormatOf(path),
                                    font = ui.Memo_msg->document()->defaultFont(), path] {
            return WriteWholeFileError(path, TranscriptFile(store, format, font));
        }));
}

void ChatController::SaveFinished(const QString& path, const QString& error) {
    if (!error.isEmpty()) {
        form.Guarded([&error] { throw AppError(error); });
        return;
    }
    form.SetStatusText(EventPanel, SavedToText(path));
}

void ChatController::FormCloseQuery(bool& CanClose) {
    CanClose = true;
    if (Transcript.IsEmpty())
        return;
    switch (form.services().dialogs->YesNoCancel(tr("Confirm"),
                                                 tr("Do you want to save the transcript?"))) {
    case BoxAnswer::Cancel:
        CanClose = false;
        break;
    case BoxAnswer::No:
        break;
    case BoxAnswer::Yes:
        // Saved at once, after any save still running, so the file is this one and whether it
        // failed is known before the window goes: a save that fails keeps the window open, so
        // the transcript is not lost with it; a cancelled save dialog closes all the same.
        saves_.waitForDone();
        CanClose = false;
        if (const QString path = AskSavePath(); !path.isEmpty()) {
            WriteWholeFile(path, TranscriptFile(Transcript, TranscriptFormatOf(path),
                                                ui.Memo_msg->document()->defaultFont()));
            form.SetStatusText(EventPanel, SavedToText(path));
        }
        CanClose = true;
        break;
    }
}

void ChatController::CreateFindBar() {
    // The page builder makes the transcript a box with room for the bar.
    ui.FindBar_Transcript =
        new TranscriptFindBar(qobject_cast<TranscriptEdit*>(ui.Memo_msg), *shown_, Transcript);
    const struct {
        QAction*& action;
        const char* name;
        const char* text;
        QKeySequence keys;
        void (TranscriptFindBar::*step)();
    } actions[] = {
        {ui.Action_Find, "Action_Find", QT_TR_NOOP("Find..."), QKeySequence(Qt::CTRL | Qt::Key_F),
         &TranscriptFindBar::Open},
        {ui.Action_FindNext, "Action_FindNext", QT_TR_NOOP("Find Next"), QKeySequence(Qt::Key_F3),
         &TranscriptFindBar::Next},
        {ui.Action_FindPrevious, "Action_FindPrevious", QT_TR_NOOP("Find Previous"),
         QKeySequence(Qt::SHIFT | Qt::Key_F3), &TranscriptFindBar::Previous},
    };
    for (const auto& a : actions) {
        a.action = new QAction(tr(a.text), form.Window());
        a.action->setObjectName(QString::fromLatin1(a.name));
        a.action->setShortcut(a.keys);
        // Wherever the focus is while the chat page shows (the page's tab, say); the other
        // pages have no transcript.
        a.action->setShortcutContext(Qt::WindowShortcut);
        form.Window()->addAction(a.action);
        connect(a.action, &QAction::triggered, ui.FindBar_Transcript, [this, step = a.step] {
            if (form.PageShown(ui.Memo_msg))
                (ui.FindBar_Transcript->*step)();
        });
    }
}
