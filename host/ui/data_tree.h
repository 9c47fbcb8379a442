#pragma once

#include <QTimer>
#include <QTreeWidget>

#include <map>

namespace zr {
class IZRDataField;
class IZRDataSet;
} // namespace zr

namespace zr::host {

struct TCore;

/// The open data sets and their fields. A scan changes a field many times a second, so changes are
/// collected before they are shown, and only the previews in sight are drawn.
class TDataTree final : public QTreeWidget {
    Q_OBJECT

public:
    explicit TDataTree(TCore& core);

signals:
    void FieldChosen(zr::IZRDataField* field);
    void DataSetChosen(zr::IZRDataSet* dataSet);
    void OpenRequested(zr::IZRDataField* field);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Schedule(int delayMs);
    void Refresh();
    QTreeWidgetItem* GroupItem(const QString& group);
    void ListDataSet(IZRDataSet& dataSet, const QString& group);
    void ListField(IZRDataField& field, QTreeWidgetItem& parent);
    void SelectActive();
    void DrawPreviews();
    QIcon Preview(IZRDataField& field) const;
    void RemoveItem(QTreeWidgetItem* item);
    void Choose(const QTreeWidgetItem* item);
    void Open(const QTreeWidgetItem* item);

    TCore& FCore;
    /// An entry is removed as soon as its field or data set goes.
    std::map<IZRDataField*, QTreeWidgetItem*> FFieldItems;
    std::map<IZRDataSet*, QTreeWidgetItem*> FDataSetItems;
    std::map<QString, QTreeWidgetItem*> FGroupItems;
    QTimer FRefreshTimer;
    /// The selection is changing by the program's doing.
    bool FUpdating = false;
    bool FSelectionStale = false;
};

} // namespace zr::host
