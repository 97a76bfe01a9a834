#pragma once
// What the launcher's window tests share: a temporary suite folder whose
// "programs" are small scripts that write a line when started, so each
// start is observed rather than assumed; the menu's sounds and a few
// description texts beside them; the menu shown on that folder; and every
// message box the launcher would show, recorded instead.

#include "launcher/descriptionviewer.h"
#include "launcher/menuwindow.h"

#include "common/sound.h"
#include "common/soundfixtures.h"
#include "common/textfile.h"
#include "common/ui/messages.h"
#include "common/ui/placement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace launchertest {

// The files the menu starts, in the order of its buttons.
inline const char *const kProgramFiles[] = {"Veskalind", "Brenquist", "Hobrenzel", "Quendriloその２.exe"};

// Each program's place among the menu's buttons.
inline constexpr int kVeskalind = 0;
inline constexpr int kBrenquist = 1;
inline constexpr int kHobrenzel = 2;
inline constexpr int kQuendrilo = 3;

// The visible top-level windows of type T.
template<typename T>
QList<T *> openWindows()
{
    QList<T *> found;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            found.append(t);
    }
    return found;
}

// The base of each launcher test class (after QObject): its slots call
// useAudioFile() from initTestCase(), prepareSuite() from init() and
// closeEverything() from cleanup().
class LauncherFixture
{
protected:
    // The disk audio output writes beside the suite folder (which each test
    // empties), one file per test program.
    void useAudioFile()
    {
        qputenv("SDL_DISKAUDIOFILE", QString(m_suite.path() + QStringLiteral("/../")
                                             + QCoreApplication::applicationName() + QStringLiteral("-audio.raw"))
                                         .toLocal8Bit());
    }

    // A fresh suite folder, and message boxes recorded.
    void prepareSuite()
    {
        QVERIFY(m_suite.isValid());
        QDir suite(m_suite.path());
        suite.removeRecursively();
        QVERIFY(suite.mkpath(QStringLiteral("サウンド")));
        QVERIFY(suite.mkpath(QStringLiteral("Fennowicktext")));
        QVERIFY(fixtures::writeFile(suite.filePath(QStringLiteral("サウンド/CLICK.WAV")), fixtures::sineWav(1.5, 2000)));
        QVERIFY(fixtures::writeFile(suite.filePath(QStringLiteral("サウンド/GS1.WAV")), fixtures::sineWav(1.5, 800)));
        QVERIFY(fixtures::writeFile(suite.filePath(QStringLiteral("サウンド/Tollimark1.mid")), fixtures::shortMidi()));
        for (const char *program : kProgramFiles) {
            const QString path = suite.filePath(QString::fromUtf8(program));
            QVERIFY(fixtures::writeFile(path, "#!/bin/sh\nbasename \"$0\" >> \"$(dirname \"$0\")/started.txt\"\n"));
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
        }
        writeDescription(QStringLiteral("Veskalind"),
                         common::encodeWindows31J(QStringLiteral("色の実験室です。\r\n\r\n使い方①")));
        writeDescription(QStringLiteral("Brenquist"), common::encodeWindows31J(QStringLiteral("計算ドリル\r\n")));
        writeDescription(QStringLiteral("Fennowick"), common::encodeWindows31J(QStringLiteral("Fennowick の説明\r\n")));
        m_messages.clear();
        common::setMessageBoxSink([this](const common::MessageRecord &r) { m_messages.append(r); });
    }

    // No window, sound, recorder or palette left over from a test.
    void closeEverything()
    {
        m_menu.reset();
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            delete w;
        common::stopSound();
        common::setMessageBoxSink({});
        QApplication::setPalette(QPalette());
    }

    // The programs started so far, in order.
    QStringList started() const
    {
        const auto lines = common::readTextLines(m_suite.filePath(QStringLiteral("started.txt")));
        return lines.value_or(QStringList());
    }

    // The music is open and was started (however far it has played).
    static bool musicIsOn()
    {
        const common::SoundDeviceState sound = common::soundDeviceState(QStringLiteral("mcifile"));
        return sound.played && QFileInfo(sound.path).fileName() == QStringLiteral("Tollimark1.mid");
    }

    // `name`'s description text ("Veskalindについて.txt") holding `bytes`.
    void writeDescription(const QString &name, const QByteArray &bytes)
    {
        QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("Fennowicktext/%1について.txt").arg(name)), bytes));
    }

    // The menu on the suite folder, shown as the program shows it, and active.
    void showMenu()
    {
        m_menu = std::make_unique<tollimark::MenuWindow>(m_suite.path());
        common::showModeless(m_menu.get());
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
    }

    // The program started (none when empty) and the viewer's title (no
    // viewer when empty).
    void expectOutcome(const QString &startedProgram, const QString &viewerTitle)
    {
        if (startedProgram.isEmpty()) {
            QTest::qWait(500);
            QCOMPARE(started(), QStringList());
        } else {
            QTRY_COMPARE(started(), QStringList{startedProgram});
        }
        const QList<tollimark::DescriptionViewer *> viewers = openWindows<tollimark::DescriptionViewer>();
        QCOMPARE(viewers.size(), viewerTitle.isEmpty() ? 0 : 1);
        if (!viewerTitle.isEmpty())
            QCOMPARE(viewers.at(0)->windowTitle(), viewerTitle);
    }

    QTemporaryDir m_suite;
    std::unique_ptr<tollimark::MenuWindow> m_menu;
    QList<common::MessageRecord> m_messages;
};

} // namespace launchertest
