/*
 * Builds the program from its core, its main window and its modules, and passes calls on the host
 * interface to the part that does the work. The core holds the shared state, such as data sets,
 * registries, texts and the active field. Start-up goes from settings and texts to the window, the
 * modules and the layout; shutdown takes windows and data down before the modules. Calls that act
 * on the window use it unchecked, so they need the constructor to have built it.
 */
#include "host/host.h"

#include "host/core/core.h"
#include "host/core/guard.h"
#include "host/core/settings.h"
#include "host/ui/main_window.h"
#include "host/ui/progress_panel.h"
#include "host/ui/tool_bar.h"
#include "host/ui/view_commands.h"
#include "host/ui/window_area.h"
#include "platform/system/reg.h"

#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QTimer>

namespace zr::host {

namespace {

constexpr char LanguageValue[] = "Language";

// Deletes at once what `deleteLater` has queued, for all receivers. The destructor has no running
// event loop to count on, and the objects may need code of a module that is about to go.
void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

QStringList FindModuleFiles()
{
    QStringList files;
    for (const QFileInfo& file : QDir(LibraryFolder()).entryInfoList({"zr*.so"}, QDir::Files, QDir::Name))
        files.append(file.filePath());
    return files;
}

// The core gets a reference to a host whose window does not exist yet, so it must not call window
// functions while it is being constructed.
THost::THost(const THostOptions& options) : FCore(std::make_unique<TCore>(*this))
{
    qApp->setProperty(SimulateProperty, options.Simulate);
    InstallPresets(DataFolder() + "/presets", GetSettingsFolder());
    FCore->Texts.SetLanguage(TReg().ReadString(HostKey, LanguageValue));
    FCore->Objects.Register(IObjHD::ServiceName, &FCore->Statistics);
    FCore->Objects.Register(TextFilerName, &FCore->Filers.TextFile());

    // Comes before the modules load, since a module that asks for `ToolBar` or `MainMenu` while
    // registering reaches straight into the window.
    FWindow = std::make_unique<TMainWindow>(*FCore);
    QObject::connect(FWindow.get(), &TMainWindow::LanguageChosen,
                     [this](const QString& language) { SetLanguage(language); });

    FCore->Modules.Load(options.ModuleFiles);
    FCore->Modules.Start();
    FCore->Preferences.Broadcast(ZRE_PAGE_READ);
    FWindow->ReloadTexts();
    FWindow->RestoreLayout();
    FCore->Active.Announce();
}

// The window is declared after the core and is therefore destroyed first, once this body is done,
// so the core it was given outlives it.
THost::~THost()
{
    // Windows and companions run the modules' code, so they go while the modules' objects still exist.
    FWindow->Area().DestroyAll();
    FCore->DataSets.CloseAll();
    FlushDeferredDeletes();

    // These lists are emptied before `Unload`, so that they hold nothing of a module that is gone.
    for (TFrameRegistry* pages : {&FCore->ViewProperties, &FCore->AdditionalData, &FCore->Preferences})
        pages->Clear();
    FCore->Factories.Clear();
    FCore->Functions.Clear();
    FCore->Modules.Unload();
    // A second pass for data sets that appeared since the first, with a flush for the deletions it
    // queues.
    FCore->DataSets.CloseAll();
    FlushDeferredDeletes();
}

IZRDataSet* THost::OpenFile(const QString& path)
{
    return FCore->Files.Open(path);
}

bool THost::SaveDataSet(IZRDataSet* dataSet, const QString& path)
{
    return dataSet && FCore->Files.SaveTo(*dataSet, path);
}

bool THost::CloseDataSet(IZRDataSet* dataSet)
{
    return dataSet && FCore->Files.Close(*dataSet);
}

bool THost::RunFunction(const QString& name, const QString& parameters)
{
    const TStatus status = FCore->Functions.Run(name, parameters);
    if (IsUnattended())
        return ReportFailure(status);
    if (!status)
        ShowStatusText(status.Error());
    return static_cast<bool>(status);
}

void THost::SetLanguage(const QString& language)
{
    FCore->Texts.SetLanguage(language);
    // Stores the language in effect, not the argument, so a name without a file is remembered as
    // "english".
    TReg().WriteString(HostKey, LanguageValue, FCore->Texts.Language());
    FCore->Modules.ReloadTexts();
    FWindow->ReloadTexts();
}

QStringList THost::DescribeModules() const
{
    QStringList lines{"Modules:"};
    for (const TModuleList::TModule& module : FCore->Modules.Modules())
        lines.append(QString("  %1 %2").arg(module.Deliverable.leftJustified(16), module.Record->GetDescription()));
    lines.append("Functions:");
    for (const TFuncInfo& function : FCore->Functions.Functions())
        lines.append("  " + function.Name);
    return lines;
}

void THost::Run(const std::function<void()>& started)
{
    // A module's window of its own must neither keep the program running nor end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(FWindow.get(), &TMainWindow::Closed, [] { QCoreApplication::exit(); });
    FWindow->show();
    // `started` can be captured by reference because the caller's object lasts until `exec`
    // returns. The zero delay moves the call into the event loop, which is not running yet.
    QTimer::singleShot(0, FWindow.get(), [&started] { Guarded(started); });
    QApplication::exec();
}

IZRToolBar* THost::ToolBar(const QString& name)
{
    return FWindow->ToolBar(name);
}

IZRMainMenu* THost::MainMenu()
{
    return &FWindow->Menu();
}

IZRFactoryRegistry* THost::Factories()
{
    return &FCore->Factories;
}

IZRFilerRegistry* THost::Filers()
{
    return &FCore->Filers;
}

IZRObjectRegistry* THost::Objects()
{
    return &FCore->Objects;
}

IZRFrameRegistry* THost::ViewPropertyFrames()
{
    return &FCore->ViewProperties;
}

IZRFrameRegistry* THost::PreferencePages()
{
    return &FCore->Preferences;
}

IZRFrameRegistry* THost::AdditionalDataFrames()
{
    return &FCore->AdditionalData;
}

IZRFunctionRegistry* THost::FunctionGroups()
{
    return &FCore->Functions;
}

IZRDataSetManager* THost::DataSets()
{
    return &FCore->DataSets;
}

// The same object as `DataSets` gives, seen through its other interface.
IZRDataSetIndex* THost::DataSetIndex()
{
    return &FCore->DataSets;
}

void THost::RegisterComponent(IInternalZRComponent* component)
{
    FCore->Modules.RegisterComponent(component);
}

QString THost::GetText(const QString& section, const QString& key, const QString& builtIn) const
{
    return FCore->Texts.Get(section, key, builtIn);
}

QStringList THost::LoadTextSection(const QString& section) const
{
    return FCore->Texts.Section(section);
}

IH<IZRDataSet> THost::CreateDataSet()
{
    return FCore->DataSets.Create().Get();
}

IZRFiler* THost::FilerForFile(const QString& path)
{
    return FCore->Filers.ForFile(path);
}

IH<IZRDataSet> THost::LoadDataSet()
{
    return FCore->Files.ChooseAndLoad();
}

IZRDataField* THost::CopyDataField(IZRDataField* source, IZRDataSet* target)
{
    // The name is made unique among the target's fields, where the copy could clash. A null source
    // or target gives null.
    return source && target ? source->CopyTo(target, target->MakeUniqueFieldName(source->GetName())) : nullptr;
}

// Puts a copy of the source into the source's own data set, which is why a detached source is
// refused. An empty `name` starts from the source's name and an empty `typeName` leaves the copy's
// type name alone, but an empty description is still written.
IZRDataField* THost::CreateResultField(IZRDataField* source, const QString& name, const QString& typeName,
                                       const QString& description)
{
    if (!source || source->IsDetached())
        return nullptr;
    IZRDataSet* dataSet = source->GetDataSet();
    IZRDataField* result =
        source->CopyTo(dataSet, dataSet->MakeUniqueFieldName(name.isEmpty() ? source->GetName() : name));
    if (!typeName.isEmpty())
        result->SetTypeName(typeName);
    result->SetDescription(description);
    // Comes last, when the name, type and description of the result are set.
    FCore->Functions.ResultPlaced(result);
    return result;
}

void THost::SetActiveDataField(IZRDataField* field)
{
    FCore->Active.SetField(field);
}

IZRDataField* THost::ActiveDataField() const
{
    return FCore->Active.Field();
}

IZRDataSet* THost::ActiveDataSet() const
{
    return FCore->Active.DataSet();
}

void THost::SetActiveForm(IZRClass* form)
{
    FCore->Active.SetForm(form);
}

IZRClass* THost::ActiveForm() const
{
    return FCore->Active.Form();
}

QMainWindow* THost::MainWindow()
{
    return FWindow.get();
}

void THost::ShowWindow(QWidget* form, IZRClass* owner)
{
    // A null form, or one that is not a `TForm`, is ignored without a message.
    if (auto* window = qobject_cast<TForm*>(form))
        FWindow->Area().ShowWindow(*window, owner);
}

void THost::ShowStatusText(const QString& text)
{
    FWindow->statusBar()->showMessage(text);
}

void THost::Warning(const QString& text)
{
    ShowWarning(text);
}

bool THost::SaveImage(const QString& path, const QImage& image, TImageFormat format)
{
    return SavePicture(path, image, format);
}

void THost::BeginProgress()
{
    FWindow->Progress().Begin();
}

void THost::EndProgress()
{
    FWindow->Progress().End();
}

bool THost::SetProgress(double percent)
{
    return FWindow->Progress().SetProgress(percent);
}

QString THost::GetBasePath() const
{
    return BaseKey;
}

QString THost::GetSettingsFolder() const
{
    return ConfigurationFolder() + '/';
}

} // namespace zr::host
