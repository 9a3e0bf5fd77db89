#pragma once

// Scripted stand-ins for the boxes, dialogs, the speech engine and the end of the program,
// recording every call.

#include "widgets/Services.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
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
    std::deque<BoxAnswer> yesNoCancelAnswers; // Cancel when empty
    std::vector<QString> questions;           // caption|text of every Yes/No/Cancel box
    std::deque<QString> saveFileNames;        // what the save dialog returns; cancelled when empty
    std::vector<QString> saveDialogs;         // filter|default extension of every save dialog
    std::vector<QString> saveSuggestions;     // the name each save dialog suggested
    // Called for every ExecDialog; fills the dialog's widgets and returns its result.
    std::function<int(QDialog&)> onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    // Called after a box is recorded: a test can run a nested poll from inside a box.
    std::function<void(const ShownBox&)> onBox;
    // Called while a confirmation is open, before it is answered.
    std::function<void()> onConfirm;
    // Called while any box or dialog is open, before it is answered: a teacher who takes a
    // while, with the event loop running as under a real modal box.
    std::function<void()> whileOpen;
    int dialogsShown = 0;
    // Answers of the input boxes in order (nullopt: cancelled); cancelled once none is left.
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<QStringList> inputBoxes; // caption, prompt and default of every input box

    // The next scripted answer, or `whenNone` once the script has run out.
    template <typename T> static T Next(std::deque<T>& answers, T whenNone) {
        if (answers.empty())
            return whenNone;
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    void MessageBox(const QString& caption, const QString& text, BoxIcon icon) override {
        boxes.push_back({caption, text, icon});
        if (onBox)
            onBox(boxes.back());
        Linger();
    }
    bool Confirm(const QString& caption, const QString& text) override {
        confirmations.push_back(caption + QLatin1Char('|') + text);
        if (onConfirm)
            onConfirm();
        Linger();
        return Next(confirmAnswers, true);
    }
    BoxAnswer YesNoCancel(const QString& caption, const QString& text) override {
        questions.push_back(caption + QLatin1Char('|') + text);
        return Next(yesNoCancelAnswers, BoxAnswer::Cancel);
    }
    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override {
        inputBoxes.push_back({caption, prompt, defaultText});
        Linger();
        // Not through Next: GCC takes a moved optional<QString> for uninitialised.
        if (inputAnswers.empty() || !inputAnswers.front().has_value()) {
            if (!inputAnswers.empty())
                inputAnswers.pop_front();
            return std::nullopt;
        }
        const QString text = *inputAnswers.front();
        inputAnswers.pop_front();
        return text;
    }
    QString OpenFileName(const QString& filter, const QString& defaultExt) override {
        openRequests.push_back(filter + QLatin1Char('|') + defaultExt);
        return Next(openAnswers, QString());
    }
    QString SaveFileName(const QString& filter, const QString& defaultExt,
                         const QString& suggestedName = {}) override {
        saveDialogs.push_back(filter + QLatin1Char('|') + defaultExt);
        saveSuggestions.push_back(suggestedName);
        Linger();
        return Next(saveFileNames, QString());
    }
    int ExecDialog(QDialog& dialog) override {
        ++dialogsShown;
        return onDialog(dialog);
    }
    // Answers of the colour dialogs in order (nullopt: cancelled); cancelled once none is left.
    std::deque<std::optional<QColor>> colorAnswers;
    std::vector<QColor> colorDialogs; // the colour each colour dialog started at
    std::optional<QColor> ChooseColor(const QString&, const QColor& initial) override {
        colorDialogs.push_back(initial);
        Linger();
        return Next(colorAnswers, std::optional<QColor>());
    }
    void Linger() {
        if (whileOpen)
            whileOpen();
    }
    QStringList Texts() const {
        QStringList texts;
        for (const ShownBox& box : boxes)
            texts << box.text;
        return texts;
    }
};

// A speech engine that records what it is given instead of speaking.
class ScriptedSpeech : public SpeechEngineFactory {
public:
    bool available = true; // false: no engine can be created
    int created = 0;       // creation attempts
    std::shared_ptr<std::vector<QString>> spoken = std::make_shared<std::vector<QString>>();

    std::unique_ptr<SpeechEngine> Create() override {
        ++created;
        if (!available)
            return nullptr;
        return std::make_unique<Engine>(spoken);
    }

private:
    class Engine : public SpeechEngine {
    public:
        explicit Engine(std::shared_ptr<std::vector<QString>> log) : log_(std::move(log)) {}
        void Speak(const QString& text) override { log_->push_back(text); }

    private:
        std::shared_ptr<std::vector<QString>> log_;
    };
};

class RecordingEnder : public ProgramEnder {
public:
    int calls = 0;
    void EndProgram() override { ++calls; }
};
