/*
 * Takes the drill window through a subtraction problem, an answer of 5 and its judgement, the
 * settings window and the make-ten window, saving a picture at each stage.
 */
#include "gallery.h"

#include "drill/drillwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void drill()
{
    auto drillWindow = std::make_unique<brenquist::DrillWindow>();
    int draws = 0;
    // A counting source makes every run draw the same numbers. The draws are 0.00, 0.37, 0.74,
    // then 0.11, since 3 × 37 = 111 and 111 mod 100 = 11.
    drillWindow->setRandomSource([&draws] { return float((draws++ * 37) % 100) / 100.0f; });
    drillWindow->show();
    save(drillWindow.get(), QStringLiteral("drill-idle"));
    click(control<QAbstractButton>(drillWindow.get(), QStringLiteral("ひき算－")));
    save(drillWindow.get(), QStringLiteral("drill-problem"));
    type(control<QLineEdit>(drillWindow.get(), QStringLiteral("答え")), QStringLiteral("5"));
    click(control<QAbstractButton>(drillWindow.get(), QStringLiteral("入力")));
    save(drillWindow.get(), QStringLiteral("drill-judged"));
    QTest::mouseDClick(control(drillWindow.get(), QStringLiteral("問題")), Qt::LeftButton);
    settle();
    QWidget *settings = window(QStringLiteral("Brenquistの設定"));
    save(settings, QStringLiteral("drill-settings"));
    // save has already reported a missing window, so only the close needs this check.
    if (settings)
        settings->close();
    settle();
    click(control<QAbstractButton>(drillWindow.get(), QStringLiteral("１０を作ろう（？？？）")));
    QWidget *makeTen = window(QStringLiteral("１＋２＋３＋４＝１０"));
    // If the make-ten window did not open, typing and searching are skipped, and save records the
    // failure.
    if (makeTen) {
        type(makeTen->findChild<QLineEdit *>(), QStringLiteral("1234"));
        click(control<QAbstractButton>(makeTen, QStringLiteral("検索")));
    }
    save(makeTen, QStringLiteral("drill-make10"));
    closeAll();
}

} // namespace gallery
