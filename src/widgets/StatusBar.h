#pragma once

#include <QStatusBar>
#include <QString>

#include <array>

class QLabel;
class ShrinkingPanel;

// The main window's status line: four panels side by side, addressed by index 0..3, each at its
// usual width while the window has room for it. In a narrower window they give way together
// and cut their texts with an ellipsis, so the line never keeps the window from fitting a small
// screen. Panel 0 carries the caption "Status:"; the others are written by the features. A panel
// shows its latest text once the event loop next turns: a busy class names a new sender many
// times between two frames, and only the last of them could be seen.
class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int PanelCount = 4;
    static constexpr int BarHeight = 26;

    explicit StatusLine(QWidget* parent = nullptr);

    // All three raise std::out_of_range for an index outside 0..3.
    void SetPanelText(int index, const QString& text);
    // The latest text, shown or about to be.
    QString PanelText(int index) const;
    // The latest text of one of the panels; empty for another label.
    QString LatestTextOf(const QLabel* panel) const;
    // What a screen reader calls the panel. The name stays while the text changes (the latest
    // sender, many times a second in a busy class), so a reader is not told of every change;
    // the text is the panel's description, read when the reader asks.
    void SetPanelName(int index, const QString& name);

private:
    QLabel* Panel(int index) const;
    void Fit(int index);
    void ShowTexts();

    std::array<ShrinkingPanel*, PanelCount> panels_{};
    std::array<QString, PanelCount> texts_{};
    bool showPending_ = false;
};
