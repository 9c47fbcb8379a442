#pragma once

#include "api/data.h"

#include <QObject>

namespace zr::host {

class TDataSetManager;
class TFrameRegistry;
class TObjectRegistry;

/// The field, the form and the data set that commands work on. Tells the named objects and the
/// property pages when they change.
class TActiveData final : public QObject {
    Q_OBJECT

public:
    TActiveData(TDataSetManager& dataSets, TObjectRegistry& objects, std::vector<const TFrameRegistry*> pages);

    IZRDataField* Field() const { return FField; }
    IZRClass* Form() const { return FForm; }
    /// The active field's data set where that is open, else the open one that was worked with last.
    IZRDataSet* DataSet() const;

    void SetField(IZRDataField* field);
    void SetForm(IZRClass* form);
    /// Changes both at once, so that nobody sees the field of one window with the form of another.
    void Set(IZRDataField* field, IZRClass* form);
    /// Makes an open data set the active one, with its first field unless the active field is one of its own.
    void SetDataSet(IZRDataSet* dataSet);
    /// Lets go of a field that only a window showed, and that is in no open data set.
    void DropPrivateField();

    /// Tells everybody the present state, as if it had all changed.
    void Announce();

signals:
    void Changed();

private:
    void UpdateCommands();
    void RememberDataSet();
    void FieldGone(IZRDataField* field);

    TDataSetManager& FDataSets;
    TObjectRegistry& FObjects;
    std::vector<const TFrameRegistry*> FPages;
    IH<IZRDataField> FField;
    IZRClass* FForm = nullptr;
    int FLastDataSetId = 0;
};

} // namespace zr::host
