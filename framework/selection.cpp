/*
 * Finds the 2D view of a field and turns what it shows into plain values: the counting direction
 * of its rows and a copy of its selection. View coordinates become whole samples in one place,
 * which the rectangle shares.
 */
#include "framework/selection.h"

#include "framework/module.h"
#include "platform/data/matrix_data.h"
#include "platform/system/numbers.h"

namespace zr {

IView2D* FindView2D(IZRDataField* field)
{
    if (!field)
        return nullptr;
    IZRClass* active = ModuleHost->ActiveForm();
    // The active form counts only if it shows this very field; otherwise the field's own object
    // list is searched.
    if (auto* view = dynamic_cast<IView2D*>(active); view && active->GetDataField() == field)
        return view;
    return dynamic_cast<IView2D*>(field->Objects().Find(IView2D::ObjectName));
}

TRowAxis RowAxisOf(IZRDataField* field)
{
    const TPZRMatrixData matrix(field);
    const int rows = matrix ? matrix->GetNy() : 0;
    if (const IView2D* view = FindView2D(field))
        return {rows, view->RowsFromTop()};
    // A field without a view, such as one that a replay or the command line works on, is seen in a new view.
    const auto* views = FindService<IView2DServiceObject>();
    return {rows, views && views->NewViewsCountRowsFromTop()};
}

TSelection TSelection::Of(IView2D* view)
{
    TSelection selection;
    if (view)
        selection.Type = view->GetSelection(&selection.Nodes);
    return selection;
}

TPoint TSelection::SampleAt(std::size_t node) const
{
    // A node at (3.9, 0.5) lies on sample (3, 0).
    return {TruncToInt(Nodes.at(node).x), TruncToInt(Nodes.at(node).y)};
}

std::optional<TRect> TSelection::Rect() const
{
    if (Type != TSelectionType::Rect || Nodes.size() < 2)
        return std::nullopt;
    const TPoint first = SampleAt(0);
    const TPoint second = SampleAt(1);
    return TRect{first.X, first.Y, second.X, second.Y};
}

} // namespace zr
