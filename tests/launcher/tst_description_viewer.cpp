// The description viewer as the menu opens it: one viewer refilled for each
// description, the texts as they are stored (Windows-Japanese with CR LF,
// UTF-8 with LF, empty, one very long line), a missing text, and the viewer
// by keys and through the accessibility bus.

#include "launcherfixture.h"

#include "launcher/apptitle.h"
#include "launcher/descriptionviewer.h"
#include "launcher/menuwindow.h"

#include "common/accessibility.h"
#include "common/textfile.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/messages.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace launchertest;
using namespace tollimark;

class TestDescriptionViewer final : public QObject, private LauncherFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useAudioFile(); }
    void init() { prepareSuite(); }
    void cleanup() { closeEverything(); }
    void viewerIsReused();
    void missingDescription();
    void descriptionInUtf8WithLf();
    void descriptionOfOneLongLine();
    void accessibilityTree();
    void escapeCloses();
};

void TestDescriptionViewer::viewerIsReused()
{
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    QTest::mouseClick(m_menu->programButtons[kBrenquist], Qt::RightButton);
    const QList<DescriptionViewer *> viewers = openWindows<DescriptionViewer>();
    QCOMPARE(viewers.size(), 1);
    QCOMPARE(viewers.at(0)->windowTitle(), QStringLiteral("Brenquistについて"));
    QCOMPARE(viewers.at(0)->textBox->toPlainText(), QStringLiteral("計算ドリル\n"));

    // OK closes it; the next description opens a fresh viewer.
    QTest::mouseClick(viewers.at(0)->okButton, Qt::LeftButton);
    QTRY_COMPARE(openWindows<DescriptionViewer>().size(), 0);
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    QTRY_COMPARE(openWindows<DescriptionViewer>().size(), 1);
    QCOMPARE(openWindows<DescriptionViewer>().at(0)->textBox->toPlainText(),
             QStringLiteral("色の実験室です。\n\n使い方①\n"));
}

void TestDescriptionViewer::missingDescription()
{
    QVERIFY(QFile::remove(m_suite.filePath(QStringLiteral("Fennowicktext/Veskalindについて.txt"))));
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, kAppTitle);
    QCOMPARE(m_messages.at(0).icon, common::MessageIcon::None);
    QCOMPARE(m_messages.at(0).text, QStringLiteral("ファイルが見つかりません。\n"
                                                   "「Fennowicktext」フォルダーを同じところに入れてください。"));
    QCOMPARE(openWindows<DescriptionViewer>().size(), 0);
}

void TestDescriptionViewer::descriptionInUtf8WithLf()
{
    writeDescription(QStringLiteral("Hobrenzel"), QByteArray("\xe5\xa5\x89\xe4\xbb\x95\n2\xe8\xa1\x8c\xe7\x9b\xae\n"));
    writeDescription(QStringLiteral("Quendrilo"), QByteArray());
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kHobrenzel], Qt::RightButton);
    QCOMPARE(openWindows<DescriptionViewer>().at(0)->textBox->toPlainText(), QStringLiteral("奉仕\n2行目\n"));
    QTest::mouseClick(m_menu->programButtons[kQuendrilo], Qt::RightButton); // an empty file shows an empty text
    QCOMPARE(openWindows<DescriptionViewer>().at(0)->windowTitle(), QStringLiteral("Quendriloについて"));
    QCOMPARE(openWindows<DescriptionViewer>().at(0)->textBox->toPlainText(), QString());
}

void TestDescriptionViewer::descriptionOfOneLongLine()
{
    // 256 KB without a line break once took the viewer seconds: it is given
    // the text in lines it lays out in linear time, and all of it is there.
    const QByteArray line(256 * 1024, 'x');
    writeDescription(QStringLiteral("Veskalind"), line);
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    const QList<DescriptionViewer *> viewers = openWindows<DescriptionViewer>();
    QCOMPARE(viewers.size(), 1);
    const QTextDocument *text = viewers.first()->textBox->document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() - 1 <= common::kLongestShownLine);
    QCOMPARE(text->toPlainText().remove(QLatin1Char('\n')), QString::fromLatin1(line));
}

void TestDescriptionViewer::accessibilityTree()
{
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    DescriptionViewer *viewer = openWindows<DescriptionViewer>().at(0);
    const QList<QWidget *> clickable{viewer->okButton};
    A11Y_VERIFY_WINDOW(viewer, QAccessible::Dialog, clickable);
}

void TestDescriptionViewer::escapeCloses()
{
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    DescriptionViewer *viewer = openWindows<DescriptionViewer>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    viewer->textBox->setFocus();
    QTest::keyClick(viewer->textBox, Qt::Key_Escape);
    QTRY_COMPARE(openWindows<DescriptionViewer>().size(), 0);
}

QTEST_MAIN(TestDescriptionViewer)
#include "tst_description_viewer.moc"
