// makeassets: writes every picture, icon, sound and the tune that the suite
// ships, from code alone, so the assets can be remade and reviewed like any
// other source. Usage: makeassets <repository root>

#include "canvas.h"
#include "icons.h"
#include "music.h"
#include "scenery.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace makeassets;

namespace {

// Prints one line per written file: its path relative to the current directory (the repository
// root once main has set it), the file's size in bytes as read back from disk, and a short
// description.
void report(const QString &path, const QString &what)
{
    std::printf("%-40s %8lld bytes  %s\n", qPrintable(QDir::current().relativeFilePath(path)),
                static_cast<long long>(QFileInfo(path).size()), qPrintable(what));
}

// "about.jpg" at 2× is "about@2x.jpg".
QString atScale(const QString &path, int scale)
{
    // Scale 1 keeps the plain name.
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// Ends the program with status 1 when the family is missing, before any file has been written.
void requireFont(const QString &family)
{
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "the font %s is not installed (Debian: fonts-ipafont)\n", qPrintable(family));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built only after QT_QPA_PLATFORM is set, because the platform plugin is chosen here; it must
    // exist before any font lookup or text painting below.
    QGuiApplication app(argc, argv);
    // Status 2 means wrong usage; status 1 means a failed font or tune check.
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeassets <repository root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // The presence of cmake/Suite.cmake is the only test that argv[1] is the repository root;
    // every output path below is relative to it.
    if (!root.exists(QStringLiteral("cmake/Suite.cmake"))) {
        std::fprintf(stderr, "%s does not look like the suite's repository\n", argv[1]);
        return 2;
    }
    // With the root as the current directory, report prints short paths such as
    // "assets/common/hand.png".
    QDir::setCurrent(root.absolutePath());
    requireFont(QStringLiteral("IPAMincho"));
    requireFont(QStringLiteral("IPAPGothic"));

    // The three writers share one pattern: save under the root, then report. They differ in format
    // (PNG, palette PNG, JPEG at quality 90) and in the description.
    auto png = [&](const QImage &image, const QString &path) {
        saveOrDie(image, root.filePath(path), "png");
        report(root.filePath(path), QStringLiteral("%1 × %2").arg(image.width()).arg(image.height()));
    };
    auto indexed = [&](const PaletteIcon &icon, const QString &path) {
        saveIndexedPng(icon.image, icon.palette, root.filePath(path));
        report(root.filePath(path),
               QStringLiteral("%1 × %2, %3 colours").arg(icon.image.width()).arg(icon.image.height()).arg(icon.palette.size()));
    };
    auto jpeg = [&](const QImage &image, const QString &path) {
        saveOrDie(image, root.filePath(path), "jpg", 90);
        report(root.filePath(path), QStringLiteral("%1 × %2 JPEG").arg(image.width()).arg(image.height()));
    };

    png(paintHandPointer(), QStringLiteral("assets/common/hand.png"));

    // Each picture also at 2× and 3× (name@2x.jpg, name@3x.jpg) and each
    // window icon at 2×, 3× and 4× (128, 192 and 256 pixels) next to it, for
    // screens scaled above 100 % (common/ui/pictures picks among them).
    const auto pictures = [&](QImage (*paint)(int), const QString &path) {
        for (const int scale : {1, 2, 3})
            jpeg(paint(scale), atScale(path, scale));
    };
    // Only the enlarged copies come from paintProgramIcon. The 1× icon beside each call comes from
    // that program's own window-icon painter.
    const auto largerIcons = [&](ProgramIcon icon, const QString &path) {
        for (const int scale : {2, 3, 4})
            png(paintProgramIcon(icon, 64 * scale), atScale(path, scale));
    };

    indexed(paintSuiteIcon(), QStringLiteral("assets/launcher/suite.png"));
    largerIcons(ProgramIcon::Suite, QStringLiteral("assets/launcher/suite.png"));
    pictures(paintAboutPicture, QStringLiteral("assets/launcher/about.jpg"));

    png(paintQuizIcon(), QStringLiteral("assets/quiz/icon.png"));
    largerIcons(ProgramIcon::Quiz, QStringLiteral("assets/quiz/icon.png"));
    pictures(paintMeadowPicture, QStringLiteral("assets/quiz/picture1.jpg"));
    pictures(paintSunsetPicture, QStringLiteral("assets/quiz/picture2.jpg"));

    png(paintColourLabIcon(), QStringLiteral("assets/colourlab/icon.png"));
    largerIcons(ProgramIcon::ColourLab, QStringLiteral("assets/colourlab/icon.png"));
    pictures(paintSkyPicture, QStringLiteral("assets/colourlab/start.jpg"));

    png(paintDrillIcon(), QStringLiteral("assets/drill/icon.png"));
    largerIcons(ProgramIcon::Drill, QStringLiteral("assets/drill/icon.png"));
    // The 1× make-ten icon is stored with its 16-colour palette. The 2× to 4× copies keep only the
    // full-colour image of each PaletteIcon.
    indexed(paintMakeTenIcon(), QStringLiteral("assets/drill/make10.png"));
    for (const int scale : {2, 3, 4})
        png(paintMakeTenIcon(scale).image, atScale(QStringLiteral("assets/drill/make10.png"), scale));

    png(paintServiceTimeIcon(), QStringLiteral("assets/servicetime/icon.png"));
    largerIcons(ProgramIcon::ServiceTime, QStringLiteral("assets/servicetime/icon.png"));

    // The desktop's icon theme: every program at every size, and a contact
    // sheet to review them by.
    const struct
    {
        ProgramIcon icon;
        const char *name;
    } programs[] = {{ProgramIcon::Suite, "Tollimark"},
                    {ProgramIcon::ColourLab, "Veskalind"},
                    {ProgramIcon::Quiz, "Quendrilo"},
                    {ProgramIcon::Drill, "Brenquist"},
                    {ProgramIcon::ServiceTime, "Hobrenzel"}};
    // Builds five rows of seven images, one per size in kThemeIconSizes. That makes 35 theme
    // files, and the same images go to contactSheet.
    QList<QList<QImage>> sheet;
    for (const auto &program : programs) {
        QList<QImage> row;
        for (const int size : kThemeIconSizes) {
            const QImage image = paintProgramIcon(program.icon, size);
            // %1 appears twice, giving for example "16x16". %2 and %3 take the build's desktop
            // domain and the program name, joined by a dot.
            png(image, QStringLiteral("assets/freedesktop/icons/hicolor/%1x%1/apps/%2.%3.png")
                           .arg(size)
                           .arg(QLatin1String(SUITE_DESKTOP_DOMAIN), QLatin1String(program.name)));
            row << image;
        }
        sheet << row;
    }
    png(contactSheet(sheet), QStringLiteral("docs/screenshots/assets-desktop-icons.png"));

    const QString sounds = QStringLiteral("data/サウンド/");
    struct Sound
    {
        const char *name;
        std::vector<double> (*synth)();
    };
    const Sound effects[] = {{"CLICK.WAV", synthClick}, {"GS1.WAV", synthBlip}, {"PINPON.WAV", synthChime},
                             {"PASS.WAV", synthBuzz},   {"catch.WAV", synthCatch}};
    for (const Sound &s : effects) {
        const std::vector<double> samples = s.synth();
        const QString path = root.filePath(sounds + QLatin1String(s.name));
        writeWave(path, samples);
        // Integer division truncates the duration to whole milliseconds.
        report(path, QStringLiteral("%1 ms, 16-bit mono %2 Hz")
                         .arg(samples.size() * 1000 / kSampleRate)
                         .arg(kSampleRate));
    }

    const QByteArray tune = composeTune();
    const QString tunePath = root.filePath(sounds + QStringLiteral("Tollimark1.mid"));
    QFile file(tunePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(tune) != tune.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(tunePath));
        return 1;
    }
    file.close();
    // Reading the written bytes back checks the writer against an independent reader. The composed
    // tune is 129 eighths, or 64.5 quarters, at 108 beats a minute: 64.5 × 60 / 108 ≈ 35.8 s.
    const std::optional<double> seconds = midiSeconds(tune);
    // The file is already on disk when this check runs, so a tune out of range fails the run with
    // status 1 but leaves its file behind.
    if (!seconds || *seconds < 20 || *seconds > 40) {
        std::fprintf(stderr, "the tune should last 20 to 40 seconds\n");
        return 1;
    }
    report(tunePath, QStringLiteral("Standard MIDI File, %1 s").arg(*seconds, 0, 'f', 1));
    return 0;
}
