#pragma once

#include "afmclient/panel/controls.h"
#include "afmclient/range/area_picture.h"

#include <vector>

// The numbers of the three kinds of area, each tied to its selector. The edits follow a drag, its end is sent, and
// the selector shows what the instrument reports.

namespace zr::afmclient {

class TAreaFields : public QWidget {
public:
    /// Gives the selector the figure that the instrument has.
    virtual void LoadFigure() = 0;

protected:
    struct TCoordinate {
        const char* Name;
        const char* Caption;
        TParameterId Parameter;
        int Row;
        int Half;
    };

    /// A finished drag sends the `coordinates` in their order.
    TAreaFields(TAfmDoc& doc, const TGQAreaSelector& selector, std::span<const TCoordinate> coordinates);

    /// The selector's figure, in the order of the coordinates.
    virtual std::vector<double> Figure() const = 0;
    /// Shows what follows from the edits.
    virtual void UpdateInfo() {}

    void ShowFigure();
    TGQEdit& Edit(int coordinate) const { return *FEdits.at(coordinate); }
    TGQEdit* NewPointCount(const QString& name, TParameterId parameter);

    TAfmDoc& FDoc;
    QGridLayout* const FGrid = NewFieldGrid();

private:
    void SendFigure();

    std::vector<TGQEdit*> FEdits;
};

class TPointFields final : public TAreaFields {
public:
    TPointFields(TAfmDoc& doc, TGQPointSelector& selector);
    void LoadFigure() override;

private:
    std::vector<double> Figure() const override;

    TGQPointSelector& FSelector;
};

class TLineFields final : public TAreaFields {
public:
    TLineFields(TAfmDoc& doc, TGQLineSelector& selector);
    void LoadFigure() override;

private:
    std::vector<double> Figure() const override;
    void UpdateInfo() override;

    TGQLineSelector& FSelector;
    QLineEdit* edLnStep = NewReadout("edLnStep");
    QLineEdit* edLnWidth = NewReadout("edLnWidth");
};

class TMatrixFields final : public TAreaFields {
public:
    TMatrixFields(TAfmDoc& doc, TGQRectSelector& selector);
    void LoadFigure() override;

private:
    enum TEdge { Left, Right, Top, Bottom };

    std::vector<double> Figure() const override;
    void UpdateInfo() override;
    void LimitEdits();

    TGQRectSelector& FSelector;
    QLineEdit* edMtrStep = NewReadout("edMtrStep", "0 : 0");
    QLineEdit* edMtrWidth = NewReadout("edMtrWidth");
    QLineEdit* edMtrHeight = NewReadout("edMtrHeight");
};

} // namespace zr::afmclient
