#include "gallery.h"

#include "servicetime/form13.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void servicetime()
{
    auto form = std::make_unique<hobrenzel::Form13>();
    form->show();
    save(form.get(), QStringLiteral("servicetime-hours"));
    QLineEdit *box = form->findChild<QLineEdit *>();
    type(box, QStringLiteral("3"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("入力")));
    click(control<QAbstractButton>(form.get(), QStringLiteral("分")));
    type(box, QStringLiteral("45"));
    save(form.get(), QStringLiteral("servicetime-minutes"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("入力")));
    click(control<QAbstractButton>(form.get(), QStringLiteral("計算")));
    save(form.get(), QStringLiteral("servicetime-result"));
    closeAll();
}

} // namespace gallery
