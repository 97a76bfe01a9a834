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

void report(const QString &path, const QString &what)
{
    std::printf("%-40s %8lld bytes  %s\n", qPrintable(QDir::current().relativeFilePath(path)),
                static_cast<long long>(QFileInfo(path).size()), qPrintable(what));
}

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
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeassets <repository root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.exists(QStringLiteral("cmake/Suite.cmake"))) {
        std::fprintf(stderr, "%s does not look like the suite's repository\n", argv[1]);
        return 2;
    }
    QDir::setCurrent(root.absolutePath());
    requireFont(QStringLiteral("IPAMincho"));
    requireFont(QStringLiteral("IPAPGothic"));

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

    indexed(paintSuiteIcon(), QStringLiteral("assets/launcher/suite.png"));
    jpeg(paintAboutPicture(), QStringLiteral("assets/launcher/about.jpg"));

    png(paintQuizIcon(), QStringLiteral("assets/quiz/icon.png"));
    jpeg(paintMeadowPicture(), QStringLiteral("assets/quiz/picture1.jpg"));
    jpeg(paintSunsetPicture(), QStringLiteral("assets/quiz/picture2.jpg"));

    png(paintColourLabIcon(), QStringLiteral("assets/colourlab/icon.png"));
    jpeg(paintSkyPicture(), QStringLiteral("assets/colourlab/start.jpg"));

    png(paintDrillIcon(), QStringLiteral("assets/drill/icon.png"));
    indexed(paintMakeTenIcon(), QStringLiteral("assets/drill/make10.png"));

    png(paintServiceTimeIcon(), QStringLiteral("assets/servicetime/icon.png"));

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
    QList<QList<QImage>> sheet;
    for (const auto &program : programs) {
        QList<QImage> row;
        for (const int size : kThemeIconSizes) {
            const QImage image = paintProgramIcon(program.icon, size);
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
    const std::optional<double> seconds = midiSeconds(tune);
    if (!seconds || *seconds < 20 || *seconds > 40) {
        std::fprintf(stderr, "the tune should last 20 to 40 seconds\n");
        return 1;
    }
    report(tunePath, QStringLiteral("Standard MIDI File, %1 s").arg(*seconds, 0, 'f', 1));
    return 0;
}
