#include "widgets/StatusBar.h"

#include "widgets/WidgetStyles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// A panel as a screen reader sees it: its steady name, and its text as the description, which
// is read when asked for and changes without a word (a label's own interface would take the
// text as its name and announce every change).
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(QLabel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            // The text the panel is about to show, should a reader ask before the next frame.
            const auto* panel = static_cast<const QLabel*>(widget());
            return static_cast<const StatusLine*>(panel->parent())->LatestTextOf(panel);
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* StatusPanelFactory(const QString& className, QObject* object) {
    // Asked about every object that gets an interface, the browser engine's included, some of
    // them half made: the class's name, which Qt has read already, comes first. The panels
    // declare no class of their own to Qt, so they go by QLabel's.
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto* panel = qobject_cast<QLabel*>(object);
    if (!panel || !qobject_cast<StatusLine*>(panel->parent()))
        return nullptr;
    return new StatusPanelAccessible(panel);
}

} // namespace

// A panel of the line: as wide as its usual width where there is room, narrower where there is
// not, its text then cut with an ellipsis. The text it holds stays whole.
class ShrinkingPanel : public QLabel {
public:
    explicit ShrinkingPanel(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }

    int UsualWidth() const { return usual_; }
    void SetUsualWidth(int width) {
        usual_ = width;
        updateGeometry();
    }
    // How wide the panel would need to be for its whole text.
    int TextWidth() const { return QLabel::sizeHint().width(); }
    // The panel may run on beyond its usual width.
    void SetGrows(bool grows) {
        setSizePolicy(grows ? QSizePolicy::Preferred : QSizePolicy::Maximum,
                      QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return {usual_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        // Room for a letter or two and the ellipsis: enough to see that something is there.
        const int least = frameWidth() * 2 + contentsMargins().left() + contentsMargins().right() +
                          fontMetrics().horizontalAdvance(QStringLiteral("Wx\u2026"));
        return {std::min(usual_, least), QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QRect area = contentsRect();
        // The indent a framed label leaves before its text.
        if (indent() < 0 && frameWidth() > 0)
            area.setLeft(area.left() + fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        if (shown == text()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        style()->drawItemText(&painter, area,
                              int(QStyle::visualAlignment(layoutDirection(), alignment())),
                              palette(), isEnabled(), shown, foregroundRole());
    }

private:
    int usual_ = 0;
};

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&StatusPanelFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    setFixedHeight(BarHeight);
    // The panels carry their own sunken frames; the style's item frames would double them.
    ApplyFramelessItemsStyle(this);

    constexpr std::array<int, PanelCount> widths{50, 300, 200, 50};
    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = new ShrinkingPanel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(3, 0, 3, 0);
        panel->setTextFormat(Qt::PlainText);
        panel->setAccessibleName(tr("Status"));
        // The last panel runs on to the window's edge, so longer texts there are not cut.
        const bool last = i == PanelCount - 1;
        panel->SetUsualWidth(widths[static_cast<size_t>(i)]);
        panel->SetGrows(last);
        addWidget(panel, last ? 1 : 0);
        panels_[static_cast<size_t>(i)] = panel;
    }
    texts_[0] = tr("Status:");
    panels_[0]->setText(texts_[0]);
    Fit(0);
}

void StatusLine::Fit(int index) {
    // The empty panel 1 gives way to its neighbours when their text needs more room than the
    // width they start with (a long caption in the teacher's language, a sender's name after
    // "Last msg by:"), so the panel after them keeps its place. A panel never narrows again:
    // a line that jumped with every sender would be hard to read.
    constexpr int Spare = 1;
    constexpr int KeptOfSpare = 20;
    if (index == Spare || index == PanelCount - 1)
        return;
    ShrinkingPanel* panel = panels_[static_cast<size_t>(index)];
    ShrinkingPanel* spare = panels_[Spare];
    const int grow =
        std::min(panel->TextWidth() - panel->UsualWidth(), spare->UsualWidth() - KeptOfSpare);
    if (grow <= 0)
        return;
    panel->SetUsualWidth(panel->UsualWidth() + grow);
    spare->SetUsualWidth(spare->UsualWidth() - grow);
}

QLabel* StatusLine::Panel(int index) const {
    if (index < 0 || index >= PanelCount)
        throw std::out_of_range("status panel " + std::to_string(index) + " out of range");
    return panels_[static_cast<size_t>(index)];
}

void StatusLine::SetPanelText(int index, const QString& text) {
    Panel(index);
    texts_[static_cast<size_t>(index)] = text;
    if (showPending_)
        return;
    showPending_ = true;
    QMetaObject::invokeMethod(this, &StatusLine::ShowTexts, Qt::QueuedConnection);
}

void StatusLine::ShowTexts() {
    showPending_ = false;
    for (int i = 0; i < PanelCount; ++i)
        if (panels_[static_cast<size_t>(i)]->text() != texts_[static_cast<size_t>(i)]) {
            panels_[static_cast<size_t>(i)]->setText(texts_[static_cast<size_t>(i)]);
            Fit(i);
        }
}

void StatusLine::SetPanelName(int index, const QString& name) {
    Panel(index)->setAccessibleName(name);
}

QString StatusLine::PanelText(int index) const {
    Panel(index);
    return texts_[static_cast<size_t>(index)];
}

QString StatusLine::LatestTextOf(const QLabel* panel) const {
    const auto at = std::find(panels_.begin(), panels_.end(), panel);
    return at == panels_.end() ? QString() : texts_[static_cast<size_t>(at - panels_.begin())];
}
