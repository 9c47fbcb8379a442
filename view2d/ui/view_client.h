#pragma once

#include "api/view2d.h"
#include "framework/form_wrapper.h"

namespace zr::view2d {

class TFView2D;
class TViewHub;

/// Stands for a 2D view in its field's object list, and is what other modules see of it.
class TView2D final : public TFormWrapper, public IView2D {
public:
    TView2D(IZRFactoryClass* factory, TViewHub& hub);
    ~TView2D() override;

    /// Null before the client is attached, and once its window is gone.
    TFView2D* Form() const;

    void HandleEvent(int event, void* a, void* b) override;

    TSelectionType GetSelection(TSelPoints* nodes) override;
    void SetSelection(TSelectionType type, const TSelPoints* nodes) override;
    TSelChangeEvent GetChangeHandler(TSelectionType type) const override;
    void SetChangeHandler(TSelectionType type, TSelChangeEvent handler) override;
    TPoint DataToPixel(double x, double y) const override;
    bool PaintHandler(TSelectionType type, bool add, TSelPaintEvent handler) override;
    void RedrawIfType(TSelectionType type) override;
    bool RowsFromTop() const override;

private:
    TForm* CreateForm() override;
    bool IsOwnPalette(void* palette) const;

    TViewHub& FHub;
};

} // namespace zr::view2d
