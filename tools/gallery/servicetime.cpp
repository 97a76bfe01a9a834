/*
 * Drives a hobrenzel::CalculatorWindow through entering 3, switching with 分, entering 45 and
 * pressing 計算, handing the window to save() untouched, with 45 typed but not yet entered, and
 * after the result.
 */
#include "gallery.h"

#include "servicetime/calculatorwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void servicetime()
{
    auto calculator = std::make_unique<hobrenzel::CalculatorWindow>();
    calculator->show();
    save(calculator.get(), QStringLiteral("servicetime-hours"));
    // Both numbers go into this one line edit, each confirmed with 入力.
    QLineEdit *box = calculator->findChild<QLineEdit *>();
    type(box, QStringLiteral("3"));
    click(control<QAbstractButton>(calculator.get(), QStringLiteral("入力")));
    click(control<QAbstractButton>(calculator.get(), QStringLiteral("分")));
    type(box, QStringLiteral("45"));
    save(calculator.get(), QStringLiteral("servicetime-minutes"));
    click(control<QAbstractButton>(calculator.get(), QStringLiteral("入力")));
    click(control<QAbstractButton>(calculator.get(), QStringLiteral("計算")));
    save(calculator.get(), QStringLiteral("servicetime-result"));
    closeAll();
}

} // namespace gallery
