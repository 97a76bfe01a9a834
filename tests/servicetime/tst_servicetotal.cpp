// Carrying full hours out of the minutes total, and the packed figure.

#include "servicetime/servicetotal.h"

#include <QTest>

using hobrenzel::ServiceTotal;

class ServiceTotalTest final : public QObject
{
    Q_OBJECT

private slots:
    void carryMinutes_data();
    void carryMinutes();
    void packedFigure_data();
    void packedFigure();
};

void ServiceTotalTest::carryMinutes_data()
{
    QTest::addColumn<double>("hoursTotal");
    QTest::addColumn<double>("minutesTotal");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("minutes");

    QTest::newRow("nothing entered") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("3+4 hours, 45+30 minutes") << 7.0 << 75.0 << 8.0 << 15.0;
    QTest::newRow("below an hour stays") << 12.0 << 59.0 << 12.0 << 59.0;
    QTest::newRow("exactly an hour") << 0.0 << 60.0 << 1.0 << 0.0;
    QTest::newRow("1 hour 70 minutes") << 1.0 << 70.0 << 2.0 << 10.0;
    QTest::newRow("125 minutes") << 0.0 << 125.0 << 2.0 << 5.0;
    QTest::newRow("fractional hours kept") << 1.5 << 30.0 << 1.5 << 30.0;

    // The carry rounds the minutes to a whole number, a half to even; the
    // minutes left keep their own fraction.
    QTest::newRow("59.4 rounds down") << 0.0 << 59.4 << 0.0 << 59.4;
    QTest::newRow("59.5 rounds to 60") << 0.0 << 59.5 << 1.0 << -0.5;
    QTest::newRow("60.5 rounds to 60") << 0.0 << 60.5 << 1.0 << 0.5;
    QTest::newRow("118.5 rounds to 118") << 0.0 << 118.5 << 1.0 << 58.5;
    QTest::newRow("119.5 rounds to 120") << 0.0 << 119.5 << 2.0 << -0.5;

    // Negative minutes carry toward zero.
    QTest::newRow("minus 59") << 3.0 << -59.0 << 3.0 << -59.0;
    QTest::newRow("minus 90") << 5.0 << -90.0 << 4.0 << -30.0;
    QTest::newRow("minus 60.5 rounds to minus 60") << 0.0 << -60.5 << -1.0 << -0.5;

    // Totals beyond 32 bits still carry exactly.
    QTest::newRow("3e9 minutes") << 0.0 << 3e9 << 5e7 << 0.0;
    QTest::newRow("10000000007 minutes") << 0.0 << 10000000007.0 << 166666666.0 << 47.0;
    QTest::newRow("largest exact integer") << 0.0 << 9007199254740991.0 << 150119987579016.0 << 31.0;
    // A plain division would round this quotient up to the next hour.
    QTest::newRow("quotient just below an integer")
        << 0.0 << 67553994410557496.0 << 1125899906842624.0 << 56.0;
}

void ServiceTotalTest::carryMinutes()
{
    QFETCH(double, hoursTotal);
    QFETCH(double, minutesTotal);
    QFETCH(double, hours);
    QFETCH(double, minutes);

    // Exact comparison: a fuzzy one would let a carry that is off by one
    // hour in 10^15 pass.
    const ServiceTotal total = hobrenzel::carryMinutes(hoursTotal, minutesTotal);
    QVERIFY2(total.hours == hours, qPrintable(QString::number(total.hours, 'g', 17)));
    QVERIFY2(total.minutes == minutes, qPrintable(QString::number(total.minutes, 'g', 17)));
}

void ServiceTotalTest::packedFigure_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<double>("figure");

    QTest::newRow("8 hours 15") << 8.0 << 15.0 << 8.15;
    QTest::newRow("minutes only") << 0.0 << 45.0 << 0.45;
    QTest::newRow("fraction of hours") << 1.5 << 30.0 << 1.8;
    QTest::newRow("negative minutes") << 3.0 << -30.0 << 2.7;
}

void ServiceTotalTest::packedFigure()
{
    QFETCH(double, hours);
    QFETCH(double, minutes);
    QFETCH(double, figure);
    QCOMPARE(hobrenzel::packedFigure({hours, minutes}), figure);
}

QTEST_APPLESS_MAIN(ServiceTotalTest)
#include "tst_servicetotal.moc"
