/*
 * Answers a view window's messages by handing each to a virtual method, so a concrete window
 * supplies its picture and texts and inherits saving, copying and reporting. The picture formats
 * come first in the save filter and the text exports follow, and the index that comes back with a
 * save is read by that same order. The owner ties the window to its field, and closing the window
 * removes it from there.
 */
#include "framework/view_form.h"

#include "framework/module.h"
#include "platform/widgets/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace zr {

namespace {

// In the order of the filter entries in `GetSaveFilter`; a format added to one alone would shift
// the meaning of the index.
constexpr TImageFormat PictureFormats[] = {TImageFormat::Bmp, TImageFormat::Jpeg};
constexpr int PictureFormatCount = std::ssize(PictureFormats);

} // namespace

TViewForm::TViewForm(IZRClass* owner) : FOwnerForm(owner) {}

void TViewForm::Dispatch(TMessage& message)
{
    // Once the window is destroyed, a message does not reach the base class either.
    if (IsDestroyed())
        return;
    if (auto* filter = message.As<TWMGetSaveFilter>())
        GetSaveFilter(*filter);
    else if (const auto* save = message.As<TWMSaveToFile>(); save && !save->FileName.isEmpty())
        SaveToFile(save->FileName, save->FilterIndex);
    else if (message.As<TWMCopyToClipboard>())
        CopyToClipboard();
    else if (auto* current = message.As<TWMGetCurrentData>())
        GetCurrentData(*current);
    else if (const auto* entry = message.As<TWMAddToReport>(); entry && entry->Report)
        AddToReport(*entry->Report);
    else
        TForm::Dispatch(message);
}

void TViewForm::FormClose()
{
    // Done before `Destroy`, after which `Owner` answers null and the field could no longer be
    // found.
    if (IZRDataField* field = Owner() ? Owner()->GetDataField() : nullptr)
        field->Objects().Remove(Owner());
    Destroy();
}

TStatus TViewForm::SaveText(const QString&, int)
{
    return TStatus::Ok();
}

IZRDataField* TViewForm::CurrentField() const
{
    return Owner() ? Owner()->GetDataField() : nullptr;
}

QStringList TViewForm::ReportLines()
{
    return SourceLines(CurrentField());
}

void TViewForm::GetSaveFilter(TWMGetSaveFilter& message)
{
    message.Filter = "|Windows bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg";
    message.Extensions = {"bmp", "jpg"};
    for (const QString& description : TextFormats()) {
        message.Filter += QString("|%1 (*.txt)|*.txt").arg(description);
        message.Extensions.append("txt");
    }
}

void TViewForm::SaveToFile(const QString& path, int filterIndex)
{
    const TWaitCursor wait;
    // With two picture formats, index 2 is text export 0; an index beyond the last export writes
    // nothing.
    const int textIndex = filterIndex - PictureFormatCount;
    if (filterIndex >= 0 && filterIndex < PictureFormatCount)
        ModuleHost->SaveImage(path, DrawPicture(), PictureFormats[filterIndex]);
    else if (textIndex >= 0 && textIndex < TextFormats().size())
        ReportFailure(SaveText(path, textIndex));
}

void TViewForm::CopyToClipboard()
{
    QGuiApplication::clipboard()->setImage(DrawPicture());
}

void TViewForm::GetCurrentData(TWMGetCurrentData& message)
{
    message.Field = CurrentField();
    message.Form = Owner();
}

void TViewForm::AddToReport(IZRReport& report)
{
    report.AddPicture(ReportPicture(report));
    report.AddText(ReportLines());
    report.EndEntry();
}

QImage TViewForm::ReportPicture(const IZRReport& report)
{
    QImage shown = DrawPicture();
    // A picture 400 wide in a report that asks for 1200 is drawn again at ratio 3. A null picture
    // has width 0 and must not reach the division.
    const double ratio = shown.isNull() ? 1 : 1.0 * report.PictureWidth() / shown.deviceIndependentSize().width();
    return ratio > 1 ? DrawPictureAt(ratio) : shown;
}

void TViewForm::ExtendPopup(QMenu& menu, int keep)
{
    ModuleHost->Objects()->TrimMenu(&menu, keep);
    if (IZRDataField* field = CurrentField())
        ModuleHost->Objects()->BroadcastPopup({.DataField = field, .Items = &menu, .Form = Owner()});
}

QStringList SourceLines(const IZRDataField* field)
{
    if (!field)
        return {};
    return {"File: " + field->GetDataSet()->GetName(), "Field: " + field->GetDisplayName()};
}

QImage JoinPictures(const QImage& first, const QImage& second, Qt::Orientation orientation, const QColor& background)
{
    // Side by side, 300 x 200 and 100 x 250 give 400 x 250, with background below the first.
    const QPoint offset = orientation == Qt::Horizontal ? QPoint(first.width(), 0) : QPoint(0, first.height());
    const QRect secondArea(offset, second.size());
    QImage joined(first.rect().united(secondArea).size(), QImage::Format_RGB32);
    if (joined.isNull())
        return joined;
    joined.fill(background);
    {
        QPainter painter(&joined);
        painter.drawImage(first.rect(), first);
        painter.drawImage(secondArea, second);
    }
    // Set only after painting, so that the rectangles above are in pixels.
    joined.setDevicePixelRatio(first.devicePixelRatio());
    return joined;
}

} // namespace zr
