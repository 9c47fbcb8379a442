#pragma once

#include "api/view1d.h"
#include "framework/command.h"

// The three ways to a profile window. Each makes a new one with the factory `windows`.

namespace zr::crosssection {

/// "Show profile" for the matrix of a 2D view. It also draws the previews of tables.
class TCmdProfile : public TVisibleCmdEx {
public:
    explicit TCmdProfile(IZRFactoryClass& windows);

    void Execute(QObject* sender) override;
    void HandleEvent(int event, void* a, void* b) override;

    bool OpenProfile(IZRDataField* field);

private:
    IZRFactoryClass& FWindows;
};

/// The 1D view service, by which the host and other modules show a table.
class TCsSo : public TPlainClass, public IView1DServiceObject {
public:
    explicit TCsSo(IZRFactoryClass& windows) : TPlainClass(ServiceName), FWindows(windows) {}

    void ShowTable(IZRDataField* field) override;

private:
    IZRFactoryClass& FWindows;
};

/// Shows a table of a data set when the user opens its file.
class TCSDataSetCompanion : public TPlainClass {
public:
    TCSDataSetCompanion(IZRFactoryClass* factory, IView1DServiceObject& service)
        : TPlainClass(factory->GetName(), factory), FService(service)
    {}

    void HandleEvent(int event, void* a, void* b) override;

private:
    void OpenProfileForTable();

    IView1DServiceObject& FService;
};

} // namespace zr::crosssection
