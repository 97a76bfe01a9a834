#include "gallery.h"

#include "quiz/form7.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void quiz(const QString &suite)
{
    auto form = std::make_unique<quendrilo::Form7>(suite);
    if (!form->Form_Load()) {
        fail(QStringLiteral("the quiz did not load"));
        return;
    }
    form->show();
    save(form.get(), QStringLiteral("quiz-greeting"));
    QAbstractButton *start = control<QAbstractButton>(form.get(), QStringLiteral("開始"));
    click(start);
    save(form.get(), QStringLiteral("quiz-question"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("Ｏ")));
    save(form.get(), QStringLiteral("quiz-judged"));
    // On to the first 上級 question: answer every 初級 and 中級 one.
    for (int i = 0; i < 10; ++i) {
        click(start);
        QTest::keyClick(form.get(), Qt::Key_3);
    }
    click(start);
    save(form.get(), QStringLiteral("quiz-choices"));
    QTest::keyClick(form.get(), Qt::Key_2);
    save(form.get(), QStringLiteral("quiz-choice-judged"));
    for (int i = 0; i < 3; ++i) {
        click(start);
        QTest::keyClick(form.get(), Qt::Key_1);
    }
    click(start);
    save(form.get(), QStringLiteral("quiz-score"));
    QTest::keyClick(form.get(), Qt::Key_F1);
    save(window(QStringLiteral("Quendriloについて")), QStringLiteral("quiz-explanation"));
    window(QStringLiteral("Quendriloについて"))->close();
    click(control(form.get(), QStringLiteral("初級")));
    save(window(QStringLiteral("Quendriloについて")), QStringLiteral("quiz-version"));
    window(QStringLiteral("Quendriloについて"))->close();
    for (const QString &code : {QStringLiteral("4071936"), QStringLiteral("730458")}) {
        QWidget *middle = control(form.get(), QStringLiteral("中級"));
        QTest::mouseMove(form.get(), QPoint(3, 3));
        QTest::mouseMove(middle);
        for (const QChar c : code)
            QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + c.digitValue()));
        click(middle);
        QWidget *picture = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != form.get())
                picture = w;
        save(picture, QStringLiteral("quiz-picture-%1").arg(code));
        if (picture)
            picture->close();
        QTest::keyClick(form.get(), Qt::Key_A);
    }
    closeAll();
}

} // namespace gallery
