// The question, key and explanation files that ship with the quiz: stored
// as Windows-Japanese text with CR LF, four lines per question, as many
// questions as the key file's end numbers say, and a valid key digit for
// every question, with the answers spread evenly, and every question fits
// the question box.

#include "quiz/questionfiles.h"
#include "quiz/quizwindow.h"

#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quendrilo;

class TestQuizData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFile();
    void questionFiles_data();
    void questionFiles();
    void explanation();

private:
    static QByteArray bytesOf(const QString &path);
    static void checkWindowsText(const QByteArray &bytes);

    QString m_folder; // the program folder the data lies in
    std::unique_ptr<QuizWindow> m_window; // its question box measures the questions
    AnswerKeys m_keys;
};

QByteArray TestQuizData::bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestQuizData::checkWindowsText(const QByteArray &bytes)
{
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(bytes.endsWith("\r\n"), "the last line ends with CR LF");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n')
            QVERIFY2(i > 0 && bytes.at(i - 1) == '\r', qPrintable(QStringLiteral("bare LF at byte %1").arg(i)));
        if (bytes.at(i) == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes.at(i + 1) == '\n', qPrintable(QStringLiteral("bare CR at byte %1").arg(i)));
    }
    // Japanese text in the Windows code page is no valid UTF-8.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    QVERIFY2(ascii || utf8.hasError(), "stored as UTF-8, not in the Windows-Japanese code page");
    QVERIFY(!common::decodeText(bytes).contains(QChar(0xFFFD)));
}

void TestQuizData::initTestCase()
{
    m_folder = QStringLiteral(TEST_SOURCE_DIR "/../data");
    if (!QDir(dataFolder(m_folder)).exists())
        QFAIL(qPrintable(QStringLiteral("the quiz's data folder is missing: %1").arg(dataFolder(m_folder))));

    const QByteArray bytes = bytesOf(keyFilePath(m_folder));
    checkWindowsText(bytes);
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(keyFilePath(m_folder)));
    QVERIFY2(result.error == KeyFileResult::Error::None, qPrintable(missingKeyMessage(result)));
    m_keys = result.keys;

    m_window = std::make_unique<QuizWindow>(m_folder);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestQuizData::keyFile()
{
    QVERIFY(m_keys.questionCount(1) >= 60);
    QVERIFY(m_keys.questionCount(2) >= 50);
    QVERIFY(m_keys.questionCount(3) >= 40);
    for (int level = 1; level <= kLevelCount; ++level) {
        const QString keys = m_keys.keyLines[level].left(m_keys.questionCount(level));
        const QString allowed = level < 3 ? QStringLiteral("01") : QStringLiteral("123");
        for (int k = 1; k <= keys.size(); ++k) {
            QVERIFY2(allowed.contains(keys.at(k - 1)),
                     qPrintable(QStringLiteral("question %1 has the key %2").arg(100 * level + k).arg(keys.at(k - 1))));
        }
        // Every answer is about equally likely.
        for (const QChar answer : allowed) {
            const double share = double(keys.count(answer)) / keys.size();
            const double fair = 1.0 / allowed.size();
            QVERIFY2(share > fair - 0.12 && share < fair + 0.12,
                     qPrintable(QStringLiteral("%1: answer %2 in %3 of %4 questions")
                                    .arg(levelName(level), answer)
                                    .arg(keys.count(answer))
                                    .arg(keys.size())));
        }
    }
}

void TestQuizData::questionFiles_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("初級") << 1;
    QTest::newRow("中級") << 2;
    QTest::newRow("上級") << 3;
}

void TestQuizData::questionFiles()
{
    QFETCH(int, level);
    const QString path = questionFilePath(m_folder, 100 * level);
    checkWindowsText(bytesOf(path));
    const std::optional<QStringList> lines = common::readTextLines(path);
    QVERIFY(lines);
    // Exactly four lines for each question the key file counts.
    QCOMPARE(lines->size(), kLinesPerQuestion * m_keys.questionCount(level));

    for (int k = 1; k <= m_keys.questionCount(level); ++k) {
        const QStringList question = lines->mid(kLinesPerQuestion * (k - 1), kLinesPerQuestion);
        const QString text = question.join(QLatin1Char('\n'));
        const QString where = QStringLiteral("question %1: %2").arg(100 * level + k).arg(text);
        QVERIFY2(!question.first().trimmed().isEmpty(), qPrintable(where));
        if (level == 3) {
            // The three choices are numbered as they are answered.
            for (const QString &number : {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")})
                QVERIFY2(text.contains(number), qPrintable(where));
        }
        // Its four lines fit the question box, which cannot scroll.
        m_window->questionBox->setPlainText(text);
        QVERIFY2(m_window->questionBox->verticalScrollBar()->maximum() == 0, qPrintable(where));
    }
}

void TestQuizData::explanation()
{
    const QByteArray bytes = bytesOf(explanationFilePath(m_folder));
    checkWindowsText(bytes);
    const QString text = common::decodeText(bytes);
    QVERIFY(text.contains(QStringLiteral("開始")));
}

QTEST_MAIN(TestQuizData)
#include "tst_data.moc"
