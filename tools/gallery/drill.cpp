#include "gallery.h"

#include "drill/form11.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void drill()
{
    auto form = std::make_unique<brenquist::Form11>();
    int draws = 0;
    form->setRandomSource([&draws] { return float((draws++ * 37) % 100) / 100.0f; });
    form->show();
    save(form.get(), QStringLiteral("drill-idle"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("ひき算－")));
    save(form.get(), QStringLiteral("drill-problem"));
    type(control<QLineEdit>(form.get(), QStringLiteral("答え")), QStringLiteral("5"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("入力")));
    save(form.get(), QStringLiteral("drill-judged"));
    QTest::mouseDClick(control(form.get(), QStringLiteral("問題")), Qt::LeftButton);
    settle();
    QWidget *settings = window(QStringLiteral("Brenquistの設定"));
    save(settings, QStringLiteral("drill-settings"));
    if (settings)
        settings->close();
    settle();
    click(control<QAbstractButton>(form.get(), QStringLiteral("１０を作ろう（？？？）")));
    QWidget *makeTen = window(QStringLiteral("１＋２＋３＋４＝１０"));
    if (makeTen) {
        type(makeTen->findChild<QLineEdit *>(), QStringLiteral("1234"));
        click(control<QAbstractButton>(makeTen, QStringLiteral("検索")));
    }
    save(makeTen, QStringLiteral("drill-make10"));
    closeAll();
}

} // namespace gallery
