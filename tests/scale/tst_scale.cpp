// Every window on a screen scaled to 200 % (QT_SCALE_FACTOR=2 on a
// 1280 x 1024 offscreen screen, so 640 x 512 device-independent pixels):
// each lies, frame included, inside the screen's available area, the ones
// the design places at a fixed position moved only as far as needed; the
// pictures are drawn from sources fine enough to carry detail that a 1×
// picture scaled up does not; the window icons carry 128 and 256 pixels; and
// the picker hands the mixer the colour of the pixel shown under the
// pointer.

#include "colourlab/colourlabwindows.h"
#include "colourlab/colours.h"
#include "colourlab/mixerwindow.h"
#include "colourlab/pickerwindow.h"
#include "colourlab/picturebox.h"
#include "drill/drillwindow.h"
#include "launcher/aboutbox.h"
#include "launcher/aboutpicturewindow.h"
#include "launcher/menuwindow.h"
#include "quiz/meadowpicturewindow.h"
#include "quiz/sunsetpicturewindow.h"
#include "quiz/versionwindow.h"
#include "servicetime/calculatorwindow.h"

#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The mean square difference between neighbouring pixels, across and down:
// how much fine detail a picture carries (a sharp edge counts more than the
// same step blurred over several pixels).
double detail(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    qint64 count = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *next = reinterpret_cast<const QRgb *>(image.constScanLine(y + 1));
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int across = qGray(line[x]) - qGray(line[x + 1]);
            const int down = qGray(line[x]) - qGray(next[x]);
            sum += across * across + down * down;
            count += 2;
        }
    }
    return count ? sum / count : 0;
}

// The 1× picture stretched to `size` device pixels, as Qt draws a 1×
// picture on a scaled screen.
QImage scaledUp(const QString &resource, const QImage &shown)
{
    // Over what the window shows, so that a transparent background is the
    // window's, not black.
    QImage picture = shown.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    QPainter painter(&picture);
    painter.drawImage(picture.rect(),
                      QImage(resource).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

} // namespace

class TestScale final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowsInsideTheScreen_data();
    void windowsInsideTheScreen();
    void designPositionMovesOnlyAsFarAsNeeded();
    void picturesCarryDetail_data();
    void picturesCarryDetail();
    void windowIconsCarryLargeSizes_data();
    void windowIconsCarryLargeSizes();
    void pickerHandsTheShownColour();

private:
    QList<QPointer<QWidget>> m_windows;
    std::unique_ptr<veskalind::ColourLabWindows> m_colourLab;
};

void TestScale::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 512));
    common::setMessageBoxSink([](const common::MessageRecord &) {});
}

void TestScale::cleanup()
{
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
    m_windows.clear();
    m_colourLab.reset();
}

using WindowMaker = std::function<QWidget *(TestScale *)>;
Q_DECLARE_METATYPE(WindowMaker)

void TestScale::windowsInsideTheScreen_data()
{
    QTest::addColumn<WindowMaker>("make");
    const auto plain = [](auto construct) {
        return WindowMaker([construct](TestScale *) {
            QWidget *w = construct();
            common::showModeless(w);
            return w;
        });
    };
    QTest::newRow("launcher menu") << plain([] { return new tollimark::MenuWindow; });
    QTest::newRow("about box") << WindowMaker([](TestScale *) {
        tollimark::showAboutBox();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<tollimark::AboutBox *>(w))
                return w;
        }
        return static_cast<QWidget *>(nullptr);
    });
    QTest::newRow("about picture") << plain([] { return new tollimark::AboutPictureWindow; });
    QTest::newRow("quiz version") << plain([] { return new quendrilo::VersionWindow(1); });
    QTest::newRow("meadow picture") << plain([] { return new quendrilo::MeadowPictureWindow; });
    QTest::newRow("sunset picture") << plain([] { return new quendrilo::SunsetPictureWindow; });
    QTest::newRow("drill") << plain([] { return new brenquist::DrillWindow; });
    QTest::newRow("service time") << plain([] { return new hobrenzel::CalculatorWindow; });
    QTest::newRow("mixer") << WindowMaker([](TestScale *test) {
        test->m_colourLab = std::make_unique<veskalind::ColourLabWindows>();
        return static_cast<QWidget *>(&test->m_colourLab->showMixer());
    });
    QTest::newRow("picker") << WindowMaker([](TestScale *test) {
        test->m_colourLab = std::make_unique<veskalind::ColourLabWindows>();
        return static_cast<QWidget *>(&test->m_colourLab->showPicker());
    });
}

void TestScale::windowsInsideTheScreen()
{
    QFETCH(WindowMaker, make);
    QWidget *window = make(this);
    QVERIFY(window);
    m_windows << window;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
}

