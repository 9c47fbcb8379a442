/*
 * Offers the histogram to the host as a module with a command, a window factory and a settings
 * page. The page and the factory share one set of defaults, loaded when the module is constructed.
 * Executing the command takes the host's active field and, if the command applies to it, attaches
 * it to a newly created window.
 */
#include "analysis/histogram/ui/histogram_window.h"
#include "analysis/histogram/ui/settings_page.h"
#include "framework/command.h"
#include "framework/form_wrapper.h"
#include "framework/frame.h"
#include "platform/widgets/dialogs.h"

namespace zr::histogram {

class TCmdHistogram final : public TVisibleCmdEx {
public:
    explicit TCmdHistogram(IZRFactoryClass& windows) : FWindows(windows)
    {
        FName = "CmdHistogram";
        FDescription = FHint = "Height and angle analysis";
        FBitmapName = "RC_MODULEICON";
        FMenuCaption = "&Histogram";
        FMenuItemName = FGroup = "Histogram";
        FMenuPath = "View";
        FToolBarName = "ToolBarView";
        FButtonName = "HistogramBtn";
        FOwnerFile = "zrhstgrm.dll";
        FEnabled = false;
        FDataKinds.append(TableDataKind);
        FFormClasses.append("TFCrossSection");
    }

    void Execute(QObject*) override { OpenHistogram(FHost->ActiveDataField()); }

    bool OpenHistogram(IZRDataField* field)
    {
        const TWaitCursor wait;
        // The order of the operands keeps a window from being created for a field that the command
        // does not apply to.
        return IsApplicable(field, nullptr) && AttachToField(FWindows.Create(), field);
    }

private:
    IZRFactoryClass& FWindows;
};

struct THistogramModule : TModule {
    // Members are initialised in the order of declaration, which matters here: Page takes
    // Defaults, Windows takes both, and Command takes Windows.
    THistogramSettings Defaults = LoadDefaults(ModuleKey);
    TZRFrame<TFPHistogram> Page{TFPHistogram::Path, "Histogram", Defaults};
    TZRFormFactoryClass<TFHistogram> Windows{"THistogramClass", "TFHistogram", Defaults, *Page};
    TCmdHistogram Command{Windows};

    explicit THistogramModule(IZRHost& host)
        : TModule(host, "Height and angle analysis", {.Key = "\\Histogram", .TextSection = "Histogram"})
    {
        // The dot addresses the frame, which carries the caption, and the arrow the page inside
        // it.
        FOnTextsChanged = [this] {
            Page.SetCaption(ModuleText(2, "Histogram"));
            Page->Localize();
        };
        RegisterComponents(Command);
        // The host gets pointers to members of this module, which remain owned by the module.
        host.Factories()->Register(&Windows);
        host.ViewPropertyFrames()->Register(&Page);
    }
};

} // namespace zr::histogram

ZR_MODULE(zr::histogram::THistogramModule)
