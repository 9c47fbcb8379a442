#pragma once

#include "api/host.h"

#include <QStringList>

#include <memory>

namespace zr::host {

class TMainWindow;
struct TCore;

struct THostOptions {
    /// The libraries to load, in the order in which they register.
    QStringList ModuleFiles;
    /// Whether the stand-ins for the instrument and the camera offer themselves.
    bool Simulate = false;
};

/// Every `zr*.so` of the library folder, sorted by name.
QStringList FindModuleFiles();

/// The program: its modules, its data and its main window.
class THost final : public IZRHost {
public:
    /// Builds the main window without showing it, loads the modules and completes their start-up.
    explicit THost(const THostOptions& options);
    /// Shuts down without asking about unsaved data.
    ~THost();
    Q_DISABLE_COPY_MOVE(THost)

    /// As File > Open. Null when the file cannot be read, which is reported.
    IZRDataSet* OpenFile(const QString& path);
    /// A `.vrx` file takes the data set, a `.txt` file its active field. A failure is reported.
    bool SaveDataSet(IZRDataSet* dataSet, const QString& path);
    /// Asks about unsaved data. Answers whether the data set was closed.
    bool CloseDataSet(IZRDataSet* dataSet);
    /// Runs a function on the active field, and makes its result the active one. A failure is shown in
    /// the status bar, or on standard error while the program runs unattended.
    bool RunFunction(const QString& name, const QString& parameters);
    /// By the base name of its file of texts, such as "english". The choice is remembered.
    void SetLanguage(const QString& language);

    /// The loaded modules by deliverable name, then the functions, one to a line.
    QStringList DescribeModules() const;
    /// Shows the main window and serves events until the user quits. `started` runs once the window is on screen.
    void Run(const std::function<void()>& started);

    IZRToolBar* ToolBar(const QString& name) override;
    IZRMainMenu* MainMenu() override;
    IZRFactoryRegistry* Factories() override;
    IZRFilerRegistry* Filers() override;
    IZRObjectRegistry* Objects() override;
    IZRFrameRegistry* ViewPropertyFrames() override;
    IZRFrameRegistry* PreferencePages() override;
    IZRFrameRegistry* AdditionalDataFrames() override;
    IZRFunctionRegistry* FunctionGroups() override;
    IZRDataSetManager* DataSets() override;
    IZRDataSetIndex* DataSetIndex() override;
    void RegisterComponent(IInternalZRComponent* component) override;

    QString GetText(const QString& section, const QString& key, const QString& builtIn) const override;
    QStringList LoadTextSection(const QString& section) const override;

    IH<IZRDataSet> CreateDataSet() override;
    IZRFiler* FilerForFile(const QString& path) override;
    IH<IZRDataSet> LoadDataSet() override;
    IZRDataField* CopyDataField(IZRDataField* source, IZRDataSet* target) override;
    IZRDataField* CreateResultField(IZRDataField* source, const QString& name, const QString& typeName,
                                    const QString& description) override;

    void SetActiveDataField(IZRDataField* field) override;
    IZRDataField* ActiveDataField() const override;
    IZRDataSet* ActiveDataSet() const override;
    void SetActiveForm(IZRClass* form) override;
    IZRClass* ActiveForm() const override;

    QMainWindow* MainWindow() override;
    void ShowWindow(QWidget* form, IZRClass* owner) override;
    void ShowStatusText(const QString& text) override;
    void Warning(const QString& text) override;
    bool SaveImage(const QString& path, const QImage& image, TImageFormat format) override;

    void BeginProgress() override;
    void EndProgress() override;
    bool SetProgress(double percent) override;

    QString GetBasePath() const override;
    QString GetSettingsFolder() const override;

private:
    std::unique_ptr<TCore> FCore;
    std::unique_ptr<TMainWindow> FWindow;
};

} // namespace zr::host
