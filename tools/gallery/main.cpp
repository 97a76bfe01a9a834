// suite-gallery [--application-font FAMILY,POINTS] SUITE_FOLDER OUT_FOLDER
//
// Opens every window of the programs built in a fixed order and state, on
// whatever platform Qt is given (offscreen for comparisons), and saves each
// as OUT_FOLDER/<program>-<window>.png. Two runs of the same build give the
// same pictures, so a change meant to leave every window as it was is
// checked by comparing the folders of a run before and after it.
//
// Only the start-up windows are made by their classes (one file per
// program); everything else is reached as a user reaches it, through the
// controls' captions and names.
//
// --application-font gives the programs another font, as a desktop's font
// setting does: the windows must look the same, every control keeping the
// font of its design.

#include "gallery.h"

#include "common/ui/messages.h"
#include "common/ui/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace gallery {

namespace {

QString g_out;
int g_failures = 0;

QString textOf(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

} // namespace

void fail(const QString &what)
{
    std::fprintf(stderr, "suite-gallery: %s\n", qPrintable(what));
    ++g_failures;
}

void settle(int ms)
{
    QTest::qWait(ms);
}

void save(QWidget *window, const QString &name)
{
    if (!window) {
        fail(QStringLiteral("no window for %1").arg(name));
        return;
    }
    settle();
    if (!window->grab().save(g_out + QLatin1Char('/') + name + QStringLiteral(".png")))
        fail(QStringLiteral("cannot save %1").arg(name));
}

QWidget *window(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    fail(QStringLiteral("no window titled %1").arg(title));
    return nullptr;
}

QWidget *control(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isVisible() && (textOf(w) == text || w->accessibleName() == text))
            return w;
    }
    fail(QStringLiteral("no control %1 in %2").arg(text, root->windowTitle()));
    return nullptr;
}

void click(QWidget *w, Qt::MouseButton button)
{
    if (w)
        QTest::mouseClick(w, button, Qt::NoModifier, w->rect().center());
    settle(20);
}

void type(QWidget *w, const QString &text)
{
    if (w)
        QTest::keyClicks(w, text);
}

void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    settle();
}

} // namespace gallery

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString applicationFont;
    if (arguments.size() == 4 && arguments.first() == QLatin1String("--application-font")) {
        applicationFont = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: suite-gallery [--application-font FAMILY,POINTS] SUITE_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // The quiz and the drill keep their settings in a folder of their own
    // here, so every run starts as a first run.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    common::setUpApplication(app, {QStringLiteral("Fennowick"), QString(), QString()});
    common::setMessageBoxSink([](const common::MessageRecord &) {});
    if (!applicationFont.isEmpty()) {
        QFont font(applicationFont.section(QLatin1Char(','), 0, 0));
        font.setPointSizeF(applicationFont.section(QLatin1Char(','), 1).toDouble());
        QApplication::setFont(font);
    }
    [[maybe_unused]] const QString suite = QDir(arguments.at(0)).absolutePath();
    gallery::g_out = arguments.at(1);
    QDir().mkpath(gallery::g_out);

#ifdef GALLERY_LAUNCHER
    gallery::launcher(suite);
#endif
#ifdef GALLERY_COLOURLAB
    gallery::colourlab();
#endif
#ifdef GALLERY_QUIZ
    gallery::quiz(suite);
#endif
#ifdef GALLERY_DRILL
    gallery::drill();
#endif
#ifdef GALLERY_SERVICETIME
    gallery::servicetime();
#endif
    return gallery::g_failures == 0 ? 0 : 1;
}
