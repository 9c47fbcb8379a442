#pragma once

#include <QMessageBox>

#include <deque>
#include <functional>

namespace zr::test {

/// Answers modal dialogs, in the order in which they are expected. A dialog that nobody expects is
/// dismissed and fails the test, as does an expected one that never comes.
class TScriptedDialogs : private QObject {
public:
    TScriptedDialogs();
    ~TScriptedDialogs() override;

    /// `answer` works the dialog's controls and must close it. It may expect further dialogs that
    /// its clicks bring up; those come first.
    void ExpectDialog(std::function<void(QDialog&)> answer);
    /// A message box whose text contains `text`.
    void ExpectMessage(const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok);
    /// An open or save dialog, in which `path` is chosen under the filter at `filterIndex`.
    void ExpectFile(const QString& path, int filterIndex = 0);
    /// A question for one line of text.
    void ExpectInput(const QString& text);

    /// From now on `answer` takes the dialogs that nobody expects. Those that it leaves open are cancelled.
    void AnswerOthers(std::function<void(QDialog&)> answer) { FOtherAnswer = std::move(answer); }

    bool AllAnswered() const { return FAnswers.empty(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> FAnswers;
    std::function<void(QDialog&)> FOtherAnswer;
    /// Where the next expectation goes while an answer runs; otherwise -1, for the end.
    int FInsertAt = -1;
};

} // namespace zr::test
