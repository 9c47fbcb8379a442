#pragma once

#include "afmclient/tests/afm_bed.h"
#include "platform/system/byte_reader.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace zr::afmclient {

/// A master with one tab of the panel in front, and a record of the values that it sends.
class TTabFixture : public testing::Test, public TServedBed {
protected:
    /// Pairs of an id within its group and a value.
    using TSent = std::vector<std::pair<int, double>>;

    void Open(int tab, const QString& frame)
    {
        Connect();
        Find<QAction>("actShowLogEx").trigger();
        Find<QTabWidget>("pgc").setCurrentIndex(tab);
        FFrame = &Find<QWidget>(frame);
        Sync();
    }

    /// Names repeat among the tabs.
    template <class T = QWidget>
    T& Own(const QString& name)
    {
        return Find<T>(name, FFrame);
    }

    /// Waits until all that was sent has been answered, and all that the answers have sent too.
    void Sync()
    {
        for (int round = 0; round < 2; ++round) {
            const auto echoes = [this] { return Log().filter("R: 04 00 01 00 03 00 11 00").size(); };
            const auto before = echoes();
            Set("Generator", "Kf", Kf, ++FMark);
            ASSERT_TRUE(test::WaitFor([&] { return echoes() > before; }));
        }
    }

    /// What was sent since the last call, once it has been answered.
    TSent TakeSent()
    {
        Sync();
        TSent sent;
        for (const QString& line : Log().filter("S: 05 00 01 00")) {
            const QByteArray message = QByteArray::fromHex(line.mid(3).toLatin1());
            TByteReader reader(message);
            reader.Skip(4);
            if (const auto parameter = reader.Read<simulator::TParameterId>(); parameter != Kf)
                sent.emplace_back(parameter.Id, reader.Read<double>());
        }
        Find<QPlainTextEdit>("NetLogMemo").clear();
        return sent;
    }

    TSent SentByClick(const QString& control)
    {
        test::Click(Own(control));
        return TakeSent();
    }

    TSent SentByEntry(const QString& edit, double value)
    {
        test::Enter(Own(edit), QString::number(value));
        return TakeSent();
    }

private:
    /// No tab shows it, so its echo can mark the end of the answers.
    static constexpr simulator::TParameterId Kf{3, 17};

    QStringList Log() { return Find<QPlainTextEdit>("NetLogMemo").toPlainText().split('\n'); }

    QWidget* FFrame = nullptr;
    int FMark = 1;
};

} // namespace zr::afmclient
