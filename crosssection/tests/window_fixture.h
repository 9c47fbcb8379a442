#pragma once

#include "api/view1d.h"
#include "platform/data/table_data.h"
#include "platform/widgets/chart.h"
#include "tests/support/test_bed.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gmock/gmock.h>

namespace zr::test {

/// Drives the active profile window and its pages.
class TProfileBed : public testing::Test, protected TTestBed {
protected:
    using TTestBed::TTestBed;

    TGQChart& Chart() { return Find<TGQChart>("IMCrossSection", &ActiveWindow()); }
    QString Statistics() { return Find<QPlainTextEdit>("Memo", &Find<QWidget>("FADCrossSection")).toPlainText(); }

    template <class T = QAbstractButton>
    T& Control(const QString& name)
    {
        return Find<T>(name, &Find<QWidget>("FCSProperties"));
    }

    void Choose(const QString& list, const QString& entry)
    {
        auto& box = Control<QComboBox>(list);
        ASSERT_GE(box.findText(entry), 0) << entry;
        box.setCurrentText(entry);
        emit box.activated(box.currentIndex());
    }

    /// The pixel of a distance, just below the top of the plot area and so clear of the curves.
    QPoint Above(double distance) { return {Chart().ValueToPixel({distance, 0}).x(), Chart().GraphRect().top() + 1}; }

    /// The text of the window's entry in the report.
    QStringList Report()
    {
        struct TReport final : IZRReport {
            void AddText(const QStringList& lines) override { Lines << lines; }
            void AddPicture(const QImage&) override {}
            void EndEntry() override {}
            QStringList Lines;
        } report;
        TWMAddToReport message;
        message.Report = &report;
        ActiveWindow().Dispatch(message);
        return report.Lines;
    }

    QStringList Export(int filterIndex)
    {
        const QString path = Path(QString("export%1.txt").arg(++FExports));
        ExpectFile(path, filterIndex);
        Trigger("File/Save view...");
        return ReadText(path).split('\n', Qt::SkipEmptyParts);
    }

private:
    int FExports = 0;
};

} // namespace zr::test
