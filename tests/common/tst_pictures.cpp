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
    // On Linux, /proc/self/maps lists each file mapped into this process, so an image plugin's
    // shared library shows up here once Qt has loaded it.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0) {
            // 14 is the length of "/imageformats/", so mid() keeps the file name after the folder;
            // for example, ".../plugins/imageformats/libqjpeg.so" gives "libqjpeg.so".
            const QString plugin = QString::fromLocal8Bit(line.mid(at + 14));
            // A library is mapped in several segments, one line each, so its name is kept only
            // once.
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
    void sourceForTheScreen_data();
    void sourceForTheScreen();
};

void TestPictures::ownPicturesLoadAlone()
{
    const QIcon icon = common::suiteIcon(QStringLiteral(":/common/hand.png"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // The PNG is read before anything else, so an empty list here shows that the PNG path alone
    // loaded no plugin.
    QCOMPARE(loadedImagePlugins(), QStringList());

    const QPixmap photo = common::suitePicture(QStringLiteral(":/test/photo.jpg"));
    QCOMPARE(photo.size(), QSize(8, 6));
    // The list covers the whole process so far, so after both reads it must hold the JPEG plugin
    // and nothing else.
    QCOMPARE(loadedImagePlugins(), QStringList{QStringLiteral("libqjpeg.so")});
}

void TestPictures::sourceForTheScreen_data()
{
    // photo.jpg has a 2× version (photo@2x.jpg) and no 3× one; the pointer
    // hand.png has none.
    QTest::addColumn<QString>("resource");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("scale");
    const QString photo = QStringLiteral(":/test/photo.jpg");
    const QString photo2x = QStringLiteral(":/test/photo@2x.jpg");
    QTest::newRow("100 %") << photo << 1.0 << photo << 1;
    // Any ratio above 1 picks the 2× file; at 3.0 the 2× file is still chosen with scale 2,
    // because no 3× file exists.
    QTest::newRow("125 %") << photo << 1.25 << photo2x << 2;
    QTest::newRow("150 %") << photo << 1.5 << photo2x << 2;
    QTest::newRow("200 %") << photo << 2.0 << photo2x << 2;
    QTest::newRow("300 %: the finest there is") << photo << 3.0 << photo2x << 2;
    QTest::newRow("no larger version") << QStringLiteral(":/common/hand.png") << 2.0
                                       << QStringLiteral(":/common/hand.png") << 1;
}

void TestPictures::sourceForTheScreen()
{
    QFETCH(QString, resource);
    QFETCH(qreal, ratio);
    QFETCH(QString, chosen);
    QFETCH(int, scale);
    const common::PictureSource source = common::pictureSource(resource, ratio);
    QCOMPARE(source.resource, chosen);
    QCOMPARE(source.scale, scale);
}

int main(int argc, char *argv[])
{
    // A QApplication must exist before a QPixmap is made.
    QApplication app(argc, argv);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures.moc"
