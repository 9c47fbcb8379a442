#pragma once

#include "platform/data/matrix_data.h"
#include "platform/data/service_layer.h"
#include "view2d/core/regions.h"
#include "view2d/core/selection_type.h"

#include <map>

namespace zr::view2d {

/// A selection as it is drawn. The regions are the model's, and last until it changes.
struct TDrawnSelection {
    TSelectionType Kind = TSelectionType::None;
    TSelPoints Nodes;
    std::span<const TRegion> Regions;
    bool Active = true;
};

/// What one view has selected in a matrix. The nodes lie in the first object of the active service layer, or
/// without one in the model itself. It notifies nobody.
class TSelectionModel {
public:
    /// Also after the data changed: regions are dropped when the size is another.
    void SetMatrix(const TPZRMatrixData& matrix);

    TSelectionType Kind() const { return FSelKind; }
    /// Keeps the nodes as far as the new kind has them, and drops the regions.
    void SetKind(TSelectionType kind);

    /// Both give the nodes the count that the kind needs.
    TSelPoints LoadSelection() const;
    void StoreSelection(TSelPoints nodes);
    /// The same as other modules see them: a `closed` curve repeats its first node at the end.
    TSelPoints GetSelection(bool closed) const;
    void SetSelection(TSelPoints nodes, bool closed);

    /// The records of the current selection.
    const TRegion& Islands() const { return Records(ActiveKey()).Island; }
    const TIsoline& Isolines() const { return Records(ActiveKey()).Isoline; }
    /// Those that the current kind shows.
    std::span<const TRegion> Regions() const { return RegionsOf(ActiveKey(), FSelKind); }
    bool RegionsContain(TPoint sample) const;
    /// Grows the island or the isoline regions at the height of `seed`, which becomes the node. Nothing happens
    /// where there is no such height.
    void SelectRegions(TPoint seed, bool high);
    void SetIsolineLevel(double level);
    void InvertIslands();
    void ClearRegions();

    /// In the order in which they were shown.
    const std::vector<TPServiceLayer>& ShownLayers() const { return FShownLayers; }
    bool IsShown(const IZRDataField* layer) const;
    IZRDataField* ActiveLayer() const { return FActiveLayer.GetField(); }
    /// Not `Kind` once another view has changed the layer.
    TSelectionType ActiveLayerKind() const;
    /// Shows and activates a new layer. The data set's first takes over the selection; later ones start empty.
    /// A field that cannot hold a selection is removed from its data set.
    void AddLayer(IZRDataField* layer);
    /// Shows the layer too, where it is hidden.
    void ActivateLayer(IZRDataField* layer);
    void HideLayer(IZRDataField* layer);
    /// Hides a layer that is deleted, and forgets its regions.
    void RemoveLayer(IZRDataField* layer);

    /// The model's own selection, or else the objects of the shown layers with the active layer last.
    std::vector<TDrawnSelection> DrawnSelections() const;

private:
    struct TRecords {
        TRegion Island;
        TIsoline Isoline;
    };

    /// A layer's system number in the upper half and its object in the lower; 0 for the model's own selection.
    using TKey = std::uint32_t;

    static TKey KeyOf(const TPServiceLayer& layer, int object);
    TKey ActiveKey() const;
    const TRecords& Records(TKey key) const;
    std::span<const TRegion> RegionsOf(TKey key, TSelectionType kind) const;
    TSelPoints Normalized(TSelPoints nodes, TSelectionType kind) const;
    void ActivateFirstShownLayer();
    void AppendObjects(const TPServiceLayer& layer, std::vector<TDrawnSelection>& drawn) const;

    TPZRMatrixData FMatrix;
    int FNx = 0;
    int FNy = 0;
    TSelectionType FSelKind = TSelectionType::None;
    TSelPoints FNodes;
    std::map<TKey, TRecords> FRecords;
    std::vector<TPServiceLayer> FShownLayers;
    TPServiceLayer FActiveLayer;
    TPslSelPoints FActivePoints;
};

} // namespace zr::view2d
