#pragma once

#include "api/data.h"
#include "api/registries.h"

class QMainWindow;

namespace zr {

enum class TImageFormat { Ask = 0, Bmp = 1, Jpeg = 2 };

/// The program as its modules see it. It outlives them, and everything is called on the main thread.
class IZRHost {
public:
    /// "ToolBarFile", "ToolBarView", "ToolBarView2D", "ToolBarProcess" or "ToolBarAFM"; else null.
    virtual IZRToolBar* ToolBar(const QString& name) = 0;
    virtual IZRMainMenu* MainMenu() = 0;
    virtual IZRFactoryRegistry* Factories() = 0;
    virtual IZRFilerRegistry* Filers() = 0;
    virtual IZRObjectRegistry* Objects() = 0;
    virtual IZRFrameRegistry* ViewPropertyFrames() = 0;
    virtual IZRFrameRegistry* PreferencePages() = 0;
    virtual IZRFrameRegistry* AdditionalDataFrames() = 0;
    virtual IZRFunctionRegistry* FunctionGroups() = 0;
    virtual IZRDataSetManager* DataSets() = 0;
    virtual IZRDataSetIndex* DataSetIndex() = 0;
    /// The host installs the command once all modules have registered, and reloads its texts when they change.
    virtual void RegisterComponent(IInternalZRComponent* component) = 0;

    /// The text in the current language, or `builtIn` where that has none.
    virtual QString GetText(const QString& section, const QString& key, const QString& builtIn) const = 0;
    /// Item i is the section's text under the key i; missing ones are empty.
    virtual QStringList LoadTextSection(const QString& section) const = 0;

    /// A new data set, with its companions, that is not among the open ones.
    virtual IH<IZRDataSet> CreateDataSet() = 0;
    /// The filer that reads files with this name's extension, or null.
    virtual IZRFiler* FilerForFile(const QString& path) = 0;
    /// Lets the user choose a file and loads it without opening it. Empty when the user cancels, or
    /// when loading fails, which is reported.
    virtual IH<IZRDataSet> LoadDataSet() = 0;
    /// A copy in `target` under a name that is unique there.
    virtual IZRDataField* CopyDataField(IZRDataField* source, IZRDataSet* target) = 0;
    /// Where a processing result goes: a copy of `source` beside it, with its palette, under `name`
    /// made unique. An empty `typeName` stands for the source's. Null for a missing or detached source.
    virtual IZRDataField* CreateResultField(IZRDataField* source, const QString& name, const QString& typeName,
                                            const QString& description) = 0;

    virtual void SetActiveDataField(IZRDataField* field) = 0;
    virtual IZRDataField* ActiveDataField() const = 0;
    /// The open data set that the user worked with last.
    virtual IZRDataSet* ActiveDataSet() const = 0;
    /// Also has the commands look at the active data again.
    virtual void SetActiveForm(IZRClass* form) = 0;
    virtual IZRClass* ActiveForm() const = 0;

    /// The parent for dialogs, docks and status-bar indicators. A module deletes what it adds to it.
    virtual QMainWindow* MainWindow() = 0;
    /// Puts a `TForm` into the MDI area at its present size, where the area allows, and activates it;
    /// one that is there already is only shown and activated. `owner` is the object that stands for
    /// the window, or null. The window leaves the area by `TForm::Destroy`.
    virtual void ShowWindow(QWidget* form, IZRClass* owner) = 0;
    virtual void ShowStatusText(const QString& text) = 0;
    virtual void Warning(const QString& text) = 0;
    /// With `TImageFormat::Ask` the user chooses file and format. A failure is reported.
    virtual bool SaveImage(const QString& path, const QImage& image, TImageFormat format) = 0;

    /// Bracket a long computation, during which the user can do nothing but stop it. They may nest.
    virtual void BeginProgress() = 0;
    virtual void EndProgress() = 0;
    /// Cheap enough to call for every row. Answers whether the user asked to stop.
    virtual bool SetProgress(double percent) = 0;

    /// The host's key for `TReg`, to which a module appends its own, such as "\View2D".
    virtual QString GetBasePath() const = 0;
    /// The folder of the user's palettes, materials and defaults, ending in a separator.
    virtual QString GetSettingsFolder() const = 0;

protected:
    ~IZRHost() = default;
};

/// The property of the application object that is true under `zr --simulate`. The stand-ins for
/// the instrument's driver and the camera offer themselves only then.
inline constexpr char SimulateProperty[] = "zr.simulate";

} // namespace zr
