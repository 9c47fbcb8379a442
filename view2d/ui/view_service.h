#pragma once

#include "api/events.h"
#include "api/view2d.h"
#include "framework/core/class_base.h"

#include <QObject>

namespace zr::view2d {

class TViewHub;

/// Opens views for the other modules and for the menus, and draws previews for the host.
class TView2DServiceObject final : public QObject, public TPlainClass, public IView2DServiceObject {
    Q_OBJECT

public:
    TView2DServiceObject(IZRFactoryClass& clients, TViewHub& hub);

    bool CreateView(IZRDataField* field) override;
    bool CreateView(IZRDataSet* dataSet, const QString& type, const QString& name) override;
    void SetAutoOpen(bool autoOpen) override { FAutoOpen = autoOpen; }
    bool GetAutoOpen() const override { return FAutoOpen; }
    bool ShowView(IZRDataField* field) override;
    bool NewViewsCountRowsFromTop() const override;

    void HandleEvent(int event, void* a, void* b) override;

    /// Adds an item for each matrix field, which opens a new view of it.
    void AddFieldItems(QMenu& menu, IZRDataSet& dataSet);

signals:
    /// `field` may be null.
    void ActiveFieldChanged(zr::IZRDataField* field);

private:
    void BuildFieldMenu(const PopupEventRecord& record);
    void FieldItemClick(int dataSetId, const QString& displayName);

    IZRFactoryClass& FClients;
    TViewHub& FHub;
    bool FAutoOpen = true;
};

/// Opens a view when the user opens its data set.
class TView2DSetCompanion final : public TPlainClass {
public:
    TView2DSetCompanion(IZRFactoryClass* factory, IView2DServiceObject& service);

    void HandleEvent(int event, void* a, void* b) override;

private:
    void AutoOpen();

    IView2DServiceObject& FService;
    QString FPreferredType;
};

/// The type of the field that is shown where nobody names one.
inline constexpr char TopographyType[] = "Topography";

bool IsMatrixField(IZRDataField* field);

/// A name as the caption of a menu item, in which "&" would mark a key.
inline QString MenuCaption(QString name)
{
    return name.replace('&', "&&");
}

} // namespace zr::view2d
