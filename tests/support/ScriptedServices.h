#pragma once

// Scripted stand-ins for the boxes, dialogs and the end of the program, recording every call.

#include "ui/Services.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct ShownBox {
    QString caption;
    QString text;
    BoxIcon icon;
};

class ScriptedDialogs : public DialogService {
public:
    std::vector<ShownBox> boxes;
    std::deque<bool> confirmAnswers; // Yes when empty
    std::vector<QString> confirmations;
    std::deque<QString> openAnswers;   // the files chosen in open dialogs; cancelled when empty
    std::vector<QString> openRequests; // filter + '|' + default extension of each open dialog
    // Called for every ExecDialog; fills the dialog's widgets and returns its result.
    std::function<int(QDialog&)> onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    // Called after a box is recorded: a test can run a nested poll from inside a box.
    std::function<void(const ShownBox&)> onBox;
    // Called while a confirmation is open, before it is answered.
    std::function<void()> onConfirm;
    int dialogsShown = 0;

    void MessageBox(const QString& caption, const QString& text, BoxIcon icon) override {
        boxes.push_back({caption, text, icon});
        if (onBox)
            onBox(boxes.back());
    }
    bool Confirm(const QString& caption, const QString& text) override {
        confirmations.push_back(caption + QLatin1Char('|') + text);
        if (onConfirm)
            onConfirm();
        if (confirmAnswers.empty())
            return true;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const QString& filter, const QString& defaultExt) override {
        openRequests.push_back(filter + QLatin1Char('|') + defaultExt);
        if (openAnswers.empty())
            return {};
        const QString answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    int ExecDialog(QDialog& dialog) override {
        ++dialogsShown;
        return onDialog(dialog);
    }
    QStringList Texts() const {
        QStringList texts;
        for (const ShownBox& box : boxes)
            texts << box.text;
        return texts;
    }
};

class RecordingEnder : public ProgramEnder {
public:
    int calls = 0;
    void EndProgram() override { ++calls; }
};
