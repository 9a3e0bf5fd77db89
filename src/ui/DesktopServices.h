#pragma once

// The real desktop behind the service interfaces: the desktop's default applications, the flite
// voice, real dialogs, the event loop and the system clock.

#include "widgets/Services.h"

class DesktopShell : public ShellService {
public:
    void OpenWithShell(const QString& target, int showMode) override;
};

// Text to speech through the flite engine.
class FliteSpeechFactory : public SpeechEngineFactory {
public:
    std::unique_ptr<SpeechEngine> Create() override;
};

// The given services, with the real ones for whatever is not set.
Services WithDesktopServices(Services given);
