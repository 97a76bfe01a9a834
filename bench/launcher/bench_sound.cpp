// The UI-thread time of the play sequence for the launcher's click sound and
// its music: from the call until it returns (playback itself runs in the
// background). The first call also opens the audio output and is shown apart.
//
//   bench_sound SUITE_FOLDER [RUNS]

#include "common/sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double timeOnce(const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    const common::PlayResult result = common::playSoundFile(file);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (result.outcome != common::PlayResult::Played) {
        std::fprintf(stderr, "could not play %s: %s\n", qPrintable(file), qPrintable(result.errorText));
        std::exit(1);
    }
    return ms;
}

void report(const char *name, std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    std::printf("  %-16s median %7.2f ms   max %7.2f ms   (%zu runs)\n", name, t[t.size() / 2], t.back(), t.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SUITE_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    const QString suite = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    const QString click = suite + QStringLiteral("/サウンド/CLICK.WAV");
    const QString music = suite + QStringLiteral("/サウンド/Tollimark1.mid");

    std::printf("playSoundFile on the UI thread\n");
    std::printf("  first call (opens the audio output): %.2f ms\n", timeOnce(click));
    std::vector<double> wav, midi;
    for (int i = 0; i < runs; ++i) {
        wav.push_back(timeOnce(click));
        QThread::msleep(20);
        midi.push_back(timeOnce(music));
        QThread::msleep(20);
    }
    report("CLICK.WAV", wav);
    report("Tollimark1.mid", midi);
    common::stopSound();
    return 0;
}
