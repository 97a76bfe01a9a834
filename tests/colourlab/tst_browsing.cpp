// What the picker's drive, folder and file lists show: the file pattern,
// the files and folders of a folder, the drive list and the drive of a
// folder.

#include "colourlab/browsing.h"
#include "common/bytefolders.h"
#include "imagefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace veskalind;

namespace {

// Reduces each entry to its shownName, so the comparisons check the decoded names the lists show
// and not the raw name bytes the entries also carry.
QStringList shownNames(const QList<common::FolderEntry> &entries)
{
    QStringList names;
    for (const common::FolderEntry &entry : entries)
        names << entry.shownName;
    return names;
}

} // namespace

// Registers Mount with Qt's meta-type system, so QList<Mount> can be a data column in drives_data
// and be read back with QFETCH.
Q_DECLARE_METATYPE(veskalind::Mount)

class TestBrowsing final : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs each slot without the _data suffix once for every row that its _data partner
    // adds, fetching that row's columns by name.
    void patternMatch_data();
    void patternMatch();
    void filesOfFolder();
    void foldersOfFolder();
    void namesInBytes_data();
    void namesInBytes();
    void drives_data();
    void drives();
    void driveOfFolder_data();
    void driveOfFolder();
    void vanishedDrive();
};

void TestBrowsing::patternMatch_data()
{
    // The rows show that case is ignored and that jpg differs from bmp and gif. A name ending in
    // "jpg" matches even without a dot ("photojpg", bare "jpg"), while bmp and gif need a dot
    // before them ("picbmp" and "pic-gif" fail). Only the end of the name counts: "pic.bmp.txt"
    // fails. A name that is only ".bmp" matches, and the empty name does not.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::newRow("upper-case JPEG") << "PHOTO.JPG" << true;
    QTest::newRow("jpg without a dot") << "photojpg" << true;
    QTest::newRow("just jpg") << "jpg" << true;
    QTest::newRow("bitmap") << "pic.bmp" << true;
    QTest::newRow("mixed-case bitmap") << "Pic.Bmp" << true;
    QTest::newRow("gif") << "anim.GIF" << true;
    QTest::newRow("dot only bmp") << ".bmp" << true;
    QTest::newRow("text") << "notes.txt" << false;
    QTest::newRow("jpeg spelling") << "photo.jpeg" << false;
    QTest::newRow("bmp without a dot") << "picbmp" << false;
    QTest::newRow("bmp inside the name") << "pic.bmp.txt" << false;
    QTest::newRow("gif with a dash") << "pic-gif" << false;
    QTest::newRow("empty") << "" << false;
    // Only the pattern's wildcards are wildcards; in a name they are
    // ordinary characters.
    QTest::newRow("star in the name") << "*photo.jpg" << true;
    QTest::newRow("star before jpg") << "*jpg" << true;
    QTest::newRow("star inside the name") << "a*b.gif" << true;
    QTest::newRow("question mark in the name") << "?.bmp" << true;
    QTest::newRow("star in a text name") << "*.txt" << false;
}

void TestBrowsing::patternMatch()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    // The check uses kPicturePattern, the same pattern the file list below uses, so any change to
    // the pattern shows up in both tests.
    QCOMPARE(matchesPattern(name, kPicturePattern), listed);
}

void TestBrowsing::filesOfFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each file holds the single byte "x", so the list must be chosen by name alone and never by
    // content.
    for (const QString &name : {u"PHOTO.JPG"_qs, u"photojpg"_qs, u"pic.bmp"_qs, u"notes.txt"_qs,
                                u".hidden.jpg"_qs, u"b.gif"_qs, u"*photo.jpg"_qs})
        QVERIFY(testfiles::writeBytes(dir.filePath(name), "x"));
    // "folder.jpg" matches the pattern but is a folder, and ".hidden.jpg" matches but starts with
    // a dot. Neither appears in the expected list, so both kinds of entry are left out.
    QVERIFY(QDir(dir.path()).mkdir(u"folder.jpg"_qs));

    // The expected order is case-insensitive ("b.gif" comes before "PHOTO.JPG"), and '*' sorts
    // ahead of letters.
    QCOMPARE(shownNames(matchingFiles(QFile::encodeName(dir.path()), kPicturePattern)),
             QStringList({u"*photo.jpg"_qs, u"b.gif"_qs, u"PHOTO.JPG"_qs, u"photojpg"_qs, u"pic.bmp"_qs}));
    // A folder that does not exist gives an empty list, not a failure.
    QCOMPARE(shownNames(matchingFiles(QFile::encodeName(dir.filePath(u"gone"_qs)), kPicturePattern)), QStringList());
}

