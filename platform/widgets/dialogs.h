#pragma once

#include "api/status.h"

#include <QMessageBox>

#include <optional>

namespace zr {

/// While the program runs unattended nothing here waits for a click: messages go to standard error,
/// a question counts as No and a dialog as cancelled.
void SetUnattended(bool unattended);
bool IsUnattended();
/// How many warnings and errors were shown so far.
int ShownFailureCount();

/// Modal message boxes over the active window. The text is plain; an empty title is the program's name.
void ShowInformation(const QString& text, const QString& title = {});
void ShowWarning(const QString& text, const QString& title = {});
void ShowError(const QString& text, const QString& title = {});
/// Answers the button pressed; `dismissed` when the box is closed without one, or unattended.
QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton dismissed, const QString& title = {});
/// Yes or No.
bool Confirm(const QString& text, const QString& title = {});

/// Shows the error of a failed `status`. Answers whether it succeeded.
bool ReportFailure(const TStatus& status);

/// Runs a dialog modally. Answers whether it was accepted.
bool ShowModal(QDialog& dialog);

/// Asks for one line of text; nothing when the user cancels.
std::optional<QString> InputQuery(const QString& title, const QString& prompt, const QString& text);

struct TFileDialog {
    QString Title;
    /// "description|mask|description|mask...", with masks separated by ";". A leading "|" is ignored.
    QString Filter;
    /// The proposed file. Without a folder the dialog opens where the last file was chosen.
    QString FileName;
    /// The caption of the button that takes the file, where "Open" or "Save" would mislead.
    QString AcceptLabel;
};

struct TFileChoice {
    QString Path;
    /// Counted from 0.
    int FilterIndex = 0;
};

/// A name without an extension gets that of the chosen filter, and a name with the extension of
/// another filter chooses that one. Asks before an existing file is replaced.
std::optional<TFileChoice> AskSaveFile(const TFileDialog& options);
std::optional<QString> AskOpenFile(const TFileDialog& options);
QStringList AskOpenFiles(const TFileDialog& options);

/// Shows the wait cursor for as long as it lives.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    Q_DISABLE_COPY_MOVE(TWaitCursor)
};

} // namespace zr
