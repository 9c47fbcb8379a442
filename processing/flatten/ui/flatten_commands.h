#pragma once

#include "framework/command.h"
#include "framework/processing.h"
#include "framework/selection.h"

namespace zr::flatten {

/// Repairs the rectangle selected in the active 2D view. A click and a replay both run from the
/// items of the protocol record.
class TCmdFlattenBase : public TVisibleCmdEx {
public:
    bool IsApplicable(IZRDataField* field, IZRClass* form) const override;
    void Execute(QObject* sender) override;
    bool ProtocolHandler(IZRDataSet* target, const QString& paramText, const QStringList& params) override;

protected:
    using TRectRepair = void (*)(TPMatrixDataBase&, TRect);

    TCmdFlattenBase(TRectRepair repair, QString titleSuffix);

    virtual bool Accepts(TSelectionType type) const;
    virtual void DescribeSelection(const TSelection& selection, TParameterList& items) const;
    virtual bool Run(IZRDataField* field, const TParameterList& items);
    /// Makes the result field and shows it.
    bool Repair(IZRDataField* field, const TResultTexts& texts, const std::function<bool(TPZRMatrixData&)>& rewrite);

private:
    TRectRepair FRepair;
    QString FTitleSuffix;
};

/// Also repairs a selected row or column.
class TCmdFlatten final : public TCmdFlattenBase {
public:
    TCmdFlatten();

private:
    bool Accepts(TSelectionType type) const override;
    void DescribeSelection(const TSelection& selection, TParameterList& items) const override;
    bool Run(IZRDataField* field, const TParameterList& items) override;
};

class TCmdFlattenRx final : public TCmdFlattenBase {
public:
    TCmdFlattenRx();
};

class TCmdFlattenRy final : public TCmdFlattenBase {
public:
    TCmdFlattenRy();
};

} // namespace zr::flatten