void TestBrowsing::foldersOfFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir d(dir.path());
    // ".cache" starts with a dot and is left out of the expected list. The plain file "file" is
    // left out too, and "Alpha" sorts before "beta" despite its capital.
    for (const QString &name : {u"beta"_qs, u"Alpha"_qs, u".cache"_qs, u"gamma"_qs})
        QVERIFY(d.mkdir(name));
    QVERIFY(testfiles::writeBytes(dir.filePath(u"file"_qs), "x"));
    QCOMPARE(shownNames(subFolders(QFile::encodeName(dir.path()))), QStringList({u"Alpha"_qs, u"beta"_qs, u"gamma"_qs}));
    QVERIFY(isBrowsableFolder(dir.path()));
    // isBrowsableFolder is false both for a regular file and for a path that does not exist.
    QVERIFY(!isBrowsableFolder(dir.filePath(u"file"_qs)));
    QVERIFY(!isBrowsableFolder(dir.filePath(u"gone"_qs)));
}

// Names from an archive made on Japanese Windows are Windows-31J bytes: they
// are listed decoded, sorted among the others, and keep their bytes, which
// open them.
void TestBrowsing::namesInBytes_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("UTF-8") << false;
    QTest::newRow("Windows-31J") << true;
}

void TestBrowsing::namesInBytes()
{
    // The row picks whether nameBytes writes names as Windows-31J or as UTF-8. Both rows expect
    // the same shown names, so decoding must recover the text whichever encoding was written.
    QFETCH(bool, windows);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray picture = bytefolders::nameBytes(u"写真ソフト.jpg"_qs, windows);
    const QByteArray folder = bytefolders::nameBytes(u"学習ソフト"_qs, windows);
    QVERIFY(bytefolders::writeFile(root + '/' + picture, "x"));
    QVERIFY(bytefolders::writeFile(root + "/a.gif", "x"));
    // A decoded name that is not a picture name must still fail the pattern, so this ".txt" file
    // is left out of the file list.
    QVERIFY(bytefolders::writeFile(root + '/' + bytefolders::nameBytes(u"メモ.txt"_qs, windows), "x"));
    QVERIFY(bytefolders::makeFolder(root + '/' + folder));
    QVERIFY(bytefolders::makeFolder(root + "/Zfolder"));

    const QList<common::FolderEntry> files = matchingFiles(root, kPicturePattern);
    // The ASCII names "a.gif" and "Zfolder" sort ahead of the Japanese names, so the Japanese
    // entry is at index 1 in both lists.
    QCOMPARE(shownNames(files), QStringList({u"a.gif"_qs, u"写真ソフト.jpg"_qs}));
    QCOMPARE(files[1].name, picture);
    // The entry's name keeps the bytes as written, and entryBytes joins them to the root with one
    // slash, so the resulting path reaches the file on disk.
    QCOMPARE(entryBytes(root, files[1].name), root + '/' + picture);
    QVERIFY(bytefolders::exists(entryBytes(root, files[1].name)));

    const QList<common::FolderEntry> folders = subFolders(root);
    QCOMPARE(shownNames(folders), QStringList({u"Zfolder"_qs, u"学習ソフト"_qs}));
    QCOMPARE(folders[1].name, folder);
    QVERIFY(common::isListableFolder(entryBytes(root, folders[1].name)));
    // With "/" as the root, entryBytes does not add a second slash.
    QCOMPARE(entryBytes("/", "x"), QByteArray("/x"));
    // Qt cannot remove names it cannot hold.
    QVERIFY(bytefolders::removeTree(root));
}

