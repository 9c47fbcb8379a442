/*
 * Holds a view's selection: its kind, its nodes and the regions grown from a seed. The nodes live
 * in the points of the active layer, or in FNodes when there is none; LoadSelection and
 * StoreSelection hide the difference. Regions are kept beside the layers in FRecords, keyed by
 * layer and object. The active layer, its points and the kind belong together and change together
 * when layers are activated or hidden.
 */
#include "view2d/core/selection_model.h"

#include "view2d/core/region_finder.h"

#include <algorithm>
#include <cmath>

namespace zr::view2d {

namespace {

/// The object of a layer that holds a view's selection.
constexpr int SelectionObject = 1;

} // namespace

void TSelectionModel::SetMatrix(const TPZRMatrixData& matrix)
{
    FMatrix = matrix;
    // Regions are spans of sample indices and fit only a matrix of the same size. This must run
    // before FNx and FNy take the new size.
    if (FNx != matrix->GetNx() || FNy != matrix->GetNy())
        FRecords.clear();
    FNx = matrix->GetNx();
    FNy = matrix->GetNy();
}

void TSelectionModel::SetKind(TSelectionType kind)
{
    FSelKind = kind;
    FActiveLayer.SetObjectType(SelectionObject, SelTypeToName(kind));
    // Loading and storing under the new kind fits the old nodes to it, so FSelKind has to be set
    // before.
    StoreSelection(LoadSelection());
    ClearRegions();
    TRecords& records = FRecords[ActiveKey()];
    // Both records learn the side, as SetIsolineLevel later reads it from there.
    records.Island.High = records.Isoline.High = IsHigh(kind);
}

TSelPoints TSelectionModel::Normalized(TSelPoints nodes, TSelectionType kind) const
{
    NormalizeNodeCount(nodes, kind);
    // A line stored for a larger matrix lands on the last row: 300 in 256 rows becomes 255.
    if (kind == TSelectionType::LineX && nodes[0].y >= FNy)
        nodes[0].y = FNy - 1;
    if (kind == TSelectionType::LineY && nodes[0].x >= FNx)
        nodes[0].x = FNx - 1;
    return nodes;
}

TSelPoints TSelectionModel::LoadSelection() const
{
    return Normalized(ActiveLayer() ? FActivePoints.GetPoints() : FNodes, FSelKind);
}

void TSelectionModel::StoreSelection(TSelPoints nodes)
{
    // Only the node count is adjusted here. The pull to the last row or column is left to loading.
    NormalizeNodeCount(nodes, FSelKind);
    if (ActiveLayer())
        FActivePoints.SetPoints(nodes);
    else
        FNodes = std::move(nodes);
}

TSelPoints TSelectionModel::GetSelection(bool closed) const
{
    TSelPoints nodes = LoadSelection();
    if (closed && FSelKind == TSelectionType::Curve && nodes.size() > 2)
        nodes.push_back(nodes.front());
    return nodes;
}

void TSelectionModel::SetSelection(TSelPoints nodes, bool closed)
{
    // A, B, C, A becomes A, B, C, the reverse of what GetSelection adds. Three nodes or fewer stay
    // as they are, since a closed triangle already takes four.
    if (closed && FSelKind == TSelectionType::Curve && nodes.size() > 3) {
        while (nodes.size() > 1 && nodes.back() == nodes.front())
            nodes.pop_back();
    }
    StoreSelection(std::move(nodes));
}

TSelectionModel::TKey TSelectionModel::KeyOf(const TPServiceLayer& layer, int object)
{
    // The layer's number sits above the low 16 bits: layer 3 with object 1 gives 3 * 65536 + 1 =
    // 196609. Objects count from 1, so no layer's key collides with the 0 that ActiveKey uses
    // without a layer.
    return static_cast<TKey>(layer.GetSysNum()) << 16 | static_cast<TKey>(object);
}

TSelectionModel::TKey TSelectionModel::ActiveKey() const
{
    return ActiveLayer() ? KeyOf(FActiveLayer, SelectionObject) : 0;
}

const TSelectionModel::TRecords& TSelectionModel::Records(TKey key) const
{
    // A shared empty record stands in for a missing key, so that reading adds nothing to FRecords
    // and the reference stays valid.
    static const TRecords none;
    const auto found = FRecords.find(key);
    return found == FRecords.end() ? none : found->second;
}

std::span<const TRegion> TSelectionModel::RegionsOf(TKey key, TSelectionType kind) const
{
    // A span of exactly one region, even if that island has no lines. It points into the records,
    // so it must not be kept across changes to them.
    if (IsIsland(kind))
        return {&Records(key).Island, 1};
    if (IsIsoline(kind))
        return Records(key).Isoline.Regions;
    return {};
}

bool TSelectionModel::RegionsContain(TPoint sample) const
{
    return IsIsland(FSelKind) ? RegionContains(Islands(), sample) : IsolineContains(Isolines(), sample);
}

void TSelectionModel::SelectRegions(TPoint seed, bool high)
{
    const double level = FMatrix->GetValue(seed.X, seed.Y);
    if (!TRect::OfSize(FNx, FNy).Contains(seed.X, seed.Y) || !std::isfinite(level))
        return;
    const TRegionFinder finder(*FMatrix, level, high);
    if (IsIsland(FSelKind))
        FRecords[ActiveKey()].Island = finder.FloodIsland(seed);
    else
        FRecords[ActiveKey()].Isoline = {finder.Regions(), seed, level, high};
    // The seed becomes the selection's only node, replacing those stored before.
    StoreSelection({{static_cast<double>(seed.X), static_cast<double>(seed.Y)}});
}

void TSelectionModel::SetIsolineLevel(double level)
{
    // The side comes from the record, and the seed stays, although the regions are found anew over
    // the whole matrix.
    TIsoline& isoline = FRecords[ActiveKey()].Isoline;
    isoline.Level = level;
    isoline.Regions = TRegionFinder(*FMatrix, level, isoline.High).Regions();
}

void TSelectionModel::InvertIslands()
{
    InvertRegion(FRecords[ActiveKey()].Island, FNx, FNy);
}

void TSelectionModel::ClearRegions()
{
    // Only the spans and regions go; level, side and seed remain for a later SetIsolineLevel.
    TRecords& records = FRecords[ActiveKey()];
    records.Island.Lines.clear();
    records.Isoline.Regions.clear();
}

bool TSelectionModel::IsShown(const IZRDataField* layer) const
{
    return std::ranges::find(FShownLayers, layer, &TPServiceLayer::GetField) != FShownLayers.end();
}

void TSelectionModel::AddLayer(IZRDataField* layer)
{
    if (!layer)
        return;
    // The new layer is already in the data set's list, so a size of 1 means it is the first. It
    // then inherits the selection that the view held so far.
    const bool takesOver = TPServiceLayer::GetServiceLayerList(layer->GetDataSet()).size() <= 1;
    TPServiceLayer added(layer);
    if (added.GetCountObjects() == 0)
        added.AddObject(SelTypeToName(takesOver ? FSelKind : TSelectionType::None));
    TPslSelPoints points = added.GetObjectA(SelectionObject);
    // A layer that offers no selection points is taken out of the data set again and never shown.
    if (!points) {
        layer->GetDataSet()->RemoveField(layer);
        return;
    }
    // This has to precede ActivateLayer, which switches the points and the key that LoadSelection
    // and ActiveKey still read here.
    if (takesOver) {
        points.SetPoints(LoadSelection());
        FRecords[KeyOf(added, SelectionObject)] = Records(ActiveKey());
    }
    ActivateLayer(layer);
}

void TSelectionModel::ActivateLayer(IZRDataField* layer)
{
    const TPServiceLayer activated(layer);
    const TPslSelPoints points = activated.GetObjectA(SelectionObject);
    // Nothing has been changed yet, so a layer without points leaves the former one active.
    if (!points)
        return;
    if (!IsShown(layer))
        FShownLayers.push_back(activated);
    FActiveLayer = activated;
    FActivePoints = points;
    FSelKind = ActiveLayerKind();
    StoreSelection(points.GetPoints());
    // Adds a record only if the key has none, so regions from AddLayer or an earlier activation
    // survive.
    FRecords.try_emplace(ActiveKey(), TRecords{{.High = IsHigh(FSelKind)}, {.High = IsHigh(FSelKind)}});
}

TSelectionType TSelectionModel::ActiveLayerKind() const
{
    return SelNameToType(FActiveLayer.GetObjectType(SelectionObject));
}

void TSelectionModel::HideLayer(IZRDataField* layer)
{
    // The layer's record stays in FRecords, so its regions are back when it is shown again.
    std::erase_if(FShownLayers, [layer](const TPServiceLayer& shown) { return shown.GetField() == layer; });
    if (layer && layer == ActiveLayer())
        ActivateFirstShownLayer();
}

void TSelectionModel::RemoveLayer(IZRDataField* layer)
{
    // The next new layer may get the same number.
    if (const TPServiceLayer removed(layer); removed)
        FRecords.erase(KeyOf(removed, SelectionObject));
    HideLayer(layer);
}

void TSelectionModel::ActivateFirstShownLayer()
{
    // Cleared first, so that with no layer left to show the kind is None and the nodes come from
    // FNodes.
    FActiveLayer = {};
    FActivePoints = {};
    FSelKind = TSelectionType::None;
    if (!FShownLayers.empty())
        ActivateLayer(FShownLayers.front().GetField());
}

std::vector<TDrawnSelection> TSelectionModel::DrawnSelections() const
{
    std::vector<TDrawnSelection> drawn;
    // The active layer is held back and appended last, after those of the other layers.
    for (const TPServiceLayer& layer : FShownLayers) {
        if (layer.GetField() != ActiveLayer())
            AppendObjects(layer, drawn);
    }
    if (ActiveLayer())
        AppendObjects(FActiveLayer, drawn);
    else
        drawn.push_back({FSelKind, LoadSelection(), Regions()});
    return drawn;
}

void TSelectionModel::AppendObjects(const TPServiceLayer& layer, std::vector<TDrawnSelection>& drawn) const
{
    for (int object = 1; object <= layer.GetCountObjects(); ++object) {
        const TSelectionType kind = SelNameToType(layer.GetObjectType(object));
        const TKey key = KeyOf(layer, object);
        // ActiveKey names the first object, so further objects of the active layer are not marked
        // as active.
        if (const TPslSelPoints points = layer.GetObjectA(object))
            drawn.push_back({kind, Normalized(points.GetPoints(), kind), RegionsOf(key, kind), key == ActiveKey()});
    }
}

} // namespace zr::view2d
