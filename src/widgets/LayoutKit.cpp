/*
 * Builds the named actions and widgets the page builders assemble: each button gets its object
 * name through Named and, where it has a glyph, an icon from ArtworkIcon. BindToAction and
 * BindPreviewButton tie a button to an action both ways: a press runs the action, and the action's
 * enabled state is copied back to the button. Tags set by SetTag are read back by
 * BindPreviewButton at each press.
 */
#include "widgets/LayoutKit.h"

#include "common/HtmlText.h"
#include "widgets/ImageList.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace LayoutKit {

void SetTag(QObject* object, int tag) {
    // Stored as a dynamic property named "tag", which BindPreviewButton reads by the same name, so
    // the two must agree.
    object->setProperty("tag", tag);
}

QImage WhitePicture(int width, int height) {
    // RGB32 has no alpha channel, so the fill gives an opaque white picture.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QAction* NamedAction(QObject* owner, const char* name, const QString& caption) {
    return Named(new QAction(caption, owner), name);
}

void BindToAction(QAbstractButton* button, QAction* action, const QString& ownCaption) {
    button->setText(ownCaption.isEmpty() ? action->text() : ownCaption);
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    // The caption is copied once here; only the enabled state follows later changes of the action.
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
}

void BindPreviewButton(QPushButton* button, QAction* action) {
    button->setText(action->text());
    // The tag is read at each press, not at binding, so a tag set later still counts; setData
    // comes before trigger so the handler sees this button's tag.
    QObject::connect(button, &QPushButton::clicked, action, [button, action] {
        action->setData(button->property("tag"));
        action->trigger();
    });
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
}

QPushButton* GlyphButton(const char* name, const char* glyph, QWidget* parent) {
    auto* button = Named(new QPushButton(parent), name);
    // ArtworkIcon raises AppError for a missing glyph, so building the button fails here rather
    // than later when it is painted.
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    return button;
}

QToolButton* FlatButton(const char* name, const char* glyph, QWidget* parent) {
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QToolButton* ToggleButton(const char* name, const char* glyph, const QString& hint,
                          QButtonGroup* group, int id) {
    // Made without a parent; adding it to the group does not reparent it, so it gets one only when
    // a layout or widget takes it.
    auto* button = Named(new QToolButton, name);
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(ToolSize, ToolSize);
    group->addButton(button, id);
    return button;
}

QFrame* ColourSwatch(const char* name, const QColor& colour) {
    auto* swatch = Named(new QFrame, name);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
    // Four pixels lower than the tool buttons: 20 for a ToolSize of 24.
    swatch->setFixedHeight(ToolSize - 4);
    return swatch;
}

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QToolButton* ColourButton(const char* name, const char* glyph, const QString& hint) {
    auto* button = Named(new QToolButton, name);
    button->setIcon(ArtworkIcon(QLatin1String(glyph)));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFixedSize(ToolSize, ToolSize);
    return button;
}

QString PlainToolTip(const QString& text) {
    // An empty text stays empty, so no tool tip shows; the wrapped form would not be empty.
    if (text.isEmpty())
        return text;
    // white-space:pre keeps the text's spaces and stops wrapping, and the escaping shows any "<"
    // as text.
    return QStringLiteral("<p style='white-space:pre'>%1</p>")
        .arg(HtmlEscaped(text, HtmlLineBreaks::Keep));
}

} // namespace LayoutKit
