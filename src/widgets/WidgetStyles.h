#pragma once

// The window's few touches of colour, each as a style on the one widget it concerns. A style
// sheet would do the same, but on a container it sends every widget below through rule matching
// and the style-sheet painter: with them, the program took about a fifth longer to show its
// login dialog. QWidget::setStyle does not pass a style on to children, so the controls on a page
// keep the application's style. Each style here lives as long as the widget it is set on.

#include <QColor>
#include <QProxyStyle>
#include <QSplitter>

class QGroupBox;
class QLineEdit;
class QStatusBar;
class QTabWidget;

// The page tabs as flat rounded buttons (light blue when chosen, lighter under the mouse) above
// a pane that has only a line along its top.
void ApplyPageTabStyle(QTabWidget* pages);

// A group box without a title drawn as a softly rounded, lightly filled panel.
void ApplyRoundedPanelStyle(QGroupBox* box, const QColor& fill, const QColor& border);

// Status panels that carry their own frames: the bar draws none around them.
void ApplyFramelessItemsStyle(QStatusBar* bar);

// A password field that shows an asterisk for each character typed.
void ApplyAsteriskPasswordStyle(QLineEdit* edit);

// A splitter whose handles are a plain band of one colour.
class FlatSplitter : public QSplitter {
public:
    FlatSplitter(Qt::Orientation orientation, const QColor& handleColor);

protected:
    QSplitterHandle* createHandle() override;

private:
    QColor handleColor_;
};
