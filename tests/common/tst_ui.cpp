// Window support: twips, button codes, the graphical button's colours and
// mouse reports, fonts, message boxes and the activation event.

#include "common/ui.h"

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window that counts the mouse releases that reach it.
class Background final : public QWidget
{
public:
    int releases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

} // namespace

class TestUi : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void twips_data();
    void twips();
    void graphicalButtonColour();
    void graphicalButtonMouseUp_data();
    void graphicalButtonMouseUp();
    void japaneseFonts_data();
    void japaneseFonts();
    void messageBoxSink();
    void activation();
};

void TestUi::cleanup()
{
    common::setMessageBoxSink({});
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
}

void TestUi::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("exact") << 1575 << 105;
    QTest::newRow("rounds down") << 3972 << 265;
    QTest::newRow("rounds up") << 3495 << 233;
    QTest::newRow("nearest below") << 1702 << 113; // 113.47
    QTest::newRow("nearest above") << 1703 << 114; // 113.53
}

void TestUi::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(common::px(twips), pixels);
}

void TestUi::graphicalButtonColour()
{
    QWidget window;
    window.resize(200, 100);
    auto *button = new common::GraphicalButton(QStringLiteral("開始"), &window);
    button->setGeometry(10, 10, 100, 60);
    button->setBackColor(common::rgb(0xA0FB82));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A point of the face away from the caption shows exactly the colour.
    QCOMPARE(button->grab().toImage().pixelColor(8, 8), QColor(0xA0, 0xFB, 0x82));
    button->setBackColor(common::rgb(0xB9B9FF));
    QCOMPARE(button->grab().toImage().pixelColor(8, 8), QColor(0xB9, 0xB9, 0xFF));
    QCOMPARE(button->backColor(), QColor(0xB9, 0xB9, 0xFF));
}

void TestUi::graphicalButtonMouseUp_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << Qt::LeftButton << 1 << 1;
    QTest::newRow("right") << Qt::RightButton << 2 << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 4 << 0;
}

void TestUi::graphicalButtonMouseUp()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    QFETCH(int, clicks);
    Background window;
    window.resize(200, 100);
    auto *b = new common::GraphicalButton(QStringLiteral("x"), &window);
    b->setGeometry(10, 10, 100, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ups(b, &common::GraphicalButton::mouseUp);
    QSignalSpy clicked(b, &QPushButton::clicked);
    QTest::mouseClick(b, button, {}, QPoint(50, 30));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0).at(0).toInt(), code);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(window.releases, 0); // the window behind never hears of it
}

void TestUi::japaneseFonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("fixed gothic") << "ＭＳ ゴシック" << "IPAGothic";
    QTest::newRow("proportional gothic") << "ＭＳ Ｐゴシック" << "IPAPGothic";
    QTest::newRow("heavy gothic") << "ＨＧｺﾞｼｯｸE-PRO" << "IPAPGothic";
    QTest::newRow("mincho") << "ＭＳ 明朝" << "IPAMincho";
}

void TestUi::japaneseFonts()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    const QFont font = common::windowFont(face, 19.8, true);
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.pixelSize(), 26); // 19.8 pt at 96 dpi
    QVERIFY(font.bold());
}

void TestUi::messageBoxSink()
{
    QList<common::MessageRecord> shown;
    common::setMessageBoxSink([&shown](const common::MessageRecord &r) { shown.append(r); });
    common::messageBox(nullptr, QStringLiteral("Tollimark211"), QStringLiteral("だめです"),
                       common::MessageIcon::Stop);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Tollimark211"));
    QCOMPARE(shown.at(0).text, QStringLiteral("だめです"));
    QCOMPARE(shown.at(0).icon, common::MessageIcon::Stop);
}

void TestUi::activation()
{
    auto *main = new QWidget;
    main->setWindowTitle(QStringLiteral("main"));
    auto *other = new QWidget;
    other->setWindowTitle(QStringLiteral("other"));
    auto *watcher = new common::ActivationWatcher(main);
    QSignalSpy activated(watcher, &common::ActivationWatcher::activated);

    common::showModeless(main);
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QCOMPARE(activated.count(), 1); // first shown

    common::showModeless(other);
    QTRY_COMPARE(QApplication::activeWindow(), other);
    other->close();
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QCOMPARE(activated.count(), 2); // back from another window of the program

    // Leaving for another application and coming back is no activation.

    QApplication::setActiveWindow(nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(nullptr));
    QApplication::setActiveWindow(main);
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QCOMPARE(activated.count(), 2);
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
