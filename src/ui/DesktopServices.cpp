#include "ui/DesktopServices.h"

#include "course/ShellTargets.h"
#include "widgets/SpeechQueue.h"

#include <QDesktopServices>
#include <QDir>
#include <QTextToSpeech>
#include <QUrl>

Services WithDesktopServices(Services s) {
    if (!s.dialogs)
        s.dialogs = std::make_shared<QtDialogService>();
    if (!s.ender)
        s.ender = std::make_shared<EventLoopEnder>();
    if (!s.shell)
        s.shell = std::make_shared<DesktopShell>();
    if (!s.speech)
        s.speech = std::make_shared<FliteSpeechFactory>();
    if (!s.ticks)
        s.ticks = SystemTicks;
    if (!s.now)
        s.now = [] { return QDateTime::currentDateTime(); };
    return s;
}

void DesktopShell::OpenWithShell(const QString& target, int) {
    // The whole target, however long: a path or an address alike, read as the course addresses
    // are.
    QDesktopServices::openUrl(AddressOfText(target, QDir::currentPath()).url);
}

namespace {

class QtSpeechEngine : public SpeechEngine {
public:
    explicit QtSpeechEngine(std::unique_ptr<QTextToSpeech> engine) : engine_(std::move(engine)) {
        queue_.Say = [this](const QString& text) { engine_->say(text); };
        // Back to Ready (or an error) after speaking: the utterance is over.
        QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(),
                         [this](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                                 queue_.Finished();
                         });
    }
    // A running utterance is never cut off: later texts wait for it.
    void Speak(const QString& text) override { queue_.Add(text); }

private:
    std::unique_ptr<QTextToSpeech> engine_;
    SpeechQueue queue_;
};

} // namespace

std::unique_ptr<SpeechEngine> FliteSpeechFactory::Create() {
    const QString flite = QStringLiteral("flite");
    if (!QTextToSpeech::availableEngines().contains(flite))
        return nullptr;
    auto engine = std::make_unique<QTextToSpeech>(flite);
    // An engine without a sound device to speak on starts all the same, with its error set
    // ("No audio device available"): it would read nothing, and the teacher is better told so.
    // The flite engine of Qt 6.4 also reports an initialisation error without any text right
    // after it is made where it speaks fine; only an error it can name means it cannot speak.
    const QTextToSpeech::ErrorReason reason = engine->errorReason();
    const bool unnamedInitialisation =
        reason == QTextToSpeech::ErrorReason::Initialization && engine->errorString().isEmpty();
    if (reason != QTextToSpeech::ErrorReason::NoError && !unnamedInitialisation)
        return nullptr;
    return std::make_unique<QtSpeechEngine>(std::move(engine));
}
