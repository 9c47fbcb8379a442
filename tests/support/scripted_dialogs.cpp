/*
 * Answers modal dialogs from inside their own event loops, while the code that opened them is
 * still blocked. An application-wide event filter notices each modal dialog as it is shown and
 * posts a call to Answer(), which takes the front of the queue. Expectations therefore have to be
 * queued before the dialog opens, and the destructor reports those left over.
 */
#include "tests/support/scripted_dialogs.h"

#include "tests/support/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <gtest/gtest.h>

namespace zr::test {

namespace {

std::string Describe(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return (box ? box->text() : dialog.windowTitle()).toStdString();
}

} // namespace

TScriptedDialogs::TScriptedDialogs()
{
    qApp->installEventFilter(this);
}

TScriptedDialogs::~TScriptedDialogs()
{
    EXPECT_TRUE(AllAnswered()) << FAnswers.size() << " expected dialogs did not come";
}

void TScriptedDialogs::ExpectDialog(std::function<void(QDialog&)> answer)
{
    // Outside an answer this appends. During one, the first expectation goes to index 0 and the
    // next to 1, ahead of those already waiting.
    FAnswers.insert(FInsertAt < 0 ? FAnswers.end() : FAnswers.begin() + FInsertAt++, std::move(answer));
}

void TScriptedDialogs::ExpectMessage(const QString& text, QMessageBox::StandardButton button)
{
    ExpectDialog([text, button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // A failed assertion only leaves the answer; Answer() then rejects the dialog that is
        // still open.
        ASSERT_TRUE(box && box->button(button)) << "not the expected message box: " << Describe(dialog);
        EXPECT_TRUE(box->text().contains(text)) << '"' << Describe(dialog) << "\" lacks \"" << text << '"';
        box->button(button)->click();
    });
}

void TScriptedDialogs::ExpectFile(const QString& path, int filterIndex)
{
    ExpectDialog([path, filterIndex](QDialog& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_TRUE(chooser) << "not a file dialog: " << Describe(dialog);
        chooser->setOption(QFileDialog::DontConfirmOverwrite);
        chooser->selectNameFilter(chooser->nameFilters().value(filterIndex));
        // This edit belongs to Qt's own file dialog; a native one has no such child.
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
    });
}

void TScriptedDialogs::ExpectInput(const QString& text)
{
    ExpectDialog([text](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_TRUE(input) << "not an input dialog: " << Describe(dialog);
        input->setTextValue(text);
        input->accept();
    });
}

bool TScriptedDialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Show arrives before the dialog's loop runs, so the answer is put off until then. With
        // the dialog as context, the call lapses if it is deleted first.
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    }
    return false;
}

void TScriptedDialogs::Answer(QDialog& dialog)
{
    const QPointer<QDialog> open(&dialog);
    if (FAnswers.empty() && FOtherAnswer) {
        FOtherAnswer(dialog);
    } else if (FAnswers.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << Describe(dialog);
    } else {
        const auto answer = std::move(FAnswers.front());
        FAnswers.pop_front();
        // If an answer expects A and B, the index is 2. Taking A lowers it to 1, A's own
        // expectations start at 0, and afterwards it is 1 again, behind B.
        if (FInsertAt > 0)
            --FInsertAt;
        const QScopedValueRollback nested(FInsertAt, 0);
        answer(dialog);
        EXPECT_FALSE(open && open->isVisible()) << "the dialog was left open: " << Describe(*open);
    }
    // The qualified call goes past an override of done() that might refuse to close.
    if (open && open->isVisible())
        open->QDialog::done(QDialog::Rejected);
}

} // namespace zr::test
