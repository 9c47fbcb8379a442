#pragma once

#include "api/module.h"
#include "platform/widgets/form.h"

namespace zr {

/// A page for one of the host's panels. It makes and owns a `T`, a `TForm`, and passes events on to it.
template <class T>
class TZRFrame final : public IZRFrame {
public:
    /// `arguments` go to the page's constructor.
    template <class... Arguments>
    TZRFrame(QString path, QString caption, Arguments&&... arguments)
        : FControl(new T(std::forward<Arguments>(arguments)...)), FCaption(std::move(caption)), FPath(std::move(path))
    {}
    ~TZRFrame() override { delete FControl.data(); }
    Q_DISABLE_COPY_MOVE(TZRFrame)

    T* operator->() const { return FControl; }
    T& operator*() const { return *FControl; }

    QWidget* GetControl() const override { return FControl; }
    QString GetPath() const override { return FPath; }
    QString GetCaption() const override { return FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }
    bool GetFlag() const override { return false; }

    int SendEvent(int event, void* a = nullptr, void* b = nullptr) override
    {
        TWMZREvent message(event, a, b);
        if (FControl)
            FControl->Dispatch(message);
        return message.Result;
    }

private:
    QPointer<T> FControl;
    QString FCaption;
    QString FPath;
};

} // namespace zr
