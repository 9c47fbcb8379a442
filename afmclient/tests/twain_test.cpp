/*
 * Checks the TWAIN client on two levels. The lower tests hand a packed bitmap straight to the
 * decoder and run the client against a scripted entry point in place of a real source. The upper
 * ones drive the whole program through its menu, preference page and source window with the
 * simulated camera switched on or off. The script is static because the entry point is a plain
 * function without an object, so a test has to set it before it offers an event.
 */
#include "afmclient/camera/core/twain_client.h"
#include "afmclient/link/settings.h"
#include "afmclient/tests/afm_bed.h"
#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

#include <deque>

namespace zr::afmclient {
namespace {

using namespace twain;
using test::WaitFor;

/// A header that claims a huge image, before `rowBytes` bytes 0, 1, 2 ...
QByteArray PackedBitmap(qint32 width, qint32 height, quint16 bitCount, int rowBytes)
{
    TByteWriter dib;
    dib.Write<quint32>(40).Write<qint32>(width).Write<qint32>(height).Write<quint16>(1).Write<quint16>(bitCount);
    dib.Write<quint32>(0).Write<quint32>(0x7FFFFFFF).WriteBytes(QByteArray(16, 0));
    for (int i = 0; i < rowBytes; ++i)
        dib.Write<quint8>(i);
    return dib.Bytes();
}

TEST(Twain, APictureIsMeasuredByItsHeaderAndHeldAgainstTheBlock)
{
    // Three 24-bit pixels take 9 bytes, padded to 12, so two rows need exactly the 24 bytes given.
    // Rows are stored from the bottom up in blue, green, red order: pixel (0, 1) comes from bytes
    // 0 to 2 and pixel (2, 0) from bytes 18 to 20, which is 12 + 2 * 3.
    const QImage picture = CopyDibToBitmap(PackedBitmap(3, 2, 24, 24));
    ASSERT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(picture.pixel(0, 1), qRgb(2, 1, 0));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(20, 19, 18));

    // Each block breaks one rule: a byte short of 24, a depth of 32 bits although its 2 * 12 bytes
    // are there, a negative width, a size whose row length alone overflows 32 bits, and 15 bytes
    // that cannot hold the 40-byte header.
    for (const QByteArray& dib : {PackedBitmap(3, 2, 24, 23), PackedBitmap(3, 2, 32, 24), PackedBitmap(-3, 2, 24, 24),
                                  PackedBitmap(1 << 30, 1 << 30, 24, 24), QByteArray(15, 24)})
        EXPECT_TRUE(CopyDibToBitmap(dib).isNull());
}

/// A client whose source insists on 3 images, and ends its transfers as `Outcomes` say.
struct TScriptedTwain : CTwain {
    static inline std::deque<TReturnCode> Outcomes;
    static inline int Resets = 0;

    static TReturnCode Entry(TW_IDENTITY*, TW_IDENTITY*, TGroup, TArgumentType type, TOperationCode message, void* data)
    {
        if (type == DAT_CAPABILITY) {
            TW_CAPABILITY& capability = *static_cast<TW_CAPABILITY*>(data);
            if (message == MSG_SET)
                return TByteReader(*capability.hContainer).Read<TW_ONEVALUE>().Item == 3 ? TWRC_SUCCESS
                                                                                         : TWRC_CHECKSTATUS;
            capability.ConType = TWON_ONEVALUE;
            // Only the low 16 bits belong to a TWTY_INT16 item. The upper half is filled with
            // 0xABCD, so a client that reads all 32 bits does not arrive at 3.
            capability.hContainer = new QByteArray(TByteWriter().Write<TW_ONEVALUE>({TWTY_INT16, 0xABCD0003}).Bytes());
        } else if (type == DAT_EVENT) {
            static_cast<TW_EVENT*>(data)->TWMessage = MSG_XFERREADY;
            return TWRC_DSEVENT;
        } else if (type == DAT_IMAGENATIVEXFER) {
            // A cancelled transfer hands over a block too, so the client has to go by the return
            // code and not by the handle.
            if (Outcomes.front() != TWRC_FAILURE)
                *static_cast<TW_HANDLE*>(data) = new QByteArray;
            return Outcomes.front();
        } else if (message == MSG_ENDXFER) {
            // The outcome is dropped only here, so the native transfer before it can look at the
            // front without using it up. The count reported is what remains of the script.
            Outcomes.pop_front();
            static_cast<TW_PENDINGXFERS*>(data)->Count = Outcomes.size();
        } else if (message == MSG_RESET) {
            ++Resets;
        }
        return TWRC_SUCCESS;
    }

