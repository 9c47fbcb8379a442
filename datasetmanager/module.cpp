/*
 * Registers two commands with the host: one opens the data set manager, from the File menu or a
 * tool bar button, and the other opens the property editor on the active field, from the Functions
 * menu. Their constructors only fill in the fields that `Install` reads later, and `Execute` runs
 * a modal dialog over the main window.
 */
#include "datasetmanager/manager_dialog.h"
#include "datasetmanager/property_editor.h"
#include "framework/command.h"
#include "platform/widgets/dialogs.h"

#include <QMainWindow>

namespace zr::datasetmanager {

/// Applies to any field in any view.
class TCmdAnyField : public TVisibleCmdEx {
protected:
    TCmdAnyField()
    {
        FGroup = "Dsm";
        FOwnerFile = "zrdsm.dll";
        // `IsApplicable` takes an empty list as no restriction. What remains is the need for an
        // active field: without one, `UpdateState` disables the command.
        FDataKinds.clear();
        FFormClasses.clear();
    }
};

class TCmdDsm final : public TCmdAnyField {
public:
    TCmdDsm()
    {
        FName = "CmdDataSetManagment";
        FDescription = FHint = FMenuItemName = "Data Set managment";
        FMenuCaption = "&Data Set managment";
        FMenuPath = "File";
        FBitmapName = "RC_DSM";
        FToolBarName = "ToolBarFile";
        FButtonName = "DataSetManagmentBtn";
    }

    void Execute(QObject*) override
    {
        TfrmDsm dialog(FHost->MainWindow());
        ShowModal(dialog);
    }
};

class TCmdDfm final : public TCmdAnyField {
public:
    TCmdDfm()
    {
        // No button name is set, so `InstallButton` returns early and the command gets no tool bar
        // button.
        FName = "CmdEditDataField";
        FDescription = FMenuItemName = "Edit Data Field";
        FMenuCaption = "&Edit Data Field";
        FMenuPath = "Functions";
    }

    void Execute(QObject*) override
    {
        if (IZRDataField* field = FHost->ActiveDataField()) {
            TfrmEdit editor(*field, FHost->MainWindow());
            ShowModal(editor);
        }
    }
};

struct TDataSetManagerModule : TModule {
    TCmdDsm Manage;
    TCmdDfm EditField;

    explicit TDataSetManagerModule(IZRHost& host)
        : TModule(host, "Data Set managment module",
                  {.Key = "\\Data Set Managment", .TextSection = "DataSetManagment", .IconName = "RC_DSM"})
    {
        RegisterComponents(Manage, EditField);
    }
};

} // namespace zr::datasetmanager

ZR_MODULE(zr::datasetmanager::TDataSetManagerModule)
