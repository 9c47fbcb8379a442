#pragma once

#include "afmclient/parameters/document.h"

#include <QTreeWidget>

namespace zr::afmclient {

/// Every parameter in one list. It is as tall as its rows, for a page that scrolls it even while it is disabled.
class TfrmPropTable : public QTreeWidget {
public:
    explicit TfrmPropTable(TAfmDoc& doc);

private:
    void FillInspector();
    void AddParameter(QTreeWidgetItem& category, const TParameter& parameter);
    void OnItemChanged(const QTreeWidgetItem* item);

    TAfmDoc& FDoc;
    bool FShowingValue = false;
};

} // namespace zr::afmclient
