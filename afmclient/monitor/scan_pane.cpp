/*
 * Shows one matrix field of a data set as a grey image, with a list to choose the channel and a
 * menu for refreshing, sizing and sending the picture. SetField is the way to a new field, whether
 * it comes from outside, the list or a change of layer, and it ends in RefreshAll. During a scan
 * SetScanned tells which lines are measured and RefreshLines draws the new ones. Both ways of
 * refreshing keep FRange, from which the greys are made, and FColoredSpan, the span at the last
 * colouring.
 */
#include "afmclient/monitor/scan_pane.h"

#include "afmclient/panel/controls.h"
#include "afmclient/processes/channel_names.h"
#include "platform/data/value_range.h"
#include "platform/system/numbers.h"

#include <QActionGroup>
#include <QBoxLayout>

#include <algorithm>

namespace zr::afmclient {

namespace {

struct TRefreshType {
    const char* Name;
    const char* Caption;
    // The image is rebuilt at line numbers that are multiples of this; 0 leaves rebuilding to the
    // Refresh command.
    int Period;
};

constexpr TRefreshType RefreshTypes[] = {
    {"miManual", "Manual", 0},     {"miEachLine", "Each line", 1}, {"miEvery5", "Every 5", 5},
    {"miEvery10", "Every 10", 10}, {"miEvery15", "Every 15", 15},  {"miEvery20", "Every 20", 20},
};

constexpr int ViewSizePercents[] = {25, 50, 100, 150, 200, 300, 400};
// How far the grey span may outgrow the coloured one before a recolouring: after colouring at a
// span of 100, one of 104 waits and one of 106 does not.
constexpr double VisibleWidening = 1.05;
/// The image's frame, on both sides together.
constexpr QSize ImageFrame{2, 2};

} // namespace

TfrmView2D::TfrmView2D(QWidget* parent)
    : QWidget(parent), cobSource(Named<QComboBox>("cobSource")), ScrollBox(Named<QScrollArea>("ScrollBox")),
      imgMatrix(Named<TGQMatrixImage>("imgMatrix")), PopupMenu(Named<QMenu>("PopupMenu", this))
{
    // A long channel name must not widen the pane, so the width the list asks for is ignored.
    cobSource->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    imgMatrix->LeftAxis().SetVisible(false);
    imgMatrix->BottomAxis().SetVisible(false);
    imgMatrix->SetMargins({});
    imgMatrix->setMinimumSize(1, 1);
    imgMatrix->OnGetValueColor = std::bind_front(&TfrmView2D::imgMatrixGetValueColor, this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setBackgroundRole(QPalette::Base);
    ScrollBox->setMinimumSize(1, 1);
    ScrollBox->setWidget(imgMatrix);
    ScrollBox->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(cobSource);
    layout->addWidget(ScrollBox);

    CreatePopupMenu();
    connect(cobSource, &QComboBox::activated, this, &TfrmView2D::cobSourceClick);
}

void TfrmView2D::CreatePopupMenu()
{
    PopupMenu->addAction("Refresh", this, &TfrmView2D::RefreshAll)->setObjectName("miRefresh");

    QMenu* refreshTypes = PopupMenu->addMenu("Refresh type");
    auto* group = new QActionGroup(this);
    for (const TRefreshType& type : RefreshTypes) {
        QAction* item = refreshTypes->addAction(type.Caption, this, [this, type] { FRefreshPeriod = type.Period; });
        item->setObjectName(type.Name);
        // An action group is exclusive by default, so choosing one period unchecks the last.
        item->setActionGroup(group);
        item->setCheckable(true);
        item->setChecked(type.Period == FRefreshPeriod);
    }

    PopupMenu->addSeparator();
    QMenu* viewSizes = PopupMenu->addMenu("View size");
    for (const int percent : ViewSizePercents) {
        // The division is by 100.0 because whole numbers would turn 25 / 100 into 0.
        const auto choose = [this, percent] { emit ViewSizeChosen(PaneSize(percent / 100.0)); };
        viewSizes->addAction(QString::number(percent) + '%', this, choose)->setObjectName(QString("mi%1").arg(percent));
    }

    PopupMenu->addSeparator();
    PopupMenu->addAction("Send to Area control panel", this, &TfrmView2D::miSendToDarClick)
        ->setObjectName("miSendToDar");

    imgMatrix->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imgMatrix, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { PopupMenu->popup(imgMatrix->mapToGlobal(position)); });
}

void TfrmView2D::SetField(IZRDataField* field)
{
    // The list is rebuilt when the data set changes and kept when just the field does. A null
    // field counts as a change, so the list is emptied.
    const bool sameSet = field && FField && field->GetDataSet() == FField->GetDataSet();
    FField = field;
    if (!sameSet)
        FillSourceList();
    if (!field)
        return imgMatrix->SetNewData({}, 0, 0);

    // In a multilayer set the list has one entry for each channel, held by the first field found,
    // so a field of another layer is matched by its base name.
    const auto source = std::ranges::find_if(FSources, [this, field](const IH<IZRDataField>& each) {
        return FMultilayer ? LayerBaseName(each) == LayerBaseName(field) : each == field;
    });
    cobSource->setCurrentIndex(static_cast<int>(source - FSources.begin()));
    RefreshAll();
}

void TfrmView2D::FillSourceList()
{
    cobSource->clear();
    FSources.clear();
    if (!FField)
        return;
    // The first field decides for the whole set whether it is multilayer.
    FMultilayer = IsLayerField(FField->GetDataSet()->FieldAt(0, 0));
    for (IZRDataField* field : FField->GetDataSet()->ListFields()) {
        const QString entry = FMultilayer ? LayerBaseName(field) : field->GetName();
        // The same channel comes back in further layers and is listed once. Skipping both
        // additions keeps FSources in step with the list, so an index is valid for both.
        if (FMultilayer && cobSource->findText(entry) >= 0)
            continue;
        cobSource->addItem(entry);
        FSources.emplace_back(field);
    }
}

void TfrmView2D::cobSourceClick()
{
    const int index = cobSource->currentIndex();
    if (index < 0)
        return;
    // A change of channel stays in the present layer; if the channel has no field there, the
    // listed one is shown.
    IZRDataField* inLayer = FMultilayer ? FindLayerField(FSources[index], GetLayerNumber(FField)) : nullptr;
    SetField(inLayer ? inLayer : FSources[index].Get());
}

void TfrmView2D::ShowNextChannel(int steps)
{
    if (cobSource->count() == 0)
        return;
    cobSource->setCurrentIndex((cobSource->currentIndex() + steps) % cobSource->count());
    // Setting the index does not emit activated, so the choice is carried out by hand. Two steps
    // from index 2 of 3 channels lead to (2 + 2) % 3 = 1.
    cobSourceClick();
}

void TfrmView2D::ShowLayer(int layer)
{
    // Does nothing for a set without layers, for a layer that is not found, or for the layer
    // already shown.
    if (IZRDataField* field = FMultilayer ? FindLayerField(FField, layer) : nullptr; field && field != FField)
        SetField(field);
}

void TfrmView2D::SetScanned(ScanPattern pattern, TLineSpan lines)
{
    // Just notes the lines; the image changes with the next refresh, so this has to be called
    // before it.
    FPattern = pattern;
    FScanned = lines;
}

QSize TfrmView2D::MatrixSize() const
{
    const TPZRMatrixData matrix(FField);
    return {matrix->GetNx(), matrix->GetNy()};
}

TRect TfrmView2D::ScannedCells() const
{
    return FPattern.Cells(FScanned.First, FScanned.Last, imgMatrix->Nx(), imgMatrix->Ny());
}

void TfrmView2D::RefreshAll()
{
    const TPZRMatrixData matrix(FField);
    // A hidden pane costs no reading, but it does not follow the data meanwhile either.
    if (isHidden() || !matrix)
        return;
    imgMatrix->SetNewData(matrix->ReadValues(), matrix->GetNx(), matrix->GetNy());
    // The zeros that are not scanned yet would take most of the grey scale.
    FRange = FScanned.IsEmpty() ? std::nullopt : matrix->GetRange(ScannedCells());
    // RefreshLines and FinishColors compare later spans with this one to see whether the colours
    // are out of date.
    FColoredSpan = GreyRange().Span();
    emit Refreshed();
}

void TfrmView2D::RefreshLines(const TLineSpans& lines)
{
    const TPZRMatrixData matrix(FField);
    if (isHidden() || !matrix)
        return;
    const auto rebuildsAt = [this](const TLineSpan& span) {
        return span.Last - span.Last % FRefreshPeriod >= span.First;
    };
    // The period is tested first because a remainder by 0 is undefined.
    if (FRefreshPeriod > 0 && std::ranges::any_of(lines.Spans(), rebuildsAt))
        return RefreshAll();

    for (const TLineSpan& span : lines.Spans()) {
        for (int line = span.First; line <= span.Last; ++line) {
            const std::vector<double> values = ReadScanLine(matrix, FPattern, line, TSampleOrder::Index);
            // The range can only widen here, and only by finite values, so an outlier stays in it
            // until RefreshAll measures anew.
            if (imgMatrix->UpdateDataRect(values, FPattern.Cells(line, line, matrix->GetNx(), matrix->GetNy())))
                FRange = UniteRanges(FRange, FiniteRange<double>(values));
        }
    }
    // Colouring all samples anew costs as much as the whole matrix, so it waits for a change that shows.
    if (GreyRange().Span() > FColoredSpan * VisibleWidening)
        RecolorToRange();
    emit Refreshed();
}

void TfrmView2D::FinishColors()
{
    // Makes up for a widening too small for RefreshLines to act on, so that the colours match the
    // final range.
    if (!isHidden() && GreyRange().Span() != FColoredSpan)
        RecolorToRange();
}

void TfrmView2D::RecolorToRange()
{
    FColoredSpan = GreyRange().Span();
    imgMatrix->Recolor();
}

void TfrmView2D::imgMatrixGetValueColor(int column, int row, int step, std::span<const double> values,
                                        std::span<QRgb> colors) const
{
    // The scanned cells and the range are worked out once for the call and not for each sample.
    const TRect scanned = ScannedCells();
    const TRange range = GreyRange();
    // A range from 2 to 12 gives 25.5 levels per unit, so a value of 7 comes to 127.5 before
    // truncation. A range without extent gives 0 here, which avoids the division and makes the
    // scanned samples white.
    const double levelsPerUnit = range.Span() > 0 ? 255 / range.Span() : 0;
    for (int i = 0; i < std::ssize(values); ++i) {
        const int grey = levelsPerUnit == 0 ? 255 : TruncToIndex((values[i] - range.Min) * levelsPerUnit, 0, 255);
        // The i-th value lies in column + i * step. Cells not scanned yet are teal, a colour no
        // measured value can have.
        colors[i] = scanned.Contains(column + i * step, row) ? qRgb(grey, grey, grey) : clTeal.ToRgb();
    }
}

QSize TfrmView2D::PaneSize(double scale) const
{
    // The scale applies to the samples alone; the frame and the list keep their size. At 50%, a
    // matrix of 256 by 256 needs a width of 128 + 2 = 130.
    return MatrixSize() * scale + ImageFrame + QSize(0, cobSource->sizeHint().height());
}

double TfrmView2D::ImageScale() const
{
    const QSize samples = ImageSamples();
    if (samples.isEmpty())
        return 0;
    const QSize pixels = imgMatrix->size() - ImageFrame;
    // The tighter direction decides: 400 by 200 pixels for 200 by 200 samples give 1, not 2. A
    // widget smaller than its frame would give a negative scale, which is raised to 0.
    return std::max(std::min(1.0 * pixels.width() / samples.width(), 1.0 * pixels.height() / samples.height()), 0.0);
}

void TfrmView2D::SetActualSize(bool on)
{
    // While the scroll area resizes its widget, the image fills the view. That has to be off
    // before the resize below, or the size set there would not last.
    ScrollBox->setWidgetResizable(!on);
    if (on)
        imgMatrix->resize(MatrixSize() + ImageFrame);
}

void TfrmView2D::miSendToDarClick()
{
    const QImage& image = imgMatrix->DataBitmap();
    const TRect cells = ScannedCells();
    // Cuts the picture down to what is scanned and inside the image; if nothing is left, nothing
    // is sent.
    const QRect part = QRect(cells.Left, cells.Top, cells.Columns(), cells.Rows()) & image.rect();
    if (!part.isEmpty())
        emit PictureSent(image.copy(part),
                         QTransform::fromScale(1.0 / image.width(), 1.0 / image.height()).mapRect(QRectF(part)));
}

} // namespace zr::afmclient
