// The programs' own pictures are read without loading Qt's image plugins:
// none for a PNG, and only the JPEG one for a JPEG.

#include "common/ui/pictures.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

// The image plugins this process has loaded, by file name.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0) {
            const QString plugin = QString::fromLocal8Bit(line.mid(at + 14));
            if (!plugins.contains(plugin))
                plugins.append(plugin);
        }
    }
    return plugins;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void ownPicturesLoadAlone();
};

void TestPictures::ownPicturesLoadAlone()
{
    const QIcon icon = common::suiteIcon(QStringLiteral(":/common/hand.png"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(loadedImagePlugins(), QStringList());

    const QPixmap photo = common::suitePicture(QStringLiteral(":/test/photo.jpg"));
    QCOMPARE(photo.size(), QSize(8, 6));
    QCOMPARE(loadedImagePlugins(), QStringList{QStringLiteral("libqjpeg.so")});
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures.moc"
