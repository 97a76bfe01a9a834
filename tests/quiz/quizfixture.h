#pragma once
// A small program folder for the quiz's tests: the data folder with three
// short question files (8, 6 and 5 questions), their key file and the
// explanation, and a sound folder with two sine tones. Files are
// written as the shipped ones are: Windows-Japanese text with CR LF.

#include "quiz/quizwindow.h"

#include "common/childrun.h"
#include "common/settingsstore.h"
#include "common/soundfixtures.h"
#include "common/textfile.h"
#include "common/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace quiztest {

// Question counts of the fixture's levels and their keys.
inline constexpr int kCount1 = 8;
inline constexpr int kCount2 = 6;
inline constexpr int kCount3 = 5;
inline const QString kKeys1 = QStringLiteral("10110100");
inline const QString kKeys2 = QStringLiteral("010110");
inline const QString kKeys3 = QStringLiteral("12312");

// Whether the question box shows its whole text: the last line that holds
// text ends inside the box, which has no scroll bar to reach anything below.
inline bool showsWhole(QPlainTextEdit *box)
{
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    while (end.atBlockStart() && !end.atStart())
        end.movePosition(QTextCursor::PreviousCharacter);
    return box->cursorRect(end).bottom() < box->viewport()->height();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// Lines joined with CR LF (each line ends with one), in Windows-Japanese.
inline QByteArray windowsText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return common::encodeWindows31J(text);
}

// Lines joined with CR LF in the given encoding; UTF-16 begins with its
// byte-order mark, as an editor saves "Unicode" text.
inline QByteArray encodedText(const QStringList &lines, common::TextEncoding encoding)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    switch (encoding) {
    case common::TextEncoding::Windows31J:
        return common::encodeWindows31J(text);
    case common::TextEncoding::Utf8:
        return text.toUtf8();
    case common::TextEncoding::Utf16LE:
    case common::TextEncoding::Utf16BE:
        break;
    }
    const bool little = encoding == common::TextEncoding::Utf16LE;
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : std::as_const(text)) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(little ? low : high).append(little ? high : low);
    }
    return bytes;
}

// The first line of a question: what the tests look for on screen.
inline QString questionTitle(int questionNo)
{
    return QStringLiteral("問題%1です").arg(questionNo);
}

// Four lines per question; the last line of every record is empty.
inline QStringList questionLines(int levelBase, int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        lines << questionTitle(levelBase + k) << QStringLiteral("正しいでしょうか（%1）").arg(k)
              << (levelBase == 300 ? QStringLiteral("１ あ　２ い　３ う") : QString()) << QString();
    }
    return lines;
}

// The four lines the question box shows for a fixture question.
inline QString shownQuestion(int questionNo)
{
    const int base = questionNo / 100 * 100;
    const QStringList all = questionLines(base, questionNo - base);
    return all.mid(all.size() - 4).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

class QuizFolder
{
public:
    QuizFolder()
    {
        writeQuestions(100, kCount1);
        writeQuestions(200, kCount2);
        writeQuestions(300, kCount3);
        writeKeys({QStringLiteral("%1%2%3").arg(101 + kCount1).arg(201 + kCount2).arg(301 + kCount3), kKeys1,
                   kKeys2, kKeys3});
        writeFile(dataPath(QStringLiteral("Quendriloについて.txt")),
                  windowsText({QStringLiteral("遊び方"), QString(), QStringLiteral("「開始」を押します。")}));
        writeFile(soundPath(QStringLiteral("PINPON.WAV")), fixtures::sineWav(0.4, 880));
        writeFile(soundPath(QStringLiteral("PASS.WAV")), fixtures::sineWav(0.4, 150));
    }

    QString path() const { return m_dir.path(); }
    QString dataPath(const QString &name) const { return m_dir.path() + QStringLiteral("/Quendriloその２/") + name; }
    QString soundPath(const QString &name) const { return m_dir.path() + QStringLiteral("/サウンド/") + name; }

    void writeQuestions(int levelBase, int count) const
    {
        writeFile(dataPath(QStringLiteral("Quendrilo-%1.txt").arg(levelBase)), windowsText(questionLines(levelBase, count)));
    }
    void writeKeys(const QStringList &lines) const
    {
        writeFile(dataPath(QStringLiteral("Quendrilo-xxx.txt")), windowsText(lines));
    }

private:
    QTemporaryDir m_dir;
};

// Records message boxes instead of showing them, for one test.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        common::setMessageBoxSink([this](const common::MessageRecord &record) { m_records.append(record); });
    }
    ~MessageRecorder() { common::setMessageBoxSink({}); }

    const QList<common::MessageRecord> &records() const { return m_records; }
    QStringList texts() const
    {
        QStringList texts;
        for (const common::MessageRecord &record : m_records)
            texts << record.text;
        return texts;
    }

private:
    QList<common::MessageRecord> m_records;
};

// The quiz's values in the settings store.
// Empties the settings store; not in a process a test row started for
// itself (tests/common/childrun.h), whose store belongs to the row's own
// process, which reads it after the child has ended.
inline void clearStore()
{
    if (!qEnvironmentVariableIsSet(childrun::kVariable))
        QFile::remove(common::SettingsStore().filePath());
}

inline QList<int> storedValues()
{
    const common::SettingsStore store;
    QList<int> values;
    for (int i = 1; i <= 8; ++i) {
        const QString section = i <= 4 ? QStringLiteral("kiroku2") : QStringLiteral("kiroku213");
        values << store.read(section, QString::number(i), QStringLiteral("absent")).toInt();
    }
    return values;
}

inline void storeValues(const QList<QPair<int, QString>> &values)
{
    common::SettingsStore store;
    for (const auto &[key, text] : values)
        store.write(key <= 4 ? QStringLiteral("kiroku2") : QStringLiteral("kiroku213"), QString::number(key), text);
}

// The main window's tests start from here: an empty settings store, a
// fresh program folder and message boxes recorded. Made in a test's init()
// and dropped in its cleanup(), so every test starts alike.
class WindowFixture
{
public:
    WindowFixture() { clearStore(); }
    ~WindowFixture()
    {
        m_window.reset();
        clearStore();
    }
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // Loads and shows a new main window on the folder (a window already
    // open goes first, without its shut-down).
    void start()
    {
        m_window = std::make_unique<quendrilo::QuizWindow>(m_folder.path());
        QVERIFY(m_window->startUp());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Drops the window without its shut-down.
    void drop() { m_window.reset(); }

    quendrilo::QuizWindow *window() const { return m_window.get(); }
    const QuizFolder &folder() const { return m_folder; }
    const MessageRecorder &messages() const { return m_messages; }
    QString shown() const { return m_window->questionBox->toPlainText(); }

private:
    MessageRecorder m_messages;
    QuizFolder m_folder;
    std::unique_ptr<quendrilo::QuizWindow> m_window;
};

} // namespace quiztest
