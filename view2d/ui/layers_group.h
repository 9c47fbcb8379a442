#pragma once

#include <QGroupBox>

class QTableWidget;
class QToolButton;

namespace zr {
class IZRDataField;
}

namespace zr::view2d {

class TCmdSL;
class TViewHub;

/// The part of the settings page that lists the service layers, with marks for the shown ones and the active one.
class TLayersGroup : public QGroupBox {
public:
    TLayersGroup(TViewHub& hub, TCmdSL& command);

    void Localize();

private:
    enum TColumn { Name, Shown, Active, ColumnCount };

    void ArrangeControls();
    void UpdateLayers();
    /// Null where the row has none.
    IZRDataField* LayerAt(int row) const;
    void CellClick(int row, int column);
    void DeleteClick();
    void DeleteAllClick();

    TViewHub& FHub;
    TCmdSL& FCommand;
    QTableWidget* const sgrLayers;
    QToolButton* const sbtLayersAdd;
    QToolButton* const sbtLayersDel;
    QToolButton* const sbtLayersDelAll;
};

} // namespace zr::view2d
