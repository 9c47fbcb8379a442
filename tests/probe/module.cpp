/*
 * Gives the tests a small module that uses the framework's extension points: companions for data
 * sets and fields, a window, two kinds of pages, a command and a processing function. The module's
 * constructor registers its parts with the host, and the command adds the function once it is
 * installed. Events that reach the companions, the window and the pages go into one shared log on
 * the application object, in the order they arrive. Certain inputs, such as a field's name or a
 * property, make parts refuse or fail on purpose.
 */
#include "framework/command.h"
#include "framework/form_wrapper.h"
#include "framework/frame.h"
#include "framework/functions.h"
#include "framework/processing.h"
#include "framework/view_form.h"
#include "platform/system/safe_file.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace zr::probe {
namespace {

/// The tests read what happened from the application's property "probe.log".
void Log(const QString& who, int event)
{
    // A property is read and written as a whole, so the list is copied, extended and stored again.
    // An unset one reads as an empty list.
    qApp->setProperty("probe.log", qApp->property("probe.log").toStringList() << QString("%1 %2").arg(who).arg(event));
}

// Takes its events through the callback FOnEvent, while the field's companion overrides
// HandleEvent, so both ways are exercised.
class TSetCompanion : public TPlainClass {
public:
    explicit TSetCompanion(IZRFactoryClass* factory) : TPlainClass("TProbeSetCompanion", factory)
    {
        FOnEvent = [](int event, void*, void*) { Log("set", event); };
    }
};

class TFieldCompanion : public TPlainClass {
public:
    explicit TFieldCompanion(IZRFactoryClass* factory) : TPlainClass("TProbeFieldCompanion", factory) {}

    void HandleEvent(int event, void* a, void*) override
    {
        Log("field", event);
        // Attaching hands over the field, which the check relies on and so must come after it. For
        // anything but a matrix the companion takes itself off the field, as the last thing it
        // does here.
        if (event == ZRE_COMPANION_ATTACHED)
            SetDataField(static_cast<IZRDataField*>(a));
        else if (event == ZRE_COMPANION_CHECK && FDataField->GetKind() != TFieldKind::Matrix)
            FDataField->Objects().RemoveCompanion(this);
    }
};

class TFProbe : public TViewForm {
public:
    explicit TFProbe(IZRClass* owner) : TViewForm(owner)
    {
        // Thrown from the constructor, so no window comes into being for a field of this name.
        if (CurrentField()->GetName() == "Refused")
            throw TCancelled();
        setWindowTitle("Probe");
        FPopup.addAction("Own item");
        SetClientSize({300, 200});
    }

    // The scale is ignored: the picture is 40 by 30 and plain red at any resolution, which makes
    // it easy to recognise.
    QImage DrawPictureAt(double) override
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return picture;
    }

private:
    QStringList TextFormats() const override { return {"Text file"}; }
    // With a single format on offer the index carries no choice and is left unused.
    TStatus SaveText(const QString& path, int) override { return WriteTextFile(path, ReportLines()); }
    void HandleEvent(int event, void*, void*) override { Log("window", event); }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        ExtendPopup(FPopup, 1);
        FPopup.popup(event->globalPos());
    }

    // A member because popup() returns while the menu is still open; a local one would be gone at
    // once.
    QMenu FPopup{this};
};

// Logs under the name it was given, which tells apart the pages made from this one class.
class TFPage : public TForm {
public:
    explicit TFPage(const QString& name) { setObjectName(name); }

private:
    void HandleEvent(int event, void*, void*) override { Log(objectName(), event); }
};

/// Opens the window, and offers the function "Probe: Raise", which adds "/by" to a copy of the field.
class TCmdProbe : public TVisibleCmdEx {
public:
    TCmdProbe()
    {
        FName = "CmdProbe";
        FMenuCaption = "&Probe";
        FMenuItemName = "Probe";
        FMenuPath = "Functions\\Tests";
        FToolBarName = "ToolBarView";
        FButtonName = "ProbeBtn";
        FBitmapName = "RC_MODULEICON";
        FHint = "Open a probe window";
        FSubMenuCaption = "Tests";
        FFormClasses.append("TFProbe");
        FEnabled = false;
    }

    void Execute(QObject*) override { AttachToField(FWindows.Create(), FHost->ActiveDataField()); }

private:
    void AfterInstall() override
    {
        const TFuncInfo raise{.Name = "Probe: Raise", .Caption = "Probe: Raise", .OnExecute = &Raise};
        FHost->FunctionGroups()->Register(TZRFuncsGroup(raise));
    }

    // Static, as its address is stored as a plain function pointer. The field is both input and
    // output: it is replaced by the result on success and left as it was on failure.
    static int Raise(IH<IZRDataField>& field, int, const QString& parameters)
    {
        // The step is 1 unless the text gives another: a first sample of 5 with a step of 3
        // becomes 8, and the other samples stay. Without a usable number the callback answers
        // false, and the 0 merely keeps the sum defined.
        const std::optional<int> step = TParameterList::FromText(parameters).IntValue("/by", 1);
        const IH<IZRDataField> result = MakeResultField(field, {"Raised"}, nullptr, [&](TPZRMatrixData& matrix) {
            matrix->SetValue(0, 0, matrix->GetValue(0, 0) + step.value_or(0));
            return step.has_value();
        });
        if (!result)
            return FunctionFailed;
        field = result;
        return FunctionDone;
    }

    TZRFormFactoryClass<TFProbe> FWindows{"TFProbeClass", "TFProbe"};
};

// The host receives the addresses of these members, so they belong to the module and not to its
// constructor.
struct TProbeModule : TModule {
    TZRFactoryClass<TSetCompanion> SetCompanions{"TProbeSetCompanionClass"};
    TZRFactoryClass<TFieldCompanion> FieldCompanions{"TProbeFieldCompanionClass"};
    TZRFrame<TFPage> Properties{"Probe", "Probe", "properties"};
    TZRFrame<TFPage> Preferences{"Tests.Probe", "Tests.Probe", "preferences"};
    TCmdProbe Command;

    explicit TProbeModule(IZRHost& host) : TModule(host, "Probe module")
    {
        host.Factories()->RegisterCompanion(DataSetClassName, SetCompanions.GetName(), &SetCompanions);
        host.Factories()->RegisterCompanion(DataFieldClassName, FieldCompanions.GetName(), &FieldCompanions);
        host.ViewPropertyFrames()->Register(&Properties);
        host.PreferencePages()->Register(&Preferences);
        RegisterComponents(Command);
        // Comes after the registrations, so a failing load is tried with everything already handed
        // to the host.
        if (qApp->property("probe.fail").toBool())
            throw std::runtime_error("the probe was told to fail");
    }
};

} // namespace
} // namespace zr::probe

ZR_MODULE(zr::probe::TProbeModule)
