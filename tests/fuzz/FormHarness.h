#pragma once

// One main window with scripted services for the targets that feed the window's links.

#include "FuzzSupport.h"
#include "ScriptedServices.h"
#include "common/LinkReader.h"
#include "session/ClassSession.h"
#include "ui/Application.h"
#include "ui/TForm_Main.h"

#include <QTemporaryDir>

#include <memory>

// A shell that only records what it was asked to open.
class RecordingShell : public ShellService {
public:
    QStringList opened;
    void OpenWithShell(const QString& target, int) override { opened << target; }
};

// The application and one main window with scripted boxes, shell, speech and end, in a
// temporary program folder. Its clock jumps a second per reading, so a slice of lines is over
// after one line; the readers are stopped, the target calls their handlers itself.
struct FormHarness {
    FormHarness() {
        PrepareBrowserEnvironment();
        app.reset(StartApplication<TApplication>());
        services.dialogs = dialogs;
        services.ender = ender;
        services.shell = shell;
        services.speech = speech;
        services.appPath = folder.path();
        services.ticks = [clock = std::uint32_t{0}]() mutable { return clock += 1000; };
        NewForm();
    }

    // A window whose program has ended handles nothing more: the next input gets a new one.
    bool RenewIfEnded() {
        if (ender->calls == 0)
            return false;
        ender->calls = 0;
        NewForm();
        return true;
    }

    void NewForm() {
        form.reset();
        form = std::make_unique<TForm_Main>(services);
        form->Session->Timer1->stop();
        form->Session->Timer2->stop();
    }

    std::unique_ptr<TApplication> app;
    QTemporaryDir folder;
    Services services;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingEnder> ender = std::make_shared<RecordingEnder>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<ScriptedSpeech> speech = std::make_shared<ScriptedSpeech>();
    std::unique_ptr<TForm_Main> form;
    LoopbackPeer peer; // the server end of the link under test
};
