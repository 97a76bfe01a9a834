// Announcements: what a handler gives is said once through the window's
// notification after the handler, after its focus moves, without moving the
// focus; a window not yet on the screen says it once it is active, and a
// window shown again does not say the last text again.

#include "common/accessibility.h"
#include "common/announcements.h"
#include "common/ui/announcement.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A window with a box that shows texts and a button that keeps the focus.
struct Window
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit *box = new QLineEdit(window.get());
    QPushButton *button = new QPushButton(QStringLiteral("押す"), window.get());

    Window()
    {
        window->resize(200, 100);
        button->move(0, 50);
    }
};

} // namespace

class TestAnnouncement : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void saidAfterTheHandler_data();
    void saidAfterTheHandler();
    void focusStaysAndMovesComeFirst();
    void windowNotYetShownWaitsUntilActive();
    void windowShownAgainSaysNothingAgain();
    void eachWindowSaysItsOwn();
};

void TestAnnouncement::cleanup()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
}

void TestAnnouncement::saidAfterTheHandler_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("one text") << QStringList{QStringLiteral("(1)..7-3=")} << QStringList{QStringLiteral("(1)..7-3=")};
    QTest::newRow("the last of several")
        << QStringList{QString(), QStringLiteral("〇〇〇"), QStringLiteral("よくできました!")}
        << QStringList{QStringLiteral("よくできました!")};
    QTest::newRow("line breaks read as spaces")
        << QStringList{QStringLiteral("ノアは神に\n命じられたとおりに\n箱舟を造った。\n")}
        << QStringList{QStringLiteral("ノアは神に 命じられたとおりに 箱舟を造った。")};
    QTest::newRow("empty") << QStringList{QString()} << QStringList{};
    QTest::newRow("only white space") << QStringList{QStringLiteral(" \n ")} << QStringList{};
    QTest::newRow("empty after a text")
        << QStringList{QStringLiteral("不可能でした"), QString()} << QStringList{QStringLiteral("不可能でした")};
}

void TestAnnouncement::saidAfterTheHandler()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, said);
    Window w;
    QVERIFY(a11y::showActive(w.window.get()));
    a11y::AnnouncementRecorder recorder;
    for (const QString &text : given)
        common::announce(w.box, text);
    // Nothing yet: the handler has not returned.
    QCOMPARE(recorder.said(), QStringList());
    QTest::qWait(50);
    QCOMPARE(recorder.said(), said);
    // Once only.
    QTest::qWait(50);
    QCOMPARE(recorder.said(), said);
}

void TestAnnouncement::focusStaysAndMovesComeFirst()
{
    Window w;
    QVERIFY(a11y::showActive(w.window.get()));
    w.button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.button);
    a11y::AnnouncementRecorder recorder;

    // Said with the focus where it is: it stays there.
    common::announce(w.box, QStringLiteral("よくできました！"));
    QTRY_COMPARE(recorder.said(), QStringList{QStringLiteral("よくできました！")});
    QCOMPARE(QApplication::focusWidget(), w.button);
    QCOMPARE(recorder.lastFocus(w.box), -1);

    // A handler that shows a text, then moves the focus: the focus is
    // presented first.
    recorder.clear();
    common::announce(w.box, QStringLiteral("(2)..5+2="));
    w.box->setFocus();
    QTRY_COMPARE(recorder.said(), QStringList{QStringLiteral("(2)..5+2=")});
    QVERIFY(recorder.lastFocus(w.box) >= 0);
    QVERIFY(recorder.lastFocus(w.box) < recorder.lastSaid());
    QCOMPARE(QApplication::focusWidget(), w.box);
}

void TestAnnouncement::windowNotYetShownWaitsUntilActive()
{
    Window w;
    a11y::AnnouncementRecorder recorder;
    common::announce(w.box, QStringLiteral("ようこそ"));
    QTest::qWait(50);
    QCOMPARE(recorder.said(), QStringList());

    QVERIFY(a11y::showActive(w.window.get()));
    QTRY_COMPARE(recorder.said(), QStringList{QStringLiteral("ようこそ")});
    // Active again later: nothing more.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(w.window.get());
    QTRY_COMPARE(QApplication::activeWindow(), w.window.get());
    QTest::qWait(50);
    QCOMPARE(recorder.said(), QStringList{QStringLiteral("ようこそ")});
}

void TestAnnouncement::windowShownAgainSaysNothingAgain()
{
    Window w;
    QVERIFY(a11y::showActive(w.window.get()));
    a11y::AnnouncementRecorder recorder;
    common::announce(w.box, QStringLiteral("正解率 100 ％でした"));
    QTRY_COMPARE(recorder.said(), QStringList{QStringLiteral("正解率 100 ％でした")});

    w.window->hide();
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QApplication::setActiveWindow(w.window.get());
    QTRY_COMPARE(QApplication::activeWindow(), w.window.get());
    QTest::qWait(50);
    QCOMPARE(recorder.said(), QStringList{QStringLiteral("正解率 100 ％でした")});
    // The next text is said as ever.
    common::announce(w.box, QStringLiteral("次"));
    QTRY_COMPARE(recorder.said(), (QStringList{QStringLiteral("正解率 100 ％でした"), QStringLiteral("次")}));
}

void TestAnnouncement::eachWindowSaysItsOwn()
{
    Window first;
    Window second;
    QVERIFY(a11y::showActive(first.window.get()));
    QVERIFY(a11y::showActive(second.window.get()));
    a11y::AnnouncementRecorder recorder;
    // Two windows in one handler: neither text takes the other's place.
    common::announce(first.box, QStringLiteral("一"));
    common::announce(second.button, QStringLiteral("二"));
    QTRY_COMPARE(recorder.said().size(), 2);
    QVERIFY(recorder.said().contains(QStringLiteral("一")));
    QVERIFY(recorder.said().contains(QStringLiteral("二")));
}

QTEST_MAIN(TestAnnouncement)
#include "tst_announcement.moc"
