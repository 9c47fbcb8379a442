#include "processing/flatten/ui/flatten_commands.h"

#include "processing/flatten/core/flatten.h"

namespace zr::flatten {

namespace {

constexpr char RectKey[] = "Rect";
constexpr char DirectionKey[] = "DirX";
constexpr char PositionKey[] = "pos";

bool IsLine(TSelectionType type)
{
    return type == TSelectionType::LineX || type == TSelectionType::LineY;
}

} // namespace

TCmdFlattenBase::TCmdFlattenBase(TRectRepair repair, QString titleSuffix)
    : FRepair(repair), FTitleSuffix(std::move(titleSuffix))
{
    FMenuPath = "Process\\Flatten";
    FToolBarName = "ToolBarProcess";
    FGroup = "Flatten";
    FOwnerFile = "zrfltn.dll";
    FEnabled = false;
}

bool TCmdFlattenBase::IsApplicable(IZRDataField* field, IZRClass* form) const
{
    IView2D* view = form && TVisibleCmdEx::IsApplicable(field, form) ? FindView2D(field) : nullptr;
    return view && Accepts(view->GetSelection());
}

void TCmdFlattenBase::Execute(QObject*)
{
    const IH<IZRDataField> field = FHost->ActiveDataField();
    if (!field)
        return;
    TParameterList items;
    items.SetValue(TParameterList::DataFieldKey, field->GetDisplayName());
    DescribeSelection(TSelection::Of(FindView2D(field)), items);
    if (Run(field, items))
        RecordOperation(field, FProtocolKey, items);
}

bool TCmdFlattenBase::ProtocolHandler(IZRDataSet* target, const QString&, const QStringList& params)
{
    const TParameterList items(params);
    return Run(RecordedField(target, items), items);
}

bool TCmdFlattenBase::Accepts(TSelectionType type) const
{
    return type == TSelectionType::Rect;
}

void TCmdFlattenBase::DescribeSelection(const TSelection& selection, TParameterList& items) const
{
    if (const std::optional<TRect> rect = selection.Rect())
        items.SetValue(RectKey, FormatRect(rect->Ordered()));
}

bool TCmdFlattenBase::Run(IZRDataField* field, const TParameterList& items)
{
    // The record keeps the matrix rows; the name gives them as the view's Y axis shows them.
    const std::optional<TRect> rect = items.RectValue(RectKey);
    if (!rect)
        return false;
    // The name gives the samples that the repair reaches; the record keeps the rectangle as drawn.
    const TPZRMatrixData source(field);
    const TRect repaired = source ? rect->ClampedTo(source->GetNx(), source->GetNy()) : rect->Ordered();
    return Repair(field, "Flatten rect [" + FormatRect(RowAxisOf(field).Shown(repaired)) + "]" + FTitleSuffix,
                  [&](TPZRMatrixData& matrix) {
                      FRepair(*matrix, *rect);
                      return true;
                  });
}

bool TCmdFlattenBase::Repair(IZRDataField* field, const QString& title,
                             const std::function<bool(TPZRMatrixData&)>& rewrite)
{
    const IH<IZRDataField> result = MakeResultField(field, {title}, this, rewrite);
    if (result)
        ShowResult(result);
    return result;
}

TCmdFlatten::TCmdFlatten() : TCmdFlattenBase(FlattenRect, {})
{
    FName = "CmdFlatten";
    FDescription = "Flatten image";
    FHint = "Flatten selection";
    FBitmapName = "RC_FLATTEN";
    FMenuCaption = "&Flatten";
    FMenuItemName = "Selection";
    FButtonName = "FlattenBtn";
    FProtocolKey = "zrflatten";
}

bool TCmdFlatten::Accepts(TSelectionType type) const
{
    return IsLine(type) || TCmdFlattenBase::Accepts(type);
}

void TCmdFlatten::DescribeSelection(const TSelection& selection, TParameterList& items) const
{
    if (!IsLine(selection.Type) || selection.Nodes.empty())
        return TCmdFlattenBase::DescribeSelection(selection, items);
    const bool horizontal = selection.Type == TSelectionType::LineX;
    items.SetValue(DirectionKey, horizontal ? "1" : "0");
    items.SetValue(PositionKey, QString::number(horizontal ? selection.SampleAt(0).Y : selection.SampleAt(0).X));
}

bool TCmdFlatten::Run(IZRDataField* field, const TParameterList& items)
{
    const std::optional<int> pos = items.IntValue(PositionKey, 0);
    if (!pos)
        return false;
    const bool horizontal = items.Value(DirectionKey) == "1";
    if (!horizontal && items.Value(DirectionKey) != "0")
        return TCmdFlattenBase::Run(field, items);
    const int shown = horizontal ? RowAxisOf(field).Shown(*pos) : *pos;
    return Repair(field, (horizontal ? "Flatten X-line " : "Flatten Y-line ") + QString::number(shown),
                  [&](TPZRMatrixData& matrix) { return FlattenLine(*matrix, horizontal, *pos); });
}

TCmdFlattenRx::TCmdFlattenRx() : TCmdFlattenBase(FlattenRectX, " on X-direction")
{
    FName = "CmdFlattenAreaXdir";
    FDescription = FHint = "Flatten area on X-direction";
    FBitmapName = "RC_FLATTEN_RX";
    FMenuCaption = "Area on &X-direction";
    FMenuItemName = "Area on X-direction";
    FButtonName = "FlattenAreaXdirBtn";
    FProtocolKey = "zrflattenareaxdir";
}

TCmdFlattenRy::TCmdFlattenRy() : TCmdFlattenBase(FlattenRectY, " on Y-direction")
{
    FName = "CmdFlattenAreaYdir";
    FDescription = FHint = "Flatten area on Y-direction";
    FBitmapName = "RC_FLATTEN_RY";
    FMenuCaption = "Area on &Y-direction";
    FMenuItemName = "Area on Y-direction";
    FButtonName = "FlattenAreaYdirBtn";
    FProtocolKey = "zrflattenareaydir";
}

} // namespace zr::flatten
