#pragma once

// Text as HTML: the one escape for everything the program writes as markup (the lesson report,
// the saved transcript, desktop notices, tooltips). Whatever a server or a student sent is text,
// never markup.

#include <QString>
#include <QStringView>

// Whether line feeds and carriage returns in the text stay as they are (for markup that shows
// them, a tooltip with white-space:pre or a notice body) or are replaced like any other control
// character.
enum class HtmlLineBreaks { Replace, Keep };

// `text` as HTML text or attribute value in either kind of quotes: & < > " ' become entities.
// Control characters (C0 but tab, DEL, C1), half a surrogate pair and the non-characters U+FFFE
// and U+FFFF become U+FFFD: they have no place in a page, readers of XML-based markup reject
// the whole document for one of them, and half a pair cannot even be written as UTF-8.
QString HtmlEscaped(QStringView text, HtmlLineBreaks lineBreaks = HtmlLineBreaks::Replace);
