/*
 * Carries out commands on the current window by sending its form a message, then reads the outcome
 * from that message or, for the report, from a count of entries. Fields go to the view service for
 * their kind, found in the registry. Pictures are encoded here, once a path and a format are
 * settled.
 */
#include "host/ui/view_commands.h"

#include "api/view1d.h"
#include "api/view2d.h"
#include "host/core/data_files.h"
#include "host/core/object_registry.h"
#include "host/ui/report_window.h"
#include "host/ui/window_area.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/dialogs.h"

#include <QScopeGuard>

namespace zr::host {

namespace {

// On Qt's scale of 0 to 100; the bitmap branch takes no quality.
constexpr int JpegQuality = 95;

} // namespace

bool SaveView(TWindowArea& area)
{
    if (!area.Current())
        return false;
    // The window may go while the dialog is open, so the pointer is guarded and checked again
    // before saving.
    const QPointer<TForm> form = &area.Current()->Form();

    // A window may prepare data for saving, make it the active field, and drop it when it is next asked
    // what it shows. So that question comes only at the end.
    const auto restore = qScopeGuard([&area] { area.RefreshActiveData(); });
    TWMGetSaveFilter formats;
    form->Dispatch(formats);
    if (formats.Filter.isEmpty())
        return false;

    // The dialog would take what follows a dot in the title for an extension.
    const QString proposed = FileStemOf(form->windowTitle()).replace('.', '_');
    const auto choice = AskSaveFile({"Save view", formats.Filter, proposed});
    if (choice && form && !form->IsDestroyed()) {
        TWMSaveToFile save;
        save.FileName = choice->Path;
        save.FilterIndex = choice->FilterIndex;
        form->Dispatch(save);
    }
    // Also after a cancelled dialog: the answer tells that the window offers saving, not that a
    // file was written.
    return true;
}

bool CopyView(const TWindowArea& area)
{
    if (!area.Current())
        return false;
    TWMCopyToClipboard copy;
    area.Current()->Form().Dispatch(copy);
    return true;
}

bool AddViewToReport(TWindowArea& area, TReportWindow& report)
{
    area.RefreshActiveData();
    if (!area.Current())
        return false;
    // The count rises only in EndEntry, so a form that adds nothing, or does not end its entry,
    // gives false.
    const int entriesBefore = report.EntryCount();
    TWMAddToReport add;
    add.Report = &report;
    area.Current()->Form().Dispatch(add);
    return report.EntryCount() > entriesBefore;
}

bool OpenField(const TObjectRegistry& objects, IZRDataField& field)
{
    if (field.GetKind() == TFieldKind::Matrix) {
        auto* views = objects.FindService<IView2DServiceObject>();
        return views && views->ShowView(&field);
    }
    // Kinds other than matrix and table have no view here and end in false.
    auto* profiles = objects.FindService<IView1DServiceObject>();
    if (!profiles || field.GetKind() != TFieldKind::Table)
        return false;
    profiles->ShowTable(&field);
    return true;
}

bool SavePicture(const QString& path, const QImage& picture, TImageFormat format)
{
    if (format == TImageFormat::Ask) {
        const auto choice = AskSaveFile({"Save picture", "Windows bitmap|*.bmp|JPEG file|*.jpg;*.jpeg", path});
        // Filter index 0 is the bitmap and any other is JPEG, so the nested call has a definite
        // format and does not ask again.
        return choice
               && SavePicture(choice->Path, picture, choice->FilterIndex == 0 ? TImageFormat::Bmp : TImageFormat::Jpeg);
    }
    // An empty picture is reported before any writing starts.
    if (picture.isNull())
        return ReportFailure(CannotWrite(path, "the picture is empty"));
    return ReportFailure(WriteFileSafely(path, [&](QIODevice& file) {
        return format == TImageFormat::Bmp ? picture.save(&file, "BMP") : picture.save(&file, "JPEG", JpegQuality);
    }));
}

} // namespace zr::host
