// Damaged input for every reader. Whatever a reader makes of it, it must come back; the sanitizers judge the rest.
// ZR_MUTATION_SEED and ZR_MUTATION_FACTOR give other, and longer, runs.

#include "afmclient/link/wire.h"
#include "afmclient/parameters/nonlinearity.h"
#include "api/protocol.h"
#include "palette/core/palette_formats.h"
#include "platform/data/data_set.h"
#include "platform/data/property.h"
#include "platform/data/service_layer.h"
#include "platform/data/text_format.h"
#include "platform/data/vrx_format.h"
#include "platform/system/safe_file.h"
#include "protocol/core/stored_protocol.h"
#include "simulator/instrument/instrument.h"
#include "tests/journeys/journey.h"
#include "view2d/core/selection_block.h"
#include "view3d/core/settings_file.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <random>

#include <zlib.h>

namespace zr::test {
namespace {

/// The bytes of a number.
template <class T>
QByteArray BytesOf(T number)
{
    // The type decides the length: BytesOf<qint16>(-1) gives 2 bytes, BytesOf(qInf()) gives 8. The
    // bytes are in the machine's own order.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Damages a byte string with one to three random edits. Equal seeds and equal calls give equal
// damage, which is what makes a failing run repeatable.
class TMutator {
public:
    // A number from 0 to limit - 1. A limit of 0 counts as 1 and gives 0, so an empty string needs
    // no check before a position is drawn.
    int Below(qsizetype limit) { return static_cast<int>(FRandom() % std::max<qsizetype>(limit, 1)); }

    QByteArray Mutate(QByteArray bytes)
    {
        // Zero, -1 and the integer limits for counts and offsets; for measured values NaN,
        // infinity, numbers near the largest (3e38F, -1e308) and denormals (1e-44F, 5e-324).
        static const QByteArrayList extremes{
            BytesOf<qint16>(0),       BytesOf<qint16>(-1),     BytesOf<qint32>(-1), BytesOf<qint32>(INT_MAX),
            BytesOf<qint32>(INT_MIN), BytesOf<float>(qQNaN()), BytesOf(3e38F),      BytesOf(1e-44F),
            BytesOf(qQNaN()),         BytesOf(qInf()),         BytesOf(-1e308),     BytesOf(5e-324)};
        // For text readers: a bare sign, a number too long for 32 bits, an exponent without
        // digits, and separators where none belong.
        static const QByteArrayList words{"-",  "0",  "99999999999", "e308", "nan", "inf",
                                          "\n", "\t", " ",           "\"",   ";",   "="};
        for (int edits = 1 + Below(3); edits > 0; --edits) {
            const int at = Below(bytes.size());
            const QByteArray& extreme = extremes[Below(extremes.size())];
            // Of eight draws two insert a word, one removes bytes, two flip a bit and three
            // overwrite a number. An empty string can only be inserted into, as the bit flip needs
            // a byte to work on.
            switch (bytes.isEmpty() ? 0 : Below(8)) {
            case 0:
            case 1:
                bytes.insert(at, words[Below(words.size())]);
                break;
            case 2:
                // Half of the removals take 1 to 4 bytes, the others anything up to the whole
                // length. What would reach beyond the end is clipped.
                bytes.remove(at, 1 + Below(Below(2) ? 4 : bytes.size()));
                break;
            case 3:
            case 4:
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
                break;
            // An odd position is rounded down, 7 to 6. Eight bytes put at 6 into a piece of 10
            // would make it 14 long, and it is cut back to 10. The edit is made on a copy because
            // the old size is still needed for the cut.
            default:
                // Numbers mostly lie on even offsets. The size stays, so that the checks of it are passed.
                bytes = QByteArray(bytes).replace(at & ~1, extreme.size(), extreme).left(bytes.size());
            }
        }
        return bytes;
    }

private:
    // Without the variable the value is 0, so ordinary runs all use the same seed.
    std::mt19937 FRandom{static_cast<unsigned>(qEnvironmentVariableIntValue("ZR_MUTATION_SEED"))};
};

/// Sound input, in pieces of which one at a time is damaged, and the way in which the program takes it.
struct TInput {
    QByteArrayList Pieces;
    // Called once a round with all pieces, damaged or not. It must close what it opens, or the
    // rounds would pile up in the program.
    std::function<void(const QByteArrayList& pieces)> Read;
};

QByteArray FileBytes(const QString& path)
{
    QByteArray bytes;
    // A failure here also keeps the rounds from starting, as their loop checks for failures first.
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
}

TInput Block(const QByteArray& sound, const std::function<void(const QByteArray&)>& read)
{
    return {{sound}, [read](const QByteArrayList& pieces) { read(pieces.front()); }};
}

/// The file at `path` as it is now.
TInput File(const QString& path, const std::function<void(const QString&)>& read)
{
    // The sound bytes are read once, when the input is prepared. Every round then rewrites the
    // whole file, so damage does not add up from one round to the next.
    return Block(FileBytes(path), [=](const QByteArray& bytes) {
        QFile file(path);
        // The file stays open while the reader runs, so without the flush the reader could find it
        // empty or cut short.
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        read(path);
    });
}

/// A matrix with its palette, a table and a service layer.
IH<IZRDataSet> SmallDataSet(TJourney& program)
{
    IZRDataSet* dataSet = program.AddMatrix({.Nx = 5, .Ny = 4, .DataType = dt2s})->GetDataSet();
    program.AddTable("Curve", {{"Z", "nm", {0, 1, 2}}, {"D", "nA", {0, 1, 4}}}, dataSet);
    TPServiceLayer layer(TPServiceLayer::CreateServiceLayer(dataSet, "Step"));
    program.Select(dataSet->ListFields().front(), TSelectionType::Line, {{0, 0}, {3, 2}});
    program.Trigger("View/Service layers/" + layer.ServiceLayerFullName());
    program.Select(dataSet->ListFields().front(), TSelectionType::Curve, {{0, 0}, {3, 2}, {4, 0}});
    EXPECT_TRUE(program.Host().SaveDataSet(dataSet, program.Path("sound.vrx")));
    program.Host().CloseDataSet(dataSet);

    // Read back from the file, so that callers work on what the format really stores and not on
    // the set the program has just closed.
    const IH<IZRDataSet> stored(TZRDataSet::Create().Get());
    EXPECT_TRUE(LoadVrxFile(program.Path("sound.vrx"), *stored));
    return stored;
}

/// Opens the data set as a file, looks at all its fields, and closes it.
void OpenAndLook(TJourney& program, IZRDataSet& dataSet)
{
    // The set is encoded anew, so the file around the damaged properties is sound and the damage
    // gets as far as the code that uses them.
    ASSERT_TRUE(SaveVrxFile(program.Path("damaged.vrx"), dataSet));
    IZRDataSet* opened = program.Host().OpenFile(program.Path("damaged.vrx"));
    ASSERT_TRUE(opened);
    for (IZRDataField* field : opened->ListFields()) {
        for (const char* command : {"View/Service layers/1: Step", "View/Profile", "View/Histogram"}) {
            // Repeated for each command, since the window that the last one opened may have
            // changed what is active.
            program.Host().SetActiveDataField(field);
            // Damage may have cost a field its menu item, which is no failure.
            program.TriggerIfOffered(command);
        }
    }
    opened->SetModified(false);
    program.Host().CloseDataSet(opened);
}

TInput DataSetFile(TJourney& program)
{
    // The checksum at the end is cut off before the bytes are damaged, and the reader below
    // appends a fitting one.
    return Block(EncodeVrx(*SmallDataSet(program)).chopped(sizeof(quint32)), [](const QByteArray& bytes) {
        // Computed over the damaged bytes. With the old sum nearly every round would end at the
        // checksum test and never reach the parser.
        const auto sum = static_cast<quint32>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
        // Refusing the data is as good an outcome as reading it, so the result is dropped.
        std::ignore = DecodeVrx(QByteArray(bytes + BytesOf(sum)), *TZRDataSet::Create(), "damaged");
    });
}

TInput TextData(TJourney&)
{
    // A grid with its header and a table with named columns in one text, with both a point and a
    // comma inside numbers and a unit outside ASCII.
    return Block(
        "# Channel: Phase\n# Width: 1.5 µm\n# X offset: 2 µm\n# Value units: m\n1\t-2.25\t0,1\n1e-07\t5\t6\n"
        "\n# Columns: 2\nZ, nm\tD, nA\n0\t1\n2\t3\n",
        [](const QByteArray& text) { std::ignore = ReadFieldsFromText(text, *TZRDataSet::Create(), "damaged"); });
}

TInput StoredProperties(TJourney& program)
{
    const IH<IZRDataSet> dataSet = SmallDataSet(program);
    std::vector<IH<IZRDataProperty>> properties;
    QByteArrayList sound;
    for (IZRDataField* field : dataSet->ListFields()) {
        for (const QString& name : field->Properties().GetPropertyNames()) {
            // Both lists grow together, so piece i always belongs to property i.
            const auto& property = properties.emplace_back(field->Properties().GetProperty(name));
            sound.append(QByteArrayView(property->GetData(), property->GetSize()).toByteArray());
        }
    }
    // The holders are captured by value and keep the data set and its properties alive after this
    // function has returned.
    return {sound, [=, &program](const QByteArrayList& pieces) {
                // Writes all the properties, not just the damaged ones, which also undoes the
                // damage of the round before.
                for (qsizetype i = 0; i < pieces.size(); ++i) {
                    const auto bytes = std::as_bytes(std::span(pieces[i]));
                    properties[i]->SetData({bytes.begin(), bytes.end()});
                }
                OpenAndLook(program, *dataSet);
            }};
}

TInput ProtocolLines(TJourney& program)
{
    IZRDataField* field = program.AddMatrix({.Nx = 9, .Ny = 8});
    // Holds the set for the rest of this function, where the protocol is asked for by it.
    const IH<IZRDataSet> dataSet(field->GetDataSet());
    for (const char* command : {"Process/Flatten/Flatten", "Process/Flatten/Area on Y-direction",
                                "Functions/Filters/Pulse filter", "Functions/Filters/Medium filter"}) {
        program.Select(field, TSelectionType::Rect, {{2, 2}, {5, 6}});
        program.TriggerIfOffered(command);
    }
    EXPECT_TRUE(program.Host().RunFunction("Leveling :Plane", {}));
    QByteArrayList records;
    // No protocol at all becomes an empty list and is reported by the count below.
    for (const QString& record : program.Service<IProtocol>().GetProtocol(dataSet).value_or(QStringList()))
        records.append(record.toUtf8());
    // Five operations are tried, and menu commands that are not offered are passed over, so this
    // makes sure that there is enough to damage.
    EXPECT_GE(records.size(), 4);

    return {records, [field, &program](const QByteArrayList& pieces) {
                // A fresh set each round: the damaged records go into the copy, and the set that
                // is open in the program keeps its own.
                const IH<IZRDataSet> stored(TZRDataSet::Create().Get());
                field->CopyTo(stored);
                protocol::StoreProtocol(*stored, {pieces.begin(), pieces.end()});
                ASSERT_TRUE(SaveVrxFile(program.Path("damaged.vrx"), *stored));
                IZRDataSet* opened = program.Host().OpenFile(program.Path("damaged.vrx"));
                opened->SetModified(false);
                program.Host().CloseDataSet(opened);
            }};
}

TInput PaletteFile(TJourney& program)
{
    return File(program.Host().GetSettingsFolder() + "spectrum.pal", [](const QString& path) {
        palette::LoadPaletteFile(path, {-3, 40});
    });
}

TInput PaletteBlock(TJourney& program)
{
    // The sound block is built from a palette that is in use; value() throws if that file cannot
    // be read.
    const auto markers = palette::LoadPaletteFile(program.Host().GetSettingsFolder() + "ocean.pal", {0, 1});
    return Block(palette::EncodePaletteClipBlock(markers.value(), {0, 1}), [](const QByteArray& bytes) {
        palette::DecodePaletteClipBlock(bytes, {-3, 40});
    });
}

TInput SelectionBlock(TJourney&)
{
    return Block(view2d::WriteSelectionBlock({TSelectionType::Curve, {{0, 0}, {3, 2}, {4, 0}}}).value(),
                 [](const QByteArray& bytes) { view2d::ReadSelectionBlock(bytes); });
}

/// As the defaults of a new window, so that what was read is also drawn.
TInput View3DFile(TJourney& program)
{
    IZRDataField* field = program.AddMatrix({.Nx = 5, .Ny = 4});
    const QString path = program.Host().GetSettingsFolder() + "default.3dp";
    // Default settings serve as the sound file, so the format under test is the one that the
    // program writes itself.
    EXPECT_TRUE(view3d::SaveSettingsFile(path, {}));
    return File(path, [field, &program](const QString&) {
        program.Host().SetActiveDataField(field);
        program.Trigger("View/View 3D");
        // Paints at once. A paint that was merely scheduled would be lost when the window closes
        // on the next line.
        program.ActiveWindow().repaint();
        program.Close(program.ActiveWindow());
    });
}

TInput MaterialFile(TJourney& program)
{
    return File(program.Host().GetSettingsFolder() + "gold.mat", [](const QString& path) {
        // New for each round, so that nothing is left over from an earlier file.
        TView3DSettings settings;
        std::ignore = view3d::LoadMaterialFile(path, settings);
    });
}

/// The scanner's correction, as the nonlinearity dialog imports it and checks it before sending.
TInput CoefficientFile(TJourney& program)
{
    const QString path = program.Path("scanner.ini");
    EXPECT_TRUE(afmclient::TNcCubicRecord::Factory().Export(path));
    return File(path, [](const QString& file) {
        afmclient::TNcCubicRecord record;
        if (record.Import(file))
            std::ignore = record.Check();
    });
}

/// What the simulated instrument tells a master who runs each process once, on a few points.
QByteArrayList RecordedSession()
{
    using namespace simulator;
    struct TRecorder final : IClientLink {
        // Drops the frame header and keeps the bare message. A header with the right length and
        // sum is made again when the damaged message is sent.
        void Send(const QByteArray& frame) override { Messages.append(frame.mid(afmclient::FrameHeaderSize)); }
        QString Address() const override { return "127.0.0.1"; }
        bool IsKeepingUp() const override { return true; }

        QByteArrayList Messages;
    } master;
    TInstrument instrument(TPace::Fast);
    instrument.Attach(master);
    const auto request = [&](const TOutgoing& message) { instrument.Receive(master, message.Frame()); };

    request(TOutgoing::Text("I want be master!"));
    // Three points for each count keep the session short; the recorded messages are all sent again
    // in every round.
    for (const TParameterId count : {id::PointsX, id::PointsY, id::LinePoints, id::Cycles, id::Layers,
                                     id::DistancePoints, id::FrequencyPoints, id::SweepPoints, id::CurvePoints})
        request(TOutgoing(TMessageType::SetValue).Put<quint16>(1).Put(count.Group).Put(count.Id).Put(3.0));
    request(TOutgoing(TMessageType::Values).Put<quint16>(0xFFFF).Put<quint32>(0));
    // Marks where the answers to the greeting end. Up to here notifications are kept, and after it
    // they are filtered out.
    const qsizetype welcome = master.Messages.size();

    // Goes through the process numbers from 1 to that of DynamicSpectroscopy.
    for (quint16 process = 1; process <= qToUnderlying(TProcess::DynamicSpectroscopy); ++process) {
        // The body is that of a short drive, or of a force curve.
        request(TOutgoing::Process(TProcess(process), TProcessOp::Start, 0).Put<qint16>(1).Put(0.01).Put(600.0));
        // One process must have ended before the next is started, or the recording would lack its
        // run.
        EXPECT_TRUE(WaitFor([&] { return !instrument.IsRunning(); }));
    }
    instrument.Detach(master);

    // Later notifications come by the clock, and would make the runs differ.
    const QByteArray notification = BytesOf(TMessageType::Notification);
    QByteArrayList runs = master.Messages.mid(welcome);
    runs.removeIf([&](const QByteArray& message) { return message.startsWith(notification); });
    return master.Messages.first(welcome) + runs;
}

/// Played to the real client with all its windows, and with the byte sums put right.
TInput WireMessages(TJourney& program)
{
    // Shared because a std::function must be copyable, which a QTcpServer is not, and because the
    // server has to outlive this function.
    const auto server = std::make_shared<QTcpServer>();
    EXPECT_TRUE(server->listen(QHostAddress::LocalHost));
    // Restarts the program, so it comes before the panel is shown.
    program.UsePort(server->serverPort());
    program.Trigger("AFM/Show control panel");
    return {RecordedSession(), [server, &program](const QByteArrayList& messages) {
                program.Trigger("AFM/Connect as master");
                ASSERT_TRUE(WaitFor([&] { return server->hasPendingConnections(); }));
                const std::unique_ptr<QTcpSocket> client(server->nextPendingConnection());
                // The messages wait until the client regards itself as connected, which the
                // enabled menu item tells.
                ASSERT_TRUE(WaitFor([&] { return program.MenuItem("AFM/Disconnect").isEnabled(); }));
                for (const QByteArray& message : messages)
                    client->write(afmclient::MakeFrame(message));

                // The client reads up to the end of the stream before it lets the link go.
                bool ended = false;
                // Replaces the handler that agrees to everything, to notice the message about the
                // lost link. A dialog without a text property gives an empty string and changes
                // nothing.
                program.AnswerOthers(
                    [&](QDialog& box) { ended |= box.property("text").toString().contains("was lost"); });
                client->disconnectFromHost();
                // An EXPECT, so that the function goes on even when this fails: the handler refers
                // to the local flag and must be replaced before the flag is gone.
                EXPECT_TRUE(WaitFor([&] { return ended; }));
                program.AgreeToEverything();
                // Closes the sets that the messages brought about, so that each round starts from
                // the same state.
                for (IZRDataSet* dataSet : program.OpenSets()) {
                    dataSet->SetModified(false);
                    program.Host().CloseDataSet(dataSet);
                }
            }};
}

struct TReader {
    const char* Name;
    // Runs once per test and builds the sound input; the rounds call only the Read that it
    // returns.
    TInput (*Prepare)(TJourney&);
    int Rounds;
    /// How many of the pieces are damaged in each round.
    int Damaged = 1;
};

// Readers that work on bytes or a file alone get thousands of rounds. Those that take the whole
// program through its windows get few, with more damage in each: WireMessages makes 10 * 40 = 400
// draws. One piece can be drawn repeatedly, and the single piece of View3DFile is mutated five
// times a round.
constexpr TReader Readers[] = {
    {"DataSetFile", DataSetFile, 5000},
    {"TextData", TextData, 5000},
    {"StoredProperties", StoredProperties, 40, 3},
    {"ProtocolLines", ProtocolLines, 40, 4},
    {"PaletteFile", PaletteFile, 2000},
    {"PaletteBlock", PaletteBlock, 5000},
    {"SelectionBlock", SelectionBlock, 5000},
    {"View3DFile", View3DFile, 40, 5},
    {"MaterialFile", MaterialFile, 2000},
    {"CoefficientFile", CoefficientFile, 2000},
    {"WireMessages", WireMessages, 10, 40},
};

struct Mutation : testing::TestWithParam<TReader> {};

// The reader's name becomes the last part of the test name, so it must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(, Mutation, testing::ValuesIn(Readers), [](const auto& test) { return test.param.Name; });

TEST_P(Mutation, IsSurvived)
{
    // Runs without the simulated instrument; the one reader that needs a link brings its own
    // server.
    TJourney program(AllModules(), false);
    program.AgreeToEverything();
    const TInput input = GetParam().Prepare(program);
    TMutator mutator;
    // An unset or unreadable factor is 0 and is raised to 1.
    const int rounds = GetParam().Rounds * std::max(qEnvironmentVariableIntValue("ZR_MUTATION_FACTOR"), 1);
    // Stops at the first failure, including one from the preparation, so later rounds do not bury
    // it.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Each round starts from the sound pieces, so a failure depends on this round's damage and
        // not on a long chain of edits.
        QByteArrayList pieces = input.Pieces;
        for (int i = 0; i < GetParam().Damaged; ++i) {
            QByteArray& piece = pieces[mutator.Below(pieces.size())];
            piece = mutator.Mutate(piece);
        }
        input.Read(pieces);
    }
}

} // namespace
} // namespace zr::test
