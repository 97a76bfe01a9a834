/*
 * Walks a quendrilo::QuizWindow through one scripted session of simulated clicks and key presses,
 * handing the window, or a window it opens, to save() under a fixed name at each stage. The steps
 * build on one another in order: the start control both opens and advances questions, and the
 * number of answers given so far decides which screen the next save() receives. If startUp()
 * reports failure, fail() is called and nothing is shown or saved.
 */
#include "gallery.h"

#include "quiz/quizwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void quiz(const QString &suite)
{
    auto quizWindow = std::make_unique<quendrilo::QuizWindow>(suite);
    if (!quizWindow->startUp()) {
        fail(QStringLiteral("the quiz did not load"));
        return;
    }
    quizWindow->show();
    save(quizWindow.get(), QStringLiteral("quiz-greeting"));
    // Kept in a variable because the same control is clicked again before every later question.
    QAbstractButton *start = control<QAbstractButton>(quizWindow.get(), QStringLiteral("開始"));
    click(start);
    save(quizWindow.get(), QStringLiteral("quiz-question"));
    click(control<QAbstractButton>(quizWindow.get(), QStringLiteral("Ｏ")));
    save(quizWindow.get(), QStringLiteral("quiz-judged"));
    // On to the first 上級 question: answer every 初級 and 中級 one.
    for (int i = 0; i < 10; ++i) {
        click(start);
        QTest::keyClick(quizWindow.get(), Qt::Key_3);
    }
    click(start);
    save(quizWindow.get(), QStringLiteral("quiz-choices"));
    QTest::keyClick(quizWindow.get(), Qt::Key_2);
    save(quizWindow.get(), QStringLiteral("quiz-choice-judged"));
    // Three more answers; the click that follows leads to the screen saved as quiz-score.
    for (int i = 0; i < 3; ++i) {
        click(start);
        QTest::keyClick(quizWindow.get(), Qt::Key_1);
    }
    click(start);
    save(quizWindow.get(), QStringLiteral("quiz-score"));
    // The F1 press here and the 初級 control below each bring up a top-level window titled
    // Quendriloについて, which is saved and closed before the next step.
    QTest::keyClick(quizWindow.get(), Qt::Key_F1);
    save(window(QStringLiteral("Quendriloについて")), QStringLiteral("quiz-explanation"));
    window(QStringLiteral("Quendriloについて"))->close();
    click(control(quizWindow.get(), QStringLiteral("初級")));
    save(window(QStringLiteral("Quendriloについて")), QStringLiteral("quiz-version"));
    window(QStringLiteral("Quendriloについて"))->close();
    for (const QString &code : {QStringLiteral("4071936"), QStringLiteral("730458")}) {
        QWidget *middle = control(quizWindow.get(), QStringLiteral("中級"));
        // Moving to (3, 3) first and then onto 中級 makes the pointer arrive at that control afresh
        // on each pass, before the digits are typed.
        QTest::mouseMove(quizWindow.get(), QPoint(3, 3));
        QTest::mouseMove(middle);
        for (const QChar c : code)
            QTest::keyClick(quizWindow.get(), Qt::Key(Qt::Key_0 + c.digitValue()));
        click(middle);
        QWidget *picture = nullptr;
        // Takes the last visible top-level widget other than the quiz window; if none is visible,
        // picture stays null and the close below is skipped.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != quizWindow.get())
                picture = w;
        save(picture, QStringLiteral("quiz-picture-%1").arg(code));
        if (picture)
            picture->close();
        QTest::keyClick(quizWindow.get(), Qt::Key_A);
    }
    closeAll();
}

} // namespace gallery
