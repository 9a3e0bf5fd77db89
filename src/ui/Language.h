#pragma once

// The language the program shows itself in. The teacher's desktop says which it prefers (LANGUAGE,
// a list with the most wanted first; then the locale of LC_ALL, LC_MESSAGES or LANG), --lang CODE
// overrides the desktop, and the program's own English texts show wherever no translation fits.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The codes of the program's translations in its resources, as their files spell them ("de",
// "zh_CN"), sorted.
QStringList AvailableTranslations();

// The translation to show the program in, one of `available`, or empty for English. The wishes in
// turn: the --lang value alone when it is given, else each entry of the LANGUAGE list, then the
// locale's name. The first wish that names English ("en", "C", "POSIX") or has a translation
// decides. A wish for another territory ("de_AT") takes its language's translation ("de"); a bare
// language ("zh") takes a translation of it for some territory ("zh_CN").
QString ChooseLanguage(const QString& option, const QString& languageList,
                       const QString& localeName, const QStringList& available);

// The locale's name as the C library reads it for messages: LC_ALL, then LC_MESSAGES, then LANG.
QString DesktopLocaleName();

// The translators for a language ChooseLanguage chose: the program's own from the resources, then
// Qt's (the standard buttons, the file dialog, the command line's complaints) where the system has
// it. None for English.
std::vector<std::unique_ptr<QTranslator>> LoadTranslations(const QString& language);

// Chooses from the --lang value (empty: not given) and the environment, and installs the
// translators on the application object, which keeps them. Only the program itself calls this:
// the tests compare the English texts whatever the machine's locale.
void UseLanguage(const QString& option);
