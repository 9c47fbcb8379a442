#pragma once

#include "api/host.h"

namespace zr::host {

class TObjectRegistry;
class TReportWindow;
class TWindowArea;

// What the File menu does with the current window. Each answers false where the window does not offer it.
bool SaveView(TWindowArea& area);
bool CopyView(const TWindowArea& area);
bool AddViewToReport(TWindowArea& area, TReportWindow& report);

/// Opens a matrix or a table in the view of its kind. Answers whether there is such a view.
bool OpenField(const TObjectRegistry& objects, IZRDataField& field);

/// As `IZRHost::SaveImage`.
bool SavePicture(const QString& path, const QImage& picture, TImageFormat format);

} // namespace zr::host
