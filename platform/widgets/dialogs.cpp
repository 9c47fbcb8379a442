/*
 * Runs the program's modal dialogs: message boxes, questions, text input and file choosers. They
 * go through ShowModal, which ties a dialog to the active window, keeps it on the screen and
 * suspends a wait cursor. The unattended flag is checked there and again before boxes and file
 * choosers are built, so that nothing waits for a click. The flag, the failure count and the last
 * folder are plain variables shared by the whole program, without a lock.
 */
#include "platform/widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QScreen>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace zr {

namespace {

bool unattended = false;
int failureCount = 0;
// Set when a file dialog is accepted, and the starting folder of the next one, whatever kind of
// file that asks for.
QString lastFolder;

/// Ties a dialog to the active window without making that its parent, which could close under it.
void CenterOnActiveWindow(QDialog& dialog)
{
    // A modal dialog that is already open comes first, so that a nested one is tied to it.
    QWidget* active = QApplication::activeModalWidget();
    if (!active)
        active = QApplication::activeWindow();
    if (!active || dialog.parentWidget())
        return;
    dialog.setWindowIcon(active->windowIcon());
    // Called for its effect: it creates the native window, without which windowHandle() is null.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(active->window()->windowHandle());
}

/// Moves a window, with its frame, as little as it must to lie wholly on its screen, as far as it fits there.
void MoveOntoScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // On a screen 1920 wide from 0, a frame 600 wide at 1500 moves to 1320. The outer maximum is
    // applied last, so a frame wider than the screen keeps its left edge visible; the same holds
    // for the top. The 1 is added because QRect::right() is the last pixel inside.
    const int left = std::max(std::min(frame.left(), room.right() + 1 - frame.width()), room.left());
    const int top = std::max(std::min(frame.top(), room.bottom() + 1 - frame.height()), room.top());
    if (QPoint(left, top) != frame.topLeft())
        window.move(left, top);
}

/// A dialog is placed by the size that it has before it is shown, and may grow once its contents are laid out,
/// as a table that fits its cells does: it then moves back onto the screen.
class TOnScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->isWidgetType())
            MoveOntoScreen(*static_cast<QWidget*>(watched));
        // The event still has to reach the dialog.
        return false;
    }
};

/// A box is as wide as its text, and the window manager cuts a longer title: this widens the box to
/// the title and the title bar's buttons.
void FitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(box.font());
    // A title 200 pixels wide in a font 16 high asks for 250 + 128 = 378 pixels.
    const int width = metrics.horizontalAdvance(box.windowTitle()) * 5 / 4 + 8 * metrics.height();
    // An empty item in a row of its own, across all columns, forces the width without disturbing
    // the text or the buttons.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& text, const QString& title,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton dismissed)
{
    // Counted before the unattended check, so failures that were merely printed count too.
    if (icon == QMessageBox::Warning || icon == QMessageBox::Critical)
        ++failureCount;
    if (unattended) {
        std::fprintf(stderr, "zr: %s%s\n", qUtf8Printable(text), icon == QMessageBox::Question ? " No." : "");
        return dismissed;
    }

    QMessageBox box(icon, title.isEmpty() ? QApplication::applicationDisplayName() : title, text, buttons);
    // Otherwise Qt might take a message containing angle brackets for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(dismissed);
    FitTitle(box);
    // The result is of no use here, since the answer is read from the button that was clicked.
    ShowModal(box);
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    return pressed == QMessageBox::NoButton ? dismissed : pressed;
}

struct TFileType {
    QString NameFilter;
    /// Of the first mask; empty for "*" and "*.*".
    QString Extension;
};

// Turns "Text (*.txt)|*.txt;*.csv" into the Qt filter "Text (*.txt *.csv)" with the extension
// "txt". A description without a mask after it is dropped.
std::vector<TFileType> ParseFilter(const QString& filter)
{
    const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
    std::vector<TFileType> types;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // In Qt "*.*" would miss names without a dot. As "*" it also has nothing after a dot,
        // which gives the empty extension.
        const QStringList masks = parts[i + 1].split(';').replaceInStrings("*.*", "*");
        // Masks already written in the description are cut off, because the next line adds them
        // again.
        const QString description = parts[i].section(" (*", 0, 0);
        types.push_back({QString("%1 (%2)").arg(description, masks.join(' ')), masks.first().section('.', 1)});
    }
    return types;
}

