/*
 * Carries settings between stored values, settings objects and the controls of two preference
 * pages. The base class turns the host's events into three virtual calls: show fills the controls
 * from the settings, apply copies the controls back and writes them, and read reloads the settings
 * from storage. Reading does not touch the controls; they change at the next show. The pages hold
 * only references, so the settings must outlive them.
 */
#include "afmclient/commands/preference_pages.h"

#include "afmclient/panel/controls.h"
#include "framework/module.h"
#include "platform/widgets/dialogs.h"

#include <QFormLayout>
#include <QToolButton>

namespace zr::afmclient {

// Events other than these three are ignored. Only applying yields a status, which is reported
// here, so a page need not show its own write errors.
void TPreferencePage::HandleEvent(int event, void*, void*)
{
    if (event == ZRE_PAGE_SHOW)
        ShowSettings();
    else if (event == ZRE_PAGE_APPLY)
        ReportFailure(ApplySettings());
    else if (event == ZRE_PAGE_READ)
        ReadSettings();
}

TfrmPrefConnect::TfrmPrefConnect(ToptAfmConnect& settings)
    : FSettings(settings), cobIPAddress(Named<QComboBox>("cobIPAddress")),
      edPort(NewEdit("edPort", {0, 65535}, settings.Port)), edName(Named<QLineEdit>("edName"))
{
    // Enter adds a new address to the list.
    cobIPAddress->setEditable(true);
    // The default completer ignores case and fills in listed entries while the user types, so it
    // is removed. This has to follow `setEditable`, since a combo box without a line edit takes no
    // completer.
    cobIPAddress->setCompleter(nullptr);

    auto* form = new QFormLayout(this);
    form->addRow("IP address", cobIPAddress);
    form->addRow("Port", edPort);
    form->addRow("Name", edName);
    TfrmPrefConnect::ShowSettings();
}

void TfrmPrefConnect::ShowSettings()
{
    // `addItems` appends, so without clearing, each show would double the list. It also selects
    // the first entry of an empty box, which is why the edit text is set afterwards.
    cobIPAddress->clear();
    cobIPAddress->addItems(FSettings.IPList);
    cobIPAddress->setEditText(FSettings.IP);
    edPort->Init(FSettings.Port);
    edName->setText(FSettings.UserName);
}

TStatus TfrmPrefConnect::ApplySettings()
{
    // The list is rebuilt from the drop-down entries alone. An address typed without Enter is
    // stored as `IP`, but does not join `IPList`.
    FSettings.IPList.clear();
    for (int i = 0; i < cobIPAddress->count(); ++i)
        FSettings.IPList.append(cobIPAddress->itemText(i));
    FSettings.IP = cobIPAddress->currentText();
    FSettings.Port = edPort->GetValueInt();
    FSettings.UserName = edName->text();
    // The settings have already changed when they are written, so a failed write leaves the new
    // values in memory.
    return FSettings.Write(ModuleKey);
}

void TfrmPrefConnect::ReadSettings()
{
    FSettings.Read(ModuleKey);
}

TfrmPrefVideo::TfrmPrefVideo(ToptVideoCamera& settings)
    : FSettings(settings), rbtInternal(Named<QRadioButton>("rbtInternal", "Internal")),
      rbtExternal(Named<QRadioButton>("rbtExternal", "External")), edtPath(Named<QLineEdit>("edtPath")),
      edtWindowCaption(Named<QLineEdit>("edtWindowCaption"))
{
    auto* btnSource = Named<QPushButton>("btnSource", "Source");
    // In a dialog, a push button is an auto-default one, which Enter in a field could press.
    btnSource->setAutoDefault(false);
    btnSource->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* sbtPath = Named<QToolButton>("sbtPath");
    sbtPath->setText("...");
    sbtPath->setToolTip("Choose the video program");
    connect(btnSource, &QPushButton::clicked, this, &TfrmPrefVideo::SourceRequested);
    connect(sbtPath, &QToolButton::clicked, this, &TfrmPrefVideo::sbtPathClick);

    auto* gbSource = Named<QGroupBox>("gbSource", "Source");
    auto* form = new QFormLayout(gbSource);
    form->addRow(rbtInternal, btnSource);
    form->addRow(rbtExternal);
    form->addRow("Path", Row({edtPath, sbtPath}));
    form->addRow("Window caption", edtWindowCaption);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbSource);
    layout->addStretch();
    TfrmPrefVideo::ShowSettings();
}

void TfrmPrefVideo::ShowSettings()
{
    (FSettings.Internal ? rbtInternal : rbtExternal)->setChecked(true);
    edtPath->setText(FSettings.ExtProgramPath);
    edtWindowCaption->setText(FSettings.WindowCaption);
}

TStatus TfrmPrefVideo::ApplySettings()
{
    // The values are matched by position: path, caption, then the flag for the internal camera.
    FSettings = {edtPath->text(), edtWindowCaption->text(), rbtInternal->isChecked()};
    return FSettings.Write(ModuleKey);
}

void TfrmPrefVideo::ReadSettings()
{
    FSettings.Read(ModuleKey);
}

void TfrmPrefVideo::sbtPathClick()
{
    const TFileDialog options{.Filter = "Any file|*|Executable files (*.exe)|*.exe", .FileName = edtPath->text()};
    // Cancelling leaves the path as it was. A chosen path goes only into the edit, and reaches the
    // settings when the page is applied.
    if (const std::optional<QString> path = AskOpenFile(options))
        edtPath->setText(*path);
}

} // namespace zr::afmclient
