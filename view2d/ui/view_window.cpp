/*
 * Shows one matrix field as an image with a palette bar, and keeps window size, options, selection
 * and the shared pages in step with it. MIRefreshClick loads the field and hands the matrix to the
 * image, the bar and the selection; figures of the whole image are then worked out in slices by a
 * timer. Changes reach the pages through the hub, and only while this view is the current one. The
 * selection refers to FOptions and the image, so both must stay in place as long as it works.
 * FormDestroy undoes the connections before it empties the matrix.
 */
#include "view2d/ui/view_window.h"

#include "api/statistics.h"
#include "framework/core/class_base.h"
#include "framework/module.h"
#include "platform/system/numbers.h"
#include "platform/widgets/palette_bar.h"
#include "view2d/core/matrix_export.h"
#include "view2d/core/report_builder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

namespace zr::view2d {

namespace {

constexpr QSize SmallestWindow{170, 170};
constexpr QSize SmallestImage{5, 5};
/// A small matrix opens magnified, but its longer side not beyond this.
constexpr int LargestMagnifiedSide = 400;
/// Zooming stops here, where a window is many screens wide.
constexpr int LargestZoomedSide = 8192;
// Properties, Refresh and the separator, as CreateControls adds them. The number must follow if
// that menu changes.
constexpr int OwnPopupItems = 3;

void ShowProperties(const QString& page)
{
    ModuleHost->ViewPropertyFrames()->Show(page);
}

TRange ZRangeOf(IZRDataField* field)
{
    auto* statistics = FindService<IObjHD>();
    // Takes the range from the statistics service where there is one, else from the matrix itself.
    // If neither knows a range, a default one is used.
    return (statistics ? statistics->GetRange(field) : TPZRMatrixData(field)->GetRange()).value_or(TRange{});
}

} // namespace

TFView2D::TFView2D(IZRClass* client, TViewHub& hub)
    : TViewForm(client), FHub(hub), FOptions(hub.Defaults), GQMatrixImage(new TFieldImage(this, hub.LitContext)),
      GQPaletteBar(new TGQPaletteBar(this)), PopupMenu(new QMenu(this)), FSelection(*GQMatrixImage, FOptions)
{
    CreateControls();
    ConnectSelection();
    ShowOptions();
    // With an interval of 0 the timer fires whenever the event loop has handled what was waiting.
    FFiguresWork.setInterval(0);
    connect(&FFiguresWork, &QTimer::timeout, this, &TFView2D::WorkOnFigures);
    // Comes last, as it fills the controls and starts the timer set up above.
    MIRefreshClick();
}

void TFView2D::CreateControls()
{
    setObjectName("FView2D");
    setWindowTitle("2D view");
    setWindowIcon(ModuleIcon("RC_MODULEICON"));
    setMinimumSize(SmallestWindow);
    GQMatrixImage->setObjectName("GQMatrixImage");
    GQPaletteBar->setObjectName("GQPaletteBar");
    GQPaletteBar->AlignWith(*GQMatrixImage);
    GQPaletteBar->OnGetBarColor = std::bind_front(&TFView2D::GQPaletteBarGetBarColor, this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(GQMatrixImage, 1);
    layout->addWidget(GQPaletteBar);

    const auto showOwnPage = [] { ShowProperties(PagePath); };
    PopupMenu->setObjectName("PopupMenu");
    PopupMenu->addAction(ModuleText(12, "Properties"), this, showOwnPage)->setObjectName("MIProperties");
    PopupMenu->addAction(ModuleText(30, "Refresh"), this, &TFView2D::MIRefreshClick)->setObjectName("MIRefresh");
    PopupMenu->addSeparator();

    connect(GQMatrixImage, &TGQImage::DblClick, this, showOwnPage);
    connect(GQMatrixImage, &TGQImage::MouseMove, this, &TFView2D::ShowCursorInfo);
    connect(GQPaletteBar, &TGQImage::DblClick, this, [] { ShowProperties("Palette"); });
}

void TFView2D::ConnectSelection()
{
    // Setting the active form has the commands look at the selection again.
    connect(&FSelection, &TViewSelection::KindChosen, this, [this] {
        // The hub is told before the host, so that commands which look at the selection again find
        // this view current.
        if (FHub.View() != this)
            FHub.SetView(this);
        ModuleHost->SetActiveForm(Owner());
    });
    // Sets the form that is active already, only to have the commands look again. This view does
    // not become current by it.
    connect(&FSelection, &TViewSelection::KindChanged, this,
            [] { ModuleHost->SetActiveForm(ModuleHost->ActiveForm()); });
    connect(&FSelection, &TViewSelection::Changed, this, &TFView2D::UpdatePages);
    connect(&FSelection, &TViewSelection::Dragged, &FHub, &TViewHub::SelectionDragged);
    connect(&FHub, &TViewHub::LayerGone, this, &TFView2D::LayerGone);
}

IZRDataSet* TFView2D::DataSet() const
{
    return CurrentField() ? CurrentField()->GetDataSet() : nullptr;
}

void TFView2D::MIRefreshClick()
{
    IZRDataField* field = CurrentField();
    if (!TPZRMatrixData(field))
        return;
    // Taken before the matrix is replaced. If the number of samples stays the same, a refresh
    // keeps the size that the user gave the window.
    const QSize samplesBefore(FMatrix.Nx(), FMatrix.Ny());
    FMatrix = TShownMatrix(field, ZRangeOf(field));
    FPalette = FindCompanion<IPalette>(field);

    setWindowTitle(QString("%1 <%2>").arg(field->GetDisplayName(TNameScope::Program), field->GetDescription()));
    GQMatrixImage->ShowMatrix(FMatrix, FPalette);
    GQPaletteBar->Axis().SetTitle(AxisTitle(FMatrix.Info().Z, FMatrix.Z()));
    GQPaletteBar->Axis().SetRange(FMatrix.Z().Range.Min, FMatrix.Z().Range.Max);
    GQPaletteBar->Redraw();
    FSelection.SetMatrix(FMatrix.Matrix());

    // Must precede FitToMatrix, which reads the minimum size.
    setMinimumSize(SmallestWindow.expandedTo(ExtraSize() + SmallestImage));
    if (samplesBefore != QSize(FMatrix.Nx(), FMatrix.Ny()))
        FitToMatrix();
    if (!FMatrix.FiguresReady())
        FFiguresWork.start();
    UpdatePages();
}

void TFView2D::WorkOnFigures()
{
    // A slice of a few milliseconds, after which events are handled again.
    constexpr std::size_t SamplesASlice = 1 << 18;
    // 1 << 18 is 262144 samples, so a matrix of 1024 x 1024 holds four slices' worth. The timer
    // goes on until the matrix reports that it is done.
    if (!FMatrix.WorkOnFigures(SamplesASlice))
        return;
    FFiguresWork.stop();
    if (FHub.View() == this)
        emit FHub.FiguresReady();
}

void TFView2D::PaletteChanged(bool final)
{
    GQMatrixImage->PaletteChanged(final);
    GQPaletteBar->Redraw();
}

void TFView2D::SetOptions(const TViewOptions& options)
{
    // Both comparisons need the old options, so they are made before the assignment. Closing the
    // curve matters only while a curve is selected.
    const bool curveChanged = options.ClosedCurve != FOptions.ClosedCurve && FSelection.Kind() == TSelectionType::Curve;
    // Whoever shows the selection's rows, such as a profile's nodes grid, reads them anew.
    const bool rowsTurned = options.LeftTopAxis != FOptions.LeftTopAxis;
    FOptions = options;
    ShowOptions();
    // SelectionChanged also updates the pages, by way of its Changed signal, so UpdatePages is
    // called only in the other case.
    if (curveChanged || rowsTurned)
        FSelection.SelectionChanged();
    else
        UpdatePages();
}

void TFView2D::ShowOptions()
{
    GQMatrixImage->ApplyOptions(FOptions);
    GQPaletteBar->SetColor(FOptions.BkColor);
}

void TFView2D::UpdatePages()
{
    if (FHub.View() == this)
        emit FHub.ViewChanged();
}

void TFView2D::LayerGone(IZRDataField* layer)
{
    // The hub reports layers of any data set, and those of others are ignored. Removal goes
    // through Change, since it can alter the selection's kind.
    if (layer->GetDataSet() == DataSet())
        FSelection.Change(&TSelectionModel::RemoveLayer, layer);
}

QSize TFView2D::ExtraSize() const
{
    // What the window needs besides the samples: the width of the palette bar and the image's
    // surround. Sizes are converted between image and window by adding or subtracting this.
    return QSize(GQPaletteBar->sizeHint().width(), 0).grownBy(GQMatrixImage->Surround());
}

/// One pixel a sample, or as many whole pixels as it takes for the title and the axes to be readable.
void TFView2D::FitToMatrix()
{
    const QSize samples(FMatrix.Nx(), FMatrix.Ny());
    const int titleWidth = fontMetrics().horizontalAdvance(GQMatrixImage->Title() + "  ");
    const QSize readable = minimumSize().expandedTo({titleWidth + GQPaletteBar->sizeHint().width(), 0}) - ExtraSize();
    // Rounds up: to fill 250 pixels with 100 samples takes (250 + 99) / 100 = 3 pixels a sample.
    const auto timesToFill = [](int length, int count) { return (length + count - 1) / count; };
    const int wanted =
        std::max(timesToFill(readable.width(), samples.width()), timesToFill(readable.height(), samples.height()));
    // A longer side of 64 samples allows 400 / 64 = 6 pixels a sample. From 401 samples on the
    // quotient is 0 and is raised to 1, so a large matrix is never shrunk here.
    const int allowed = std::max(LargestMagnifiedSide / std::max(samples.width(), samples.height()), 1);
    // If the limit keeps the image below the readable size, the window still gets that size.
    SetClientSize((samples * std::min(wanted, allowed)).expandedTo(readable) + ExtraSize());
}

int TFView2D::GetZoom() const
{
    const QSizeF image = size() - ExtraSize();
    // The side that is magnified more decides: 256 x 256 samples on 512 x 300 pixels are 200
    // percent.
    return RoundToInt(100 * std::max(image.width() / FMatrix.Nx(), image.height() / FMatrix.Ny()));
}

void TFView2D::SetZoom(int percent)
{
    const double longerSide = std::max({FMatrix.Nx(), FMatrix.Ny(), 1});
    // With a longer side of 1024 samples the limit is 8192 / 1024 = 8, or 800 percent. A side
    // beyond 8192 would give less than 1, but 100 percent stays allowed.
    const double limited = std::min<double>(percent, 100 * std::max(LargestZoomedSide / longerSide, 1.0));
    const auto pixels = [limited](int samples) { return TruncToInt(samples * limited / 100); };
    SetClientSize(QSize(pixels(FMatrix.Nx()), pixels(FMatrix.Ny())) + ExtraSize());
}

/// At a corner the height follows the width; at an edge only with Shift.
void TFView2D::KeepAspect(TWMSizing& sizing) const
{
    const bool atCorner = sizing.Edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge)
                          && sizing.Edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (!atCorner && !QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        return;
    const double imageWidth = sizing.ClientSize.width() - ExtraSize().width();
    // The ratio holds for the image alone, so the extra size is taken off the width and added to
    // the height afterwards. An image 600 pixels wide of 400 x 200 samples becomes 300 high.
    sizing.ClientSize.setHeight(TruncToInt(imageWidth * FMatrix.Ny() / FMatrix.Nx()) + ExtraSize().height());
}

void TFView2D::ShowCursorInfo(const QMouseEvent* event)
{
    if (const std::optional<TCursorInfo> info = CursorInfoAt(event->position().toPoint())) {
        emit FHub.CursorMoved(*info);
        ModuleHost->ShowStatusText(info->Status);
    }
}

std::optional<TCursorInfo> TFView2D::CursorInfoAt(QPoint pixel) const
{
    // Once the window has ended, the matrix is empty and has no sample to describe.
    if (IsDestroyed() || !GQMatrixImage->DataRect().contains(pixel))
        return std::nullopt;
    const TDPoint point = GQMatrixImage->PixelToData(pixel);
    // The whole part of a position is its sample: (12.7, 3.2) lies in column 12 of row 3. The
    // row's number for display comes from the axis, which may count the other way.
    const TPoint sample{TruncToInt(point.x), TruncToInt(point.y)};
    return DescribeSample(FMatrix, sample, RowAxis().Shown(sample.Y));
}

std::optional<TCursorInfo> TFView2D::CursorInfoUnderMouse() const
{
    const QPoint pointer = QCursor::pos();
    const QWidget* under = QApplication::widgetAt(pointer);
    // Another widget on top of the image hides it from this test, but the image's own children
    // count as the image.
    if (under != GQMatrixImage && !GQMatrixImage->isAncestorOf(under))
        return std::nullopt;
    return CursorInfoAt(GQMatrixImage->mapFromGlobal(pointer));
}

TColor TFView2D::GQPaletteBarGetBarColor(double position) const
{
    // The position is a fraction of the range: from 10 to 30, 0.25 stands for the value 15.
    // Without a palette it becomes a grey level, with 0.5 giving 127.
    if (FPalette)
        return FPalette->GetColor(FMatrix.ZRange().Min + position * FMatrix.ZRange().Span());
    const int grey = TruncToIndex(255 * position, 0, 255);
    return {grey, grey, grey};
}

QStringList TFView2D::MeasurementReport(bool waitForFigures) const
{
    return TReportBuilder::Build(FMatrix, FSelection.Model(), SelectionKindName(FSelection.Kind()),
                                 FOptions.ClosedCurve, FOptions.LeftTopAxis, waitForFigures);
}

QImage TFView2D::DrawPictureAt(double ratio)
{
    // Applies a pending layout first, so that both parts are drawn at their final sizes.
    layout()->activate();
    return JoinPictures(GQMatrixImage->SaveToBitmap(ratio), GQPaletteBar->SaveToBitmap(ratio), Qt::Horizontal);
}

TStatus TFView2D::SaveText(const QString& path, int)
{
    IZRDataField* field = CurrentField();
    // The text filer service is preferred and gets a list of just this field. Without it the
    // samples are written here under two header lines.
    if (auto* filer = FindService<IDataTextFile>(TextFilerName))
        return filer->SaveFields(path, {&field, 1});
    return SaveSampleList(path, {"File name: " + DataSet()->GetName(), "Field: " + field->GetDisplayName()},
                          *FMatrix.Matrix());
}

void TFView2D::AddToReport(IZRReport& report)
{
    report.AddPicture(ReportPicture(report));
    report.AddText(ReportLines());
    report.AddText(MeasurementReport());
    report.EndEntry();
}

void TFView2D::Dispatch(TMessage& message)
{
    // A sizing message is dealt with here and not passed to the base.
    if (auto* sizing = message.As<TWMSizing>())
        KeepAspect(*sizing);
    else
        TViewForm::Dispatch(message);
}

void TFView2D::FormActivate()
{
    ModuleHost->AdditionalDataFrames()->Show(PagePath);
    // Done before the view becomes current, so that the pages, which SetView has updated, already
    // find the layer's new kind.
    FSelection.FollowActiveLayer();
    FHub.SetView(this);
}

void TFView2D::FormDestroy()
{
    FHub.disconnect(this);
    // The pages let go of the view while its matrix still exists. Another view that is current
    // stays so.
    if (FHub.View() == this)
        FHub.SetView(nullptr);
    FSelection.Detach();
    GQMatrixImage->Detach();
    FPalette = nullptr;
    FFiguresWork.stop();
    FMatrix = {};
}

void TFView2D::contextMenuEvent(QContextMenuEvent* event)
{
    // Makes the view under the menu current before other items are added to the menu.
    if (FHub.View() != this)
        FHub.SetView(this);
    ExtendPopup(*PopupMenu, OwnPopupItems);
    PopupMenu->popup(event->globalPos());
}

void TFView2D::resizeEvent(QResizeEvent*)
{
    // A resize may still arrive while the window ends. GetZoom divides by the matrix's size, which
    // FormDestroy has cleared, so nobody is asked to read the zoom then.
    if (!IsDestroyed())
        emit FHub.ZoomChanged();
}

} // namespace zr::view2d
