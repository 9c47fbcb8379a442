/*
 * Adds the image comparison to the program as a menu command and a window class, where the command
 * creates a window and attaches it to the active data field.
 */
#include "analysis/compare/ui/compare_window.h"
#include "framework/command.h"
#include "framework/form_wrapper.h"

namespace zr::compare {

class TCmdCoan final : public TVisibleCmdEx {
public:
    explicit TCmdCoan(IZRFactoryClass& windows) : FWindows(windows)
    {
        FName = "CmdCoan";
        FDescription = FHint = "Images correlation";
        FMenuCaption = "&Compare images";
        FMenuItemName = "Compare images";
        FMenuPath = "Functions";
        FGroup = "ImagesCorrelation";
        FOwnerFile = "zrcoan.dll";
        FEnabled = false;
    }

    void Execute(QObject*) override { AttachToField(FWindows.Create(), FHost->ActiveDataField()); }

private:
    IZRFactoryClass& FWindows;
};

struct TCompareModule : TModule {
    // Declared before the command, which keeps a reference to it: members are built in this order
    // and destroyed in reverse, so the factory outlives its user.
    TZRFormFactoryClass<TFCoan> Windows{"TImagesCorrelationClass", "TFImagesCorrelation"};
    TCmdCoan Command{Windows};

    explicit TCompareModule(IZRHost& host)
        : TModule(host, "Compare images module", {.Key = "\\ImagesCorrelation", .TextSection = "ImagesCorrelation"})
    {
        RegisterComponents(Command);
        host.Factories()->Register(&Windows);
    }
};

} // namespace zr::compare

ZR_MODULE(zr::compare::TCompareModule)
