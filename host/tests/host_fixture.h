#pragma once

#include "host/host.h"
#include "host/services/named_service.h"
#include "platform/data/matrix_data.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zr::host {

/// A named object or a companion whose handler the test supplies.
class TReceiver final : public TNamedService {
public:
    using THandler = std::function<void(IZRClass& self, int event, void* a)>;

    explicit TReceiver(THandler handler = {}) : TNamedService("TReceiver"), FHandler(std::move(handler)) {}

    void HandleEvent(int event, void* a, void*) override
    {
        // A copy, since the handler may destroy this object.
        if (const THandler handler = FHandler)
            handler(*this, event, a);
    }

private:
    THandler FHandler;
};

/// The real host without modules, on a configuration folder of its own.
class THostFixture : public testing::Test {
protected:
    THostFixture()
    {
        qputenv("XDG_CONFIG_HOME", Folder.path().toLocal8Bit());
        Host.emplace(THostOptions{});
    }

    ~THostFixture() override
    {
        Host.reset();
        qputenv("XDG_CONFIG_HOME", FEarlierConfiguration);
    }

    static IZRDataField* AddMatrix(IZRDataSet* dataSet, const QString& name)
    {
        return TPMatrixDataBase::CreateZRMatrixData(dataSet, "Topography", name, 4, 3, dt4r);
    }

    /// An open, unsaved data set with the matrices "A" and "B".
    IZRDataSet* OpenNewSet(const QString& name = "scan")
    {
        const IH<IZRDataSet> dataSet = Host->CreateDataSet();
        dataSet->SetName(name);
        AddMatrix(dataSet, "A");
        AddMatrix(dataSet, "B");
        Host->DataSets()->Add(dataSet);
        return dataSet;
    }

    template <class T>
    T& Find(const QString& name)
    {
        T* found = Host->MainWindow()->findChild<T*>(name);
        if (!found)
            throw std::runtime_error("The main window has no " + name.toStdString());
        return *found;
    }

    void Trigger(const QString& name) { Find<QAction>(name).trigger(); }

    QTemporaryDir Folder;
    test::TScriptedDialogs Dialogs;
    std::optional<THost> Host;

private:
    QByteArray FEarlierConfiguration = qgetenv("XDG_CONFIG_HOME");
};

} // namespace zr::host