    void ImageArrived(QByteArrayView, const TW_IMAGEINFO&) override { ++Images; }

    int Images = 0;
};

TEST(Twain, TakesTheSourcesCountAndGoesOnAfterACancelButNotAfterAFailure)
{
    TScriptedTwain client;
    EXPECT_FALSE(client.StartAcquisition(-1) || client.ChooseSource());
    EXPECT_EQ(client.LastResult(), TWRC_FAILURE);

    client.OpenManager(TScriptedTwain::Entry, qApp);
    ASSERT_TRUE(client.StartAcquisition(-1));
    EXPECT_EQ(client.TransferCount(), 3);

    // The first and third transfers deliver an image and the cancelled one between them is passed
    // over. The failure ends the run with one reset, so the last outcome must not become a third
    // image.
    client.Outcomes = {TWRC_XFERDONE, TWRC_CANCEL, TWRC_XFERDONE, TWRC_FAILURE, TWRC_XFERDONE};
    client.Resets = 0;
    QEvent event(QEvent::User);
    client.OfferMessage(event);
    EXPECT_EQ(client.Images, 2);
    EXPECT_EQ(client.Resets, 1);
}

struct TCameraBed : TAfmBed {
    explicit TCameraBed(bool simulate) : TAfmBed(simulate)
    {
        const ToptVideoCamera internal{.WindowCaption = "No such window", .Internal = true};
        // The base class has started the program by now, so the settings are followed by a restart
        // that lets it begin with them.
        EXPECT_TRUE(internal.Write(Host().GetBasePath() + "\\RPAfmClient"));
        Restart();
    }

    QDialog* SourceWindow() { return Host().MainWindow()->findChild<QDialog*>("CameraSourceWindow"); }
    void PressSource()
    {
        Find<QAbstractButton>("btnSource", Host().PreferencePages()->Find("Afm.Video camera")->GetControl()).click();
    }

    void Capture()
    {
        // The count is taken before the press, as the picture may arrive at once or only after
        // some events. A failed assertion leaves this helper but not the calling test.
        const std::size_t before = Windows().size();
        Press("btnCapture");
        ASSERT_TRUE(WaitFor([&] { return Windows().size() == before + 1; }));
    }
};

TEST(Twain, EachPictureOfTheSimulatedCameraGetsANumberedWindow)
{
    TCameraBed bed(true);
    bed.Trigger("AFM/Video camera");
    bed.Trigger("AFM/Video camera");
    bed.Capture();

    // A cancelled choice does not disturb the open source.
    bed.ExpectDialog([](QDialog& sources) { sources.reject(); });
    bed.PressSource();
    bed.Capture();
    bed.Close(*bed.Windows().front());
    bed.SourceWindow()->close();
    ASSERT_TRUE(WaitFor([&] { return !bed.SourceWindow(); }));

    bed.ExpectDialog([](QDialog& sources) { sources.accept(); });
    bed.PressSource();
    bed.Trigger("AFM/Video camera");
    bed.Capture();
    TForm& window = bed.ActiveWindow();
    // One of the two earlier windows is closed and the source was chosen anew, yet the number is
    // 3: it counts pictures taken, not windows open.
    EXPECT_EQ(window.windowTitle(), "Image 3");
    EXPECT_TRUE(window.isVisible());
    bed.Find<QAction>("CopyView").trigger();
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_EQ(picture.size(), QSize(480, 360));
    EXPECT_EQ(window.size(), picture.size());
    EXPECT_LT(qGray(picture.pixel(240, 10)), 90) << "the cantilever comes from the top";

    // Quitting with the source enabled leaves the manager fit for the next start.
    bed.Restart();
    bed.Trigger("AFM/Video camera");
    bed.Capture();
}

TEST(Twain, ThereIsNoSourceWithoutTheSimulation)
{
    // The settings still ask for the internal camera, so the simulation flag is the only
    // difference from the bed above.
    TCameraBed bed(false);
    bed.PressSource();
    bed.Trigger("AFM/Video camera");
    EXPECT_FALSE(bed.SourceWindow());
}

} // namespace
} // namespace zr::afmclient
