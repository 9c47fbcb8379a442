#include "afmclient/tests/afm_bed.h"

#include "afmclient/link/settings.h"
#include "platform/data/property.h"

#include <QTreeWidget>

namespace zr::afmclient {

using test::WaitFor;

TAfmBed::TAfmBed(bool simulate, const QStringList& moreModules)
    : TTestBed(QStringList{"zrafmrpclient", "zrplt"} + moreModules, simulate)
{}

TAfmBed::~TAfmBed()
{
    if (Host().Objects()->Find(IView2DServiceObject::ServiceName) == &Views)
        Host().Objects()->Unregister(&Views);
}

void TAfmBed::RecordViews()
{
    Host().Objects()->Register(IView2DServiceObject::ServiceName, &Views);
    Host().Objects()->Register(IView1DServiceObject::ServiceName, &Views);
}

TServedBed::TServedBed()
{
    EXPECT_TRUE(Server.Listen(0));
    UsePort(Server.Port());
}

void TAfmBed::UsePort(int port)
{
    EXPECT_TRUE(ToptAfmConnect{.Port = port}.Write(Host().GetBasePath() + "\\RPAfmClient"));
    Restart();
}

void TAfmBed::Connect(bool asMaster)
{
    Trigger(asMaster ? "AFM/Connect as master" : "AFM/Connect as guest");
    ASSERT_TRUE(WaitFor([this] { return Text("edFbSetPoint") == "500"; }));
    Trigger("AFM/Show control panel");
}

void TAfmBed::Set(const QString& category, const QString& caption, simulator::TParameterId id, double value)
{
    Parameters.Set(id, value);
    for (QTreeWidgetItem* item : Find<QTreeWidget>("frmPropTable").findItems(caption, Qt::MatchRecursive)) {
        if (!item->parent() || !item->parent()->text(0).startsWith(category))
            continue;
        if (item->flags().testFlag(Qt::ItemIsUserCheckable))
            return item->setCheckState(1, value != 0 ? Qt::Checked : Qt::Unchecked);
        return item->setData(1, Qt::EditRole, value);
    }
    ADD_FAILURE() << "no parameter " << caption;
}

void TAfmBed::Choose(const QString& comboBox, int index)
{
    auto& box = Find<QComboBox>(comboBox);
    box.setCurrentIndex(index);
    emit box.activated(index);
}

IZRDataSet& TAfmBed::Run(const QString& button, const QString& message)
{
    const std::size_t before = OpenSets().size();
    ExpectDialog([&](QDialog& dialog) {
        EXPECT_TRUE(dialog.property("text").toString().contains(message)) << dialog.property("text").toString();
        EXPECT_EQ(OpenSets().size(), before + 1) << "the data is handed over before the box blocks";
        dialog.reject();
    });
    Press(button);
    EXPECT_TRUE(WaitFor([this] { return AllAnswered(); }));
    return *OpenSets().at(before);
}

void TAfmBed::StartLongScan()
{
    Press("sbtStartProcess");
    ASSERT_TRUE(WaitFor([this] {
        const auto* label = Host().MainWindow()->findChild<QWidget*>("lblLine");
        return label && Text("lblLine").section(' ', 1, 1).toInt() >= 3 && Text("sbtStartProcess") == "STOP";
    }));
}

std::vector<IZRDataSet*> TAfmBed::OpenSets()
{
    std::vector<IZRDataSet*> sets;
    Host().DataSets()->ForEach([&sets](IZRDataSet* set) { sets.push_back(set); });
    return sets;
}

void ExpectSamples(const IZRDataSet& dataSet, const simulator::TMatrixPlan& plan, std::optional<int> lines)
{
    ASSERT_EQ(dataSet.ListFieldsOfKind(TFieldKind::Matrix).size(), plan.Fields().size());
    for (int index = 0; index < std::ssize(plan.Fields()); ++index) {
        const simulator::TPlannedField& field = plan.Fields()[index];
        const TPZRMatrixData matrix = dataSet.FindField(field.Type, field.Name);
        ASSERT_TRUE(matrix) << field.Name;

        // A run that ended early leaves only the lines that were measured, in their places on the axes.
        TSPMMatrixMinInfo expected = field.Info;
        const bool byColumns = plan.PlaceOf(0, 0).X == plan.PlaceOf(0, plan.PointsPerLine() - 1).X;
        const int measured = byColumns ? matrix->GetNx() : matrix->GetNy();
        if (lines)
            ASSERT_GE(measured, *lines) << field.Name;
        else
            ASSERT_EQ(measured, plan.LineCount()) << field.Name;
        TPoint offset{expected.Nx, expected.Ny};
        for (int line = 0; line < measured; ++line) {
            for (const int point : {0, plan.PointsPerLine() - 1}) {
                const auto [x, y] = plan.PlaceOf(line, point);
                offset = {std::min(offset.X, x), std::min(offset.Y, y)};
            }
        }
        TSPMAxisInfo& slowAxis = byColumns ? expected.X : expected.Y;
        slowAxis.StartPoint += static_cast<float>((byColumns ? offset.X : offset.Y) * slowAxis.Scale);
        (byColumns ? expected.Nx : expected.Ny) = static_cast<std::uint16_t>(measured);
        ASSERT_EQ(RecordBytes(matrix->GetSPMMatrixMinInfo()), RecordBytes(expected)) << field.Name;

        for (int line = 0; line < measured; ++line) {
            for (int point = 0; point < plan.PointsPerLine(); ++point) {
                const auto [x, y] = plan.PlaceOf(line, point);
                ASSERT_EQ(matrix->GetRawValue(x - offset.X, y - offset.Y), plan.SampleAt(index, x, y))
                    << field.Name << ' ' << x << ',' << y;
            }
        }
    }
}

} // namespace zr::afmclient