void TestScale::designPositionMovesOnlyAsFarAsNeeded()
{
    // The mixer's design position, (236, 327), would put its bottom below
    // the 512 pixels of the screen: it moves up, and sideways only as far as
    // its right edge needs.
    m_colourLab = std::make_unique<veskalind::ColourLabWindows>();
    veskalind::MixerWindow &mixer = m_colourLab->showMixer();
    QVERIFY(QTest::qWaitForWindowExposed(&mixer));
    const QRect frame = mixer.frameGeometry();
    // (Within a pixel: positions pass through device pixels and back.)
    QVERIFY2(std::abs(frame.x() - std::min(236, 640 - frame.width())) <= 1,
             qPrintable(QStringLiteral("frame at %1,%2, %3 wide").arg(frame.x()).arg(frame.y()).arg(frame.width())));
    QCOMPARE(frame.bottom(), 511);
    // The picker's, (164, 29), leaves its top inside: it moves left only as
    // far as its width needs, and not up.
    veskalind::PickerWindow &picker = m_colourLab->showPicker();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QRect pickerFrame = picker.frameGeometry();
    QVERIFY2(std::abs(pickerFrame.x() - std::min(164, 640 - pickerFrame.width())) <= 1
                 && std::abs(pickerFrame.y() - 29) <= 1,
             qPrintable(QStringLiteral("frame at %1,%2, %3 wide").arg(pickerFrame.x()).arg(pickerFrame.y()).arg(pickerFrame.width())));
}

void TestScale::picturesCarryDetail_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("source");
    QTest::newRow("about box") << WindowMaker([](TestScale *) {
        tollimark::showAboutBox();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<tollimark::AboutBox *>(w))
                return static_cast<QWidget *>(box->picture);
        }
        return static_cast<QWidget *>(nullptr);
    }) << u":/launcher/suite.png"_qs;
    const auto pictureOf = [](auto construct) {
        return WindowMaker([construct](TestScale *test) {
            auto *window = construct();
            test->m_windows << window;
            common::showModeless(window);
            return static_cast<QWidget *>(window->picture);
        });
    };
    QTest::newRow("quiz version icon") << WindowMaker([](TestScale *test) {
        auto *window = new quendrilo::VersionWindow(1);
        test->m_windows << window;
        common::showModeless(window);
        return static_cast<QWidget *>(window->icon);
    }) << u":/quiz/icon.png"_qs;
    QTest::newRow("about picture") << pictureOf([] { return new tollimark::AboutPictureWindow; })
                                   << u":/launcher/about.jpg"_qs;
    QTest::newRow("meadow picture") << pictureOf([] { return new quendrilo::MeadowPictureWindow; })
                                    << u":/quiz/picture1.jpg"_qs;
    QTest::newRow("sunset picture") << pictureOf([] { return new quendrilo::SunsetPictureWindow; })
                                    << u":/quiz/picture2.jpg"_qs;
    QTest::newRow("picker's start picture") << WindowMaker([](TestScale *test) {
        test->m_colourLab = std::make_unique<veskalind::ColourLabWindows>();
        return static_cast<QWidget *>(test->m_colourLab->showPicker().pictureBox);
    }) << u":/colourlab/start.jpg"_qs;
}

void TestScale::picturesCarryDetail()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, source);
    QWidget *picture = make(this);
    QVERIFY(picture);
    QVERIFY(QTest::qWaitForWindowExposed(picture->window()));
    m_windows << picture->window();
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.size(), picture->size() * 2);
    const double fine = detail(shown);
    const double coarse = detail(scaledUp(source, shown));
    QVERIFY2(fine > coarse * 1.1, qPrintable(QStringLiteral("detail %1 shown, %2 in the 1× picture scaled up")
                                                 .arg(fine)
                                                 .arg(coarse)));
}

void TestScale::windowIconsCarryLargeSizes_data()
{
    QTest::addColumn<QString>("resource");
    for (const char *resource : {":/launcher/suite.png", ":/colourlab/icon.png", ":/quiz/icon.png", ":/drill/icon.png",
                                 ":/drill/make10.png", ":/servicetime/icon.png"})
        QTest::newRow(resource) << QString::fromLatin1(resource);
}

void TestScale::windowIconsCarryLargeSizes()
{
    QFETCH(QString, resource);
    const QList<QSize> sizes = common::suiteIcon(resource).availableSizes();
    for (const int side : {64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

void TestScale::pickerHandsTheShownColour()
{
    m_colourLab = std::make_unique<veskalind::ColourLabWindows>();
    veskalind::PickerWindow &picker = m_colourLab->showPicker();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    veskalind::PictureBox *box = picker.pictureBox;
    QCOMPARE(box->size(), QSize(640, 480));
    const QImage shown = box->grab().toImage();
    // Points between device pixels, as a pointer on a 200 % screen reports
    // them; each must give the colour of the device pixel under it.
    for (const QPointF pos : {QPointF(10.25, 20.75), QPointF(100.5, 50.0), QPointF(33.75, 200.25)}) {
        QMouseEvent move(QEvent::MouseMove, pos, box->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        const QColor under = shown.pixelColor(int(pos.x() * 2), int(pos.y() * 2));
        veskalind::MixerWindow *mixer = m_colourLab->mixer();
        QVERIFY(mixer);
        QCOMPARE(mixer->colourBars[0]->value(), under.red());
        QCOMPARE(mixer->colourBars[1]->value(), under.green());
        QCOMPARE(mixer->colourBars[2]->value(), under.blue());
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setStyle(QStringLiteral("Fusion"));
    TestScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale.moc"
