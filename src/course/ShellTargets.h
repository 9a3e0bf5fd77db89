#pragma once

#include <QString>

// Whether a target that another participant pushed may be handed to the desktop shell: network
// addresses of the kinds course material uses, or existing local files that cannot run as a
// program. Anything else could start programs on the teacher's machine.
bool IsSafePushedTarget(const QString& target);