class TFileChooser : public QFileDialog {
public:
    explicit TFileChooser(const TFileDialog& options) : FTypes(ParseFilter(options.Filter))
    {
        if (!options.Title.isEmpty())
            setWindowTitle(options.Title);
        QStringList filters;
        for (const TFileType& type : FTypes)
            filters.append(type.NameFilter);
        // The filters keep the order of FTypes, which lets SelectedIndex serve as an index into
        // both.
        setNameFilters(filters);
        // The folder is set before the file, so that a proposed name with its own folder overrides
        // it.
        if (!lastFolder.isEmpty())
            setDirectory(lastFolder);
        if (!options.FileName.isEmpty())
            selectFile(options.FileName);
        if (!options.AcceptLabel.isEmpty())
            setLabelText(QFileDialog::Accept, options.AcceptLabel);
        // The detail view's fixed widths cut sizes and dates ("128...MiB"): they take what their
        // texts need, and the name the rest.
        if (auto* files = findChild<QTreeView*>("treeView")) {
            // A native file dialog has no such child, and this part is then skipped.
            QHeaderView* header = files->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(QHeaderView::ResizeToContents);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
        }
    }

    QStringList Choose()
    {
        if (!ShowModal(*this) || selectedFiles().isEmpty())
            return {};
        // A cancelled dialog returns earlier and leaves the remembered folder as it was.
        lastFolder = QFileInfo(selectedFiles().first()).absolutePath();
        return selectedFiles();
    }

    // indexOf gives -1 when the filter is not found, which becomes the first index.
    int SelectedIndex() const { return std::max(0, static_cast<int>(nameFilters().indexOf(selectedNameFilter()))); }
    QString SelectedExtension() const { return FTypes.empty() ? QString() : FTypes[SelectedIndex()].Extension; }

    /// The selected filter, unless only another one has the file's extension.
    int IndexFor(const QString& path) const
    {
        // Lower case lets "DATA.CSV" match "csv". If the "txt" filter is selected and "csv" is
        // another, that name yields the index of "csv".
        const QString extension = QFileInfo(path).suffix().toLower();
        const auto other = std::ranges::find(FTypes, extension, &TFileType::Extension);
        if (extension == SelectedExtension() || other == FTypes.end())
            return SelectedIndex();
        return static_cast<int>(other - FTypes.begin());
    }

private:
    std::vector<TFileType> FTypes;
};

QStringList AskExistingFiles(const TFileDialog& options, QFileDialog::FileMode mode)
{
    if (unattended)
        return {};
    TFileChooser dialog(options);
    dialog.setFileMode(mode);
    return dialog.Choose();
}

} // namespace

void SetUnattended(bool value)
{
    unattended = value;
}

bool IsUnattended()
{
    return unattended;
}

int ShownFailureCount()
{
    return failureCount;
}

void ShowInformation(const QString& text, const QString& title)
{
    ShowBox(QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowWarning(const QString& text, const QString& title)
{
    ShowBox(QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowError(const QString& text, const QString& title)
{
    ShowBox(QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton dismissed, const QString& title)
{
    const QMessageBox::StandardButton answer = ShowBox(QMessageBox::Question, text, title, buttons, dismissed);
    // An offered No wins over `dismissed` when unattended: with Yes, No and Cancel, where Cancel
    // is the dismissed answer, the result is No.
    return unattended && buttons.testFlag(QMessageBox::No) ? QMessageBox::No : answer;
}

bool Confirm(const QString& text, const QString& title)
{
    return Ask(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, title) == QMessageBox::Yes;
}

bool ReportFailure(const TStatus& status)
{
    if (!status)
        ShowError(status.Error());
    return static_cast<bool>(status);
}

bool ShowModal(QDialog& dialog)
{
    if (unattended)
        return false;
    CenterOnActiveWindow(dialog);
    // Lives until exec() has returned; Qt drops an event filter when its object is destroyed.
    TOnScreenKeeper keeper;
    dialog.installEventFilter(&keeper);

    // A dialog that waits for the user does not show the wait cursor of the work that it interrupts.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack. `busy` is read before the push and decides on the pop as
    // well, so the two stay paired and the wait cursor comes back.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return result == QDialog::Accepted;
}

std::optional<QString> InputQuery(const QString& title, const QString& prompt, const QString& text)
{
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // An accepted empty text is a value, distinct from the nothing of a cancelled dialog.
    return ShowModal(dialog) ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<TFileChoice> AskSaveFile(const TFileDialog& options)
{
    if (unattended)
        return std::nullopt;
    TFileChooser dialog(options);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(dialog.SelectedExtension());
    // The default suffix does not follow the filter by itself, so a change of filter has to set it
    // again.
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&dialog] { dialog.setDefaultSuffix(dialog.SelectedExtension()); });
    const QStringList paths = dialog.Choose();
    if (paths.isEmpty())
        return std::nullopt;
    return TFileChoice{paths.first(), dialog.IndexFor(paths.first())};
}

std::optional<QString> AskOpenFile(const TFileDialog& options)
{
    const QStringList paths = AskExistingFiles(options, QFileDialog::ExistingFile);
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

QStringList AskOpenFiles(const TFileDialog& options)
{
    return AskExistingFiles(options, QFileDialog::ExistingFiles);
}

TWaitCursor::TWaitCursor()
{
    // Pushes onto Qt's cursor stack, so these objects may be nested; each destructor pops one
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace zr
