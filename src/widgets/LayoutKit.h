#pragma once

// The small pieces every page builder uses: naming, tags, buttons bound to actions, glyph and
// toggle buttons, colour swatches and captions.

#include <QImage>
#include <QString>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QColor;
class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;

namespace LayoutKit {

// The side of the whiteboard's tool buttons.
inline constexpr int ToolSize = 24;

template <class T> T* Named(T* object, const char* name) {
    object->setObjectName(QLatin1String(name));
    return object;
}

// The tag a handler reads to tell its buttons apart.
void SetTag(QObject* object, int tag);
QImage WhitePicture(int width, int height);

// A named action owned by `owner`, with the caption given in the teacher's language.
QAction* NamedAction(QObject* owner, const char* name, const QString& caption);
// Runs the action on a press and follows the action's enabled state, as a control bound to an
// action does. A button with a caption of its own keeps it; otherwise it shows the action's.
void BindToAction(QAbstractButton* button, QAction* action, const QString& ownCaption = {});
// The three Preview buttons share one action; the action's data tells its handler which box
// the pressed button belongs to.
void BindPreviewButton(QPushButton* button, QAction* action);
QPushButton* GlyphButton(const char* name, const char* glyph, QWidget* parent = nullptr);
// A flat button with its glyph beside the caption.
QToolButton* FlatButton(const char* name, const char* glyph, QWidget* parent = nullptr);
// A glyph-only button that stays down, one of an exclusive group.
QToolButton* ToggleButton(const char* name, const char* glyph, const QString& hint,
                          QButtonGroup* group, int id);
// The pen or brush colour button: a glyph-only button of tool size.
QToolButton* ColourButton(const char* name, const char* glyph, const QString& hint);
QFrame* ColourSwatch(const char* name, const QColor& colour);
QLabel* Caption(const QString& text, QWidget* buddy = nullptr);
// A tool tip that shows `text` as it stands: tool tips take anything that looks like markup
// for markup, and names from the servers may hold "<b>" as well as anyone else's text.
QString PlainToolTip(const QString& text);

} // namespace LayoutKit