void TestBrowsing::drives_data()
{
    QTest::addColumn<QList<Mount>>("mounts");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("captions");

    // "/" is always listed, even when the mount list is empty.
    QTest::newRow("root only, even when not reported") << QList<Mount>{} << QStringList{u"/"_qs}
                                                       << QStringList{u"/"_qs};
    // "/" comes first and the other drives follow in path order. A mount with a label shows it in
    // brackets after the path, as in "/media/u/USB [USB]".
    QTest::newRow("root first, others sorted, labels shown")
        << QList<Mount>{{u"/media/u/USB"_qs, u"USB"_qs, u"vfat"_qs, true},
                        {u"/"_qs, {}, u"ext4"_qs, true},
                        {u"/home"_qs, {}, u"ext4"_qs, true}}
        << QStringList{u"/"_qs, u"/home"_qs, u"/media/u/USB"_qs}
        << QStringList{u"/"_qs, u"/home"_qs, u"/media/u/USB [USB]"_qs};
    // Both path and type decide what is left out. The vfat mount at /boot/efi is dropped while the
    // vfat USB stick in the row above is kept. Both tmpfs mounts, proc, cgroup2 and squashfs are
    // dropped, and so is "/etc/hosts", whose last field is false.
    QTest::newRow("system and virtual file systems left out")
        << QList<Mount>{{u"/proc"_qs, {}, u"proc"_qs, true},
                        {u"/sys/fs/cgroup"_qs, {}, u"cgroup2"_qs, true},
                        {u"/dev/shm"_qs, {}, u"tmpfs"_qs, true},
                        {u"/run/user/1000"_qs, {}, u"tmpfs"_qs, true},
                        {u"/boot/efi"_qs, {}, u"vfat"_qs, true},
                        {u"/snap/core/1"_qs, {}, u"squashfs"_qs, true},
                        {u"/etc/hosts"_qs, {}, u"ext4"_qs, false},
                        {u"/mnt/data"_qs, {}, u"ext4"_qs, true}}
        << QStringList{u"/"_qs, u"/mnt/data"_qs} << QStringList{u"/"_qs, u"/mnt/data"_qs};
    // "/run/user/1000" above is dropped but this mount below /run/media is kept, so a /run prefix
    // alone does not exclude a mount.
    QTest::newRow("removable media below /run/media kept")
        << QList<Mount>{{u"/run/media/u/CARD"_qs, {}, u"exfat"_qs, true}}
        << QStringList{u"/"_qs, u"/run/media/u/CARD"_qs} << QStringList{u"/"_qs, u"/run/media/u/CARD"_qs};
    // "/work/" differs from "/work" only by a trailing slash and is counted as the same drive, so
    // it appears once.
    QTest::newRow("unbrowsable and duplicate mounts left out")
        << QList<Mount>{{u"/media/locked"_qs, {}, u"ext4"_qs, false},
                        {u"/work"_qs, {}, u"ext4"_qs, true},
                        {u"/work/"_qs, {}, u"ext4"_qs, true}}
        << QStringList{u"/"_qs, u"/work"_qs} << QStringList{u"/"_qs, u"/work"_qs};
}

void TestBrowsing::drives()
{
    QFETCH(QList<Mount>, mounts);
    QFETCH(QStringList, roots);
    QFETCH(QStringList, captions);
    QStringList gotRoots, gotCaptions;
    // Roots and captions are compared as ordered lists, so the order of browsableDrives is part of
    // what is tested.
    for (const Drive &d : browsableDrives(mounts)) {
        gotRoots << d.rootPath;
        gotCaptions << d.caption;
    }
    QCOMPARE(gotRoots, roots);
    QCOMPARE(gotCaptions, captions);
}

void TestBrowsing::driveOfFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("index");
    // Paths are matched by whole path components: "/homework" falls back to the root drive instead
    // of "/home". When several roots contain the folder, the deepest root wins, so "/home/u/net/x"
    // gives index 2, not 1.
    QTest::newRow("on the root") << "/usr/share" << 0;
    QTest::newRow("on a mount") << "/home/u/Pictures" << 1;
    QTest::newRow("the mount itself") << "/home" << 1;
    QTest::newRow("a name that only starts alike") << "/homework" << 0;
    QTest::newRow("the deeper mount wins") << "/home/u/net/x" << 2;
}

void TestBrowsing::driveOfFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, index);
    const QList<Drive> list{{u"/"_qs, u"/"_qs}, {u"/home"_qs, u"/home"_qs}, {u"/home/u/net"_qs, u"/home/u/net"_qs}};
    // The expected index counts into list in the order it is built here.
    QCOMPARE(driveIndexOf(list, folder), index);
}

void TestBrowsing::vanishedDrive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A temporary folder exists on disk but is not a mount point, so a drive counts as ready only
    // when its root is a mount point, not merely when the path exists.
    QVERIFY(driveIsReady(u"/"_qs));
    // A folder that is not a mount point of its own, as an unmounted medium
    // leaves behind, and a folder that is gone.
    QVERIFY(!driveIsReady(dir.path()));
    QVERIFY(!driveIsReady(dir.filePath(u"gone"_qs)));
}

// Runs under a QCoreApplication without a window system, since none of these checks opens a
// window.
QTEST_GUILESS_MAIN(TestBrowsing)
#include "tst_browsing.moc"
