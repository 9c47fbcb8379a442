#pragma once

#include "api/status.h"
#include "platform/widgets/form.h"

namespace zr {

/// A view window. It answers the host's five messages (save filter, save, copy, current data,
/// report) from its picture, its text exports and its report lines.
class TViewForm : public TForm {
public:
    /// `owner` is the wrapper or client in the field's object list, or null for a window on its own.
    explicit TViewForm(IZRClass* owner);

    void Dispatch(TMessage& message) override;
    /// Removes the owner from its field, which ends both.
    void FormClose() override;

    /// Null once the window is destroyed.
    IZRClass* Owner() const { return IsDestroyed() ? nullptr : FOwnerForm; }
    /// What the window shows, for files and the clipboard.
    QImage DrawPicture() { return DrawPictureAt(1); }
    /// The same drawn again with `ratio` pixels to each of the window's own, for print. A picture that is no
    /// drawing, such as a camera's, may come as it is.
    virtual QImage DrawPictureAt(double ratio) = 0;

protected:
    /// The descriptions of the text exports, such as "Text file", which follow the two picture formats.
    virtual QStringList TextFormats() const { return {}; }
    /// Writes the export at `index` of `TextFormats`.
    virtual TStatus SaveText(const QString& path, int index);
    /// The field that is active while the window is: the owner's, unless overridden.
    virtual IZRDataField* CurrentField() const;
    /// The text under the picture: `SourceLines` of the current field, unless overridden.
    virtual QStringList ReportLines();

    virtual void GetSaveFilter(TWMGetSaveFilter& message);
    virtual void SaveToFile(const QString& path, int filterIndex);
    virtual void CopyToClipboard();
    virtual void GetCurrentData(TWMGetCurrentData& message);
    virtual void AddToReport(IZRReport& report);
    /// The picture drawn as large as the report asks, and never smaller than shown.
    QImage ReportPicture(const IZRReport& report);

    /// Trims `menu` to the window's own `keep` items, and lets the commands and services add theirs
    /// for the current field.
    void ExtendPopup(QMenu& menu, int keep);

private:
    IZRClass* FOwnerForm;
};

/// "File: " with the data set's name and "Field: " with the field's; nothing for a null field.
QStringList SourceLines(const IZRDataField* field);

/// Two pictures side by side, or one above the other, from the top left corner on `background`.
QImage JoinPictures(const QImage& first, const QImage& second, Qt::Orientation orientation,
                    const QColor& background = Qt::white);

} // namespace zr
