/*
 * Proxy styles that restyle single widgets: page tabs drawn as rounded boxes, group boxes drawn as
 * plain rounded panels, status-bar items without frames, and line edits that mask passwords with
 * asterisks. A splitter whose handles are one flat colour sits beside them. Each Apply function
 * makes a new proxy and attaches it through SetOwnStyle, which deletes it once its widget is
 * destroyed. Every proxy overrides only its own elements and passes everything else to
 * QProxyStyle, which by default wraps the application's style.
 */
#include "widgets/WidgetStyles.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Gives a widget a proxy of the application's style that lives as long as the widget. It is not
// the widget's child: the proxy holds a base style of its own, whose name would then appear among
// the window's control names.
void SetOwnStyle(QWidget* widget, QProxyStyle* style) {
    // QWidget::setStyle does not take ownership of the style, so the lambda below is the only
    // thing that deletes it.
    widget->setStyle(style);
    // Emitted after the widget and its children are gone, so nothing paints with it any more.
    QObject::connect(widget, &QObject::destroyed, [style] { delete style; });
}

// Draws a filled box with 4-pixel corners, saving and restoring the painter so the caller's pen,
// brush and antialiasing stay as they were. Example: a QRect of 0,0 100x20 becomes 0.5,0.5 99x19,
// so the centred one-pixel pen covers pixel columns 0 and 99 exactly.
void DrawRoundedBox(QPainter* painter, const QRectF& rect, const QColor& fill,
                    const QColor& border) {
    constexpr qreal Radius = 4;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(border, 1));
    painter->setBrush(fill);
    // Half a pixel in, so the one-pixel border falls on whole pixels.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
    painter->restore();
}

// Tabs get a shape only when selected or under the mouse. The tab widget's frame shrinks to a
// single top line. Tab sizes come from the fixed margins below rather than from the base style's
// spacing.
class PageTabStyle : public QProxyStyle {
public:
    // Around each tab's text: padding, a one-pixel border, then a margin that keeps tabs apart.
    static constexpr QMargins Padding{8, 3, 8, 3};
    static constexpr QMargins Margin{1, 2, 1, 3};
    static constexpr int Border = 1;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_TabBarTabHSpace:
        case PM_TabBarTabVSpace:
        case PM_TabBarTabShiftHorizontal:
        case PM_TabBarTabShiftVertical:
        case PM_TabBarBaseOverlap:
            return 0; // the padding and margins below take their place
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type != CT_TabBarTab)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // Example: left and right are 8+1+1 = 10, top is 3+2+1 = 6 and bottom is 3+3+1 = 7, so a
        // 40x14 text becomes a 60x27 tab.
        const QMargins around = Padding + Margin + QMargins(Border, Border, Border, Border);
        return size.grownBy(around);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        switch (element) {
        case SE_TabBarTabText:
            // Removes the same sum that sizeFromContents added, so the text lands back inside the
            // padding of the box.
            return option->rect.marginsRemoved(Padding + Margin +
                                               QMargins(Border, Border, Border, Border));
        case SE_TabWidgetTabContents:
            // Only the top line is drawn, so only it takes room from the page.
            return subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(0, 1, 0, 0);
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_TabBarTabShape) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Only the margin comes off here; the border and padding of this box then surround the
        // text rectangle.
        const QRect box = option->rect.marginsRemoved(Margin);
        // A tab that is neither selected nor hovered gets no shape, and only its text is drawn.
        if (option->state & State_Selected)
            DrawRoundedBox(painter, box, QColor(0xD2, 0xE0, 0xF3), QColor(0x7F, 0x9C, 0xC6));
        else if (option->state & State_MouseOver)
            DrawRoundedBox(painter, box, QColor(0xE7, 0xEE, 0xF8), QColor(0xB8, 0xC7, 0xDD));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameTabWidget) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A single line in the palette's Mid colour along the top, under the tabs, stands in for
        // the whole frame around the page.
        painter->save();
        painter->setPen(option->palette.color(QPalette::Mid));
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
        painter->restore();
    }
};

// Draws a group box as one rounded box in the given fill and border colours, with no title or
// check box.
class RoundedPanelStyle : public QProxyStyle {
public:
    RoundedPanelStyle(const QColor& fill, const QColor& border) : fill_(fill), border_(border) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        if (control != CC_GroupBox)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        switch (sub) {
        case SC_GroupBoxFrame:
            return option->rect;
        // Starts one pixel in, clear of the one-pixel border that DrawRoundedBox draws.
        case SC_GroupBoxContents:
            return option->rect.adjusted(1, 1, -1, -1);
        default:
            return {}; // no title, no check box
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        // The base style is not called for group boxes, so no title, check box or frame of its own
        // is ever painted.
        if (control == CC_GroupBox)
            DrawRoundedBox(painter, option->rect, fill_, border_);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    QColor fill_;
    QColor border_;
};

// Leaves out the frame the base style draws around each status-bar item; every other primitive
// still passes through.
class FramelessItemsStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameStatusBarItem)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Line edits in password mode echo '*' instead of the base style's mask character.
class AsteriskPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Fills whatever area needs repainting with one colour, so the base style's grip and bevel never
// appear.
class FlatSplitterHandle : public QSplitterHandle {
public:
    FlatSplitterHandle(Qt::Orientation orientation, QSplitter* parent, const QColor& color)
        : QSplitterHandle(orientation, parent), color_(color) {}

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), color_); }

private:
    QColor color_;
};

} // namespace

// One proxy serves both widgets: the tab widget draws the frame and places the page, and the tab
// bar draws the tabs. The tab widget owns the proxy; the tab bar, as its child, is gone before the
// proxy is deleted.
void ApplyPageTabStyle(QTabWidget* pages) {
    auto* style = new PageTabStyle;
    SetOwnStyle(pages, style);
    pages->tabBar()->setStyle(style);
    // Without WA_Hover the tab bar sets no State_MouseOver, and drawControl would never draw the
    // lighter hovered box.
    pages->tabBar()->setAttribute(Qt::WA_Hover); // tabs light up under the mouse
}

// Each box gets its own proxy, holding its own two colours.
void ApplyRoundedPanelStyle(QGroupBox* box, const QColor& fill, const QColor& border) {
    SetOwnStyle(box, new RoundedPanelStyle(fill, border));
}

void ApplyFramelessItemsStyle(QStatusBar* bar) {
    SetOwnStyle(bar, new FramelessItemsStyle);
}

void ApplyAsteriskPasswordStyle(QLineEdit* edit) {
    SetOwnStyle(edit, new AsteriskPasswordStyle);
}

// The colour is stored here because QSplitter calls createHandle for each widget added, and it
// needs the colour then.
FlatSplitter::FlatSplitter(Qt::Orientation orientation, const QColor& handleColor)
    : QSplitter(orientation), handleColor_(handleColor) {}

// Each handle takes the splitter's orientation and colour at the moment it is made.
QSplitterHandle* FlatSplitter::createHandle() {
    return new FlatSplitterHandle(orientation(), this, handleColor_);
}
