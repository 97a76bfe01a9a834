// The about box and the picture window it leads to, opened from the menu's
// title: the version line, the elliptic shape, the OK caption, the texts on
// a dark desktop, and both windows by keys and through the accessibility bus.

#include "launcherfixture.h"

#include "launcher/aboutbox.h"
#include "launcher/aboutpicturewindow.h"
#include "launcher/menuwindow.h"

#include "common/accessibility.h"
#include "common/ink.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QApplication>
#include <QPalette>
#include <QRegion>
#include <QtTest>

using namespace launchertest;
using namespace tollimark;

class TestAboutBox final : public QObject, private LauncherFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useAudioFile(); }
    void init() { prepareSuite(); }
    void cleanup() { closeEverything(); }
    void versionShapeAndPicture();
    void okCaption();
    void textUnderDarkPalette();
    void keyboardAlone();
    void accessibilityTree_data();
    void accessibilityTree();
    void escapeClosesBoxAndPicture();
};

void TestAboutBox::versionShapeAndPicture()
{
    showMenu();
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    QList<AboutBox *> boxes = openWindows<AboutBox>();
    QCOMPARE(boxes.size(), 1);
    AboutBox *box = boxes.at(0);
    // The suite's version 3.0.7, minor and revision run together.
    QCOMPARE(box->versionLabel->text(), QStringLiteral("バージョン  3.07"));
    QCOMPARE(AboutBox::versionLine(2, 1, 5), QStringLiteral("バージョン  2.15"));
    QCOMPARE(AboutBox::versionLine(10, 0, 12), QStringLiteral("バージョン  10.012"));

    // The window is cut to the ellipse inscribed in 450 x 200 pixels.
    const QRegion region = box->mask();
    QVERIFY(region.contains(QPoint(225, 100)));
    QVERIFY(region.contains(QPoint(5, 100)));
    QVERIFY(!region.contains(QPoint(3, 3)));       // top-left corner
    QVERIFY(!region.contains(QPoint(box->width() - 3, 3)));
    QCOMPARE(box->height(), 202);
    QVERIFY(!region.contains(QPoint(225, 201))); // below the ellipse, inside the window
    QVERIFY(!region.contains(QPoint(5, 195)));      // bottom-left corner

    // Opening it again keeps one box.
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    QCOMPARE(openWindows<AboutBox>().size(), 1);

    // Its picture, with any button, leads to the modal picture window.
    QTest::mouseClick(box->picture, Qt::RightButton);
    QTRY_COMPARE(openWindows<AboutBox>().size(), 0);
    const QList<AboutPictureWindow *> pictures = openWindows<AboutPictureWindow>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(QApplication::activeModalWidget(), pictures.at(0));
    QCOMPARE(pictures.at(0)->size(), QSize(498, 374));
    QTest::mouseClick(pictures.at(0)->picture, Qt::LeftButton);
    QTRY_COMPARE(openWindows<AboutPictureWindow>().size(), 0);
}

void TestAboutBox::okCaption()
{
    showMenu();
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    AboutBox *box = openWindows<AboutBox>().at(0);
    box->okButton->clearFocus(); // no focus frame over the caption
    // "Ｏ Ｋ ！" reads as such: the exclamation mark, the last character,
    // keeps its dot apart from its stroke.
    const QImage image = box->okButton->grab().toImage();
    const QRect face = box->okButton->rect().adjusted(2, 2, -2, -2);
    const QRgb colour = box->okButton->backColor().rgb();
    QCOMPARE(ink::columnRuns(image, face, colour), 3);
    int lastColumn = face.right();
    while (lastColumn > face.left() && ink::rowRuns(image, QRect(lastColumn, face.top(), 1, face.height()), colour) == 0)
        --lastColumn;
    int firstColumn = lastColumn;
    while (ink::rowRuns(image, QRect(firstColumn - 1, face.top(), 1, face.height()), colour) > 0)
        --firstColumn;
    QCOMPARE(ink::rowRuns(image, QRect(firstColumn, face.top(), lastColumn - firstColumn + 1, face.height()), colour), 2);
}

void TestAboutBox::textUnderDarkPalette()
{
    // A dark desktop gives white text by default; the box's lines on its
    // #C0C0FF ground stay dark.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    showMenu();
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    AboutBox *box = openWindows<AboutBox>().at(0);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QRgb ground = qRgb(0xC0, 0xC0, 0xFF);
    for (QWidget *label : {box->suiteNameLabel, box->creditLabel, box->versionLabel})
        QVERIFY(ink::darkLetters(label->grab().toImage(), label->rect(), ground) > 10);
}

void TestAboutBox::keyboardAlone()
{
    // From the title to the picture and back, by keys only.
    showMenu();
    m_menu->titleLabel->setFocus();
    QTest::keyClick(m_menu->titleLabel, Qt::Key_Space);
    AboutBox *box = openWindows<AboutBox>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(QApplication::focusWidget(), box->okButton); // OK has the focus
    QTest::keyClick(box->okButton, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box->picture);
    QTest::keyClick(box->picture, Qt::Key_Return);
    QTRY_COMPARE(openWindows<AboutPictureWindow>().size(), 1);
    AboutPictureWindow *picture = openWindows<AboutPictureWindow>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(picture));
    QCOMPARE(QApplication::focusWidget(), picture->picture);
    QTest::keyClick(picture->picture, Qt::Key_Space);
    QTRY_COMPARE(openWindows<AboutPictureWindow>().size(), 0);
}

void TestAboutBox::accessibilityTree_data()
{
    QTest::addColumn<bool>("picture"); // the picture window the box leads to, else the box
    QTest::newRow("about box") << false;
    QTest::newRow("picture") << true;
}

void TestAboutBox::accessibilityTree()
{
    QFETCH(bool, picture);
    showMenu();
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    AboutBox *box = openWindows<AboutBox>().at(0);
    QWidget *shown = box;
    QList<QWidget *> clickable{box->okButton, box->picture};
    if (picture) {
        QTest::mouseClick(box->picture, Qt::LeftButton);
        AboutPictureWindow *window = openWindows<AboutPictureWindow>().at(0);
        shown = window;
        clickable = {window->picture};
    }
    A11Y_VERIFY_WINDOW(shown, QAccessible::Dialog, clickable);
}

void TestAboutBox::escapeClosesBoxAndPicture()
{
    showMenu();
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    AboutBox *box = openWindows<AboutBox>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(openWindows<AboutBox>().size(), 0);

    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    QTest::mouseClick(openWindows<AboutBox>().at(0)->picture, Qt::LeftButton);
    AboutPictureWindow *picture = openWindows<AboutPictureWindow>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(picture));
    QTest::keyClick(picture, Qt::Key_Escape);
    QTRY_COMPARE(openWindows<AboutPictureWindow>().size(), 0);
    // The menu is usable again.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
