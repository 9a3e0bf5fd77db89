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
    // Called for every ExecDialog; fills the dialog's widgets and returns its result.
    std::function<int(QDialog&)> onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    // Called after a box is recorded: a test can run a nested poll from inside a box.
    std::function<void(const ShownBox&)> onBox;
    // Called while a confirmation is open, before it is answered.
    std::function<void()> onConfirm;
    int dialogsShown = 0;
    // Answers of the input boxes in order (nullopt: cancelled); cancelled once none is left.
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<QStringList> inputBoxes; // caption, prompt and default of every input box
    // File names the save dialogs return in order; cancelled (empty) once none is left.
    std::deque<QString> saveAnswers;
    std::vector<QStringList> saveDialogs; // filter and default extension of every save dialog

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
    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override {
        inputBoxes.push_back({caption, prompt, defaultText});
        if (inputAnswers.empty())
            return std::nullopt;
        const bool answered = inputAnswers.front().has_value();
        const QString text = answered ? *inputAnswers.front() : QString();
        inputAnswers.pop_front();
        if (!answered)
            return std::nullopt;
        return text;
    }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString& filter, const QString& defaultExt) override {
        saveDialogs.push_back({filter, defaultExt});
        if (saveAnswers.empty())
            return {};
        const QString name = saveAnswers.front();
        saveAnswers.pop_front();
        return name;
    }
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
