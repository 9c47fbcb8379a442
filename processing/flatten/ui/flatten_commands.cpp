/*
 * Turns a selection in a 2D view into parameter items and runs the matching repair from them.
 * Execute builds the items and records them after a successful run, while ProtocolHandler gets
 * them from a record, so both take the same route through Run and Repair to a new, shown field.
 * The base class handles rectangles with the repair function it was constructed with; TCmdFlatten
 * overrides three steps to add single rows and columns, told apart by the DirX item.
 */
#include "processing/flatten/ui/flatten_commands.h"

#include "processing/flatten/core/flatten.h"

#include <array>

namespace zr::flatten {

namespace {

constexpr char RectKey[] = "Rect";
constexpr char DirectionKey[] = "DirX";
constexpr char PositionKey[] = "pos";

bool IsLine(TSelectionType type)
{
    return type == TSelectionType::LineX || type == TSelectionType::LineY;
}

/// The rows as each of the Y axis's two ways of counting shows them.
std::array<TRowAxis, 2> AxesOf(IZRDataField* field)
{
    const TPZRMatrixData matrix(field);
    const int ny = matrix ? matrix->GetNy() : 0;
    // The order matters: callers unpack the pair as upward first, then from the top.
    return {TRowAxis{ny, false}, TRowAxis{ny, true}};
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
    // Without a form, or when the general test fails, the view is not looked up and the command
    // stays unavailable.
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
    // The record is written after the run has succeeded, so a refused selection leaves none.
    if (Run(field, items))
        RecordOperation(field, FProtocolKey, items);
}

bool TCmdFlattenBase::ProtocolHandler(IZRDataSet* target, const QString&, const QStringList& params)
{
    const TParameterList items(params);
    return Run(RecordedField(target, items, FDescription), items);
}

bool TCmdFlattenBase::Accepts(TSelectionType type) const
{
    return type == TSelectionType::Rect;
}

void TCmdFlattenBase::DescribeSelection(const TSelection& selection, TParameterList& items) const
{
    // Ordered but not clamped: the record keeps the selection as drawn, even past the border, and
    // the repair clamps it. Without a rectangle no item is set, and Run then refuses.
    if (const std::optional<TRect> rect = selection.Rect())
        items.SetValue(RectKey, FormatRect(rect->Ordered()));
}

bool TCmdFlattenBase::Run(IZRDataField* field, const TParameterList& items)
{
    const std::optional<TRect> rect = items.RectValue(RectKey);
    const TPZRMatrixData source(field);
    if (!rect || !source)
        return false;
    // The name gives the rectangle in matrix rows as the record keeps it, which a replay has without a view; the
    // description gives the samples that the repair reaches, with the rows counted both ways, since the view's Y
    // axis may count either way and be turned after the run.
    const auto titled = [this](const TRect& shown) {
        return "Flatten rect [" + FormatRect(shown) + "]" + FTitleSuffix;
    };
    // Used for the texts alone; FRepair gets the recorded rectangle and clamps it again. For 32
    // rows -3;2;7;40 becomes 0;2;7;31, and from the bottom rows 2 and 31 read 29 and 0.
    const TRect repaired = rect->ClampedTo(source->GetNx(), source->GetNy());
    const auto [upward, fromTop] = AxesOf(field);
    const QString name = titled(*rect);
    const QString description = QString("%1, samples [%2] from the top, [%3] from the bottom")
                                    .arg(name, FormatRect(fromTop.Shown(repaired)), FormatRect(upward.Shown(repaired)));
    return Repair(field, {name, description, {titled(upward.Shown(repaired)), titled(fromTop.Shown(repaired))}},
                  [&](TPZRMatrixData& matrix) {
                      FRepair(*matrix, *rect);
                      return true;
                  });
}

bool TCmdFlattenBase::Repair(IZRDataField* field, const TResultTexts& texts,
                             const std::function<bool(TPZRMatrixData&)>& rewrite)
{
    const IH<IZRDataField> result = MakeResultField(field, texts, this, rewrite);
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
    // A line selection without a node has no position to read below, so it falls back to the
    // rectangle's handling.
    if (!IsLine(selection.Type) || selection.Nodes.empty())
        return TCmdFlattenBase::DescribeSelection(selection, items);
    const bool horizontal = selection.Type == TSelectionType::LineX;
    items.SetValue(DirectionKey, horizontal ? "1" : "0");
    // LineX names a row, so its position is the Y of the node; LineY takes the X.
    items.SetValue(PositionKey, QString::number(horizontal ? selection.SampleAt(0).Y : selection.SampleAt(0).X));
}

bool TCmdFlatten::Run(IZRDataField* field, const TParameterList& items)
{
    // A rectangle's record has no pos item, and the default 0 lets it pass on to the test of DirX
    // below.
    const std::optional<int> pos = items.IntValue(PositionKey, 0);
    if (!pos)
        return false;
    const bool horizontal = items.Value(DirectionKey) == "1";
    if (!horizontal && items.Value(DirectionKey) != "0")
        return TCmdFlattenBase::Run(field, items);
    // A row as the record keeps it; the description adds it counted both ways, as the view's Y axis may count it.
    const auto named = [horizontal](int line) {
        return (horizontal ? "Flatten X-line " : "Flatten Y-line ") + QString::number(line);
    };
    // Turning the Y axis renumbers rows but not columns, so a column has the same name both ways.
    const auto shown = [&](const TRowAxis& rows) { return horizontal ? rows.Shown(*pos) : *pos; };
    const auto [upward, fromTop] = AxesOf(field);
    const QString name = named(*pos);
    const QString description =
        horizontal ? QString("%1, row %2 from the top, %3 from the bottom").arg(name).arg(*pos).arg(upward.Shown(*pos))
                   : name;
    // A pos beyond the matrix is caught by FlattenLine, whose false is passed on as the rewrite's
    // answer.
    return Repair(field, {name, description, {named(shown(upward)), named(shown(fromTop))}},
                  [&](TPZRMatrixData& matrix) { return FlattenLine(*matrix, horizontal, *pos); });
}

// The suffix passed to the base keeps this result's name distinct from that of the two-way repair
// of the same rectangle.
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
