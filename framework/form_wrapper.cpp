/*
 * Opens a window on a data field and ties their lifetimes together through a wrapper that the
 * field owns. `AttachToField` adds the wrapper and sends it the attach event, on which it creates
 * its form.
 */
#include "framework/form_wrapper.h"

#include "framework/module.h"
#include "platform/widgets/dialogs.h"

namespace zr {

TFormWrapper::~TFormWrapper()
{
    if (FForm)
        FForm->Destroy();
}

void TFormWrapper::HandleEvent(int event, void* a, void* b)
{
    if (event == ZRE_ATTACH) {
        Attach(static_cast<IZRDataField*>(a));
        return;
    }
    // The wrapper drops its field before the form hears of the detachment.
    if (event == ZRE_DETACH)
        SetDataField(nullptr);
    if (FForm) {
        TWMZREvent message(event, a, b);
        FForm->Dispatch(message);
    }
}

void TFormWrapper::Attach(IZRDataField* field)
{
    if (FForm)
        return;
    SetDataField(field);
    try {
        FForm = CreateForm();
    } catch (const TCancelled&) {
        // The user knows.
    } catch (const std::exception& error) {
        ShowError(QString("The window cannot be opened: %1").arg(error.what()));
    }

    // Without a form the wrapper leaves the field that owns it, which may destroy it, so nothing
    // here may touch members afterwards.
    if (FForm)
        ModuleHost->ShowWindow(FForm, this);
    else if (field)
        field->Objects().Remove(this);
}

bool AttachToField(std::unique_ptr<IZRClass> object, IZRDataField* field)
{
    if (!object || !field || field->IsDetached())
        return false;
    const IH<IZRDataField> alive(field);
    ModuleHost->SetActiveDataField(field);
    const QString name = object->GetName();
    IZRClass* attached = field->Objects().Add(name, std::move(object));
    if (attached)
        attached->HandleEvent(ZRE_ATTACH, field, nullptr);
    // True means that the field took the object, not that a window opened.
    return attached != nullptr;
}

} // namespace zr
