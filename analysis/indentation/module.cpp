/*
 * Puts the analysis into the host's Functions menu. The command runs the load dialog modally and,
 * when that succeeds, opens a result window on the series taken there.
 */
#include "analysis/indentation/ui/load_series_dialog.h"
#include "analysis/indentation/ui/result_window.h"
#include "framework/command.h"
#include "platform/widgets/dialogs.h"

#include <QMainWindow>

namespace zr::indentation {

class TCmdIndan final : public TVisibleCmd {
public:
    TCmdIndan()
    {
        FName = "CmdIndan";
        FDescription = FHint = FGroup = "Indention analysis";
        FMenuCaption = "&Elastic modulus from FvsD";
        FMenuItemName = "Elastic modulus from FvsD";
        FMenuPath = "Functions";
        FOwnerFile = "zrindan.dll";
    }

    void Execute(QObject*) override
    {
        // The dialog lives until the end of the if statement, so the series it answers by
        // reference are still there while the window's constructor computes from them.
        if (TFLoadSeries dialog(FHost->MainWindow()); ShowModal(dialog))
            FHost->ShowWindow(new TFIndanRes(dialog.Series()), nullptr);
    }
};

struct TIndentationModule : TModule {
    TCmdIndan Command;

    explicit TIndentationModule(IZRHost& host)
        : TModule(host, "Indention analysis", {.TextSection = "Indention analysis"})
    {
        RegisterComponents(Command);
    }
};

} // namespace zr::indentation

ZR_MODULE(zr::indentation::TIndentationModule)
