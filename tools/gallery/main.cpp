// suite-gallery SUITE_FOLDER OUT_FOLDER
//
// Opens every window of the five programs in a fixed order and state, on
// whatever platform Qt is given (offscreen for comparisons), and saves each
// as OUT_FOLDER/<program>-<window>.png. Two runs of the same build give the
// same pictures, so a change meant to leave every window as it was is
// checked by comparing the folders of a run before and after it.
//
// Only the start-up windows are made by their classes; everything else is
// reached as a user reaches it, through the controls' captions and names.

#include "colourlab/windows.h"
#include "common/ui/messages.h"
#include "common/ui/placement.h"
#include "common/ui/program.h"
#include "drill/form11.h"
#include "launcher/form3.h"
#include "quiz/form7.h"
#include "servicetime/form13.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

QString g_out;
int g_failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "suite-gallery: %s\n", qPrintable(what));
    ++g_failures;
}

void settle(int ms = 60)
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

// The visible top-level window with this title.
QWidget *window(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    fail(QStringLiteral("no window titled %1").arg(title));
    return nullptr;
}

QString textOf(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

// The visible control in `root` whose caption or accessible name is `text`.
template <typename T = QWidget>
T *control(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (T *w : root->findChildren<T *>()) {
        if (w->isVisible() && (textOf(w) == text || w->accessibleName() == text))
            return w;
    }
    fail(QStringLiteral("no control %1 in %2").arg(text, root->windowTitle()));
    return nullptr;
}

void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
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

void launcher(const QString &suite)
{
    auto menu = std::make_unique<tollimark::Form3>(suite);
    common::showModeless(menu.get());
    save(menu.get(), QStringLiteral("launcher-menu"));
    for (QAbstractButton *b : menu->findChildren<QAbstractButton *>()) {
        if (b->text().contains(QStringLiteral("Veskalind"))) {
            click(b, Qt::RightButton);
            break;
        }
    }
    save(window(QStringLiteral("Veskalindについて")), QStringLiteral("launcher-viewer"));
    click(control<QLabel>(menu.get(), QStringLiteral("Fennowick")));
    QWidget *about = window(QStringLiteral("Fennowickについて"));
    save(about, QStringLiteral("launcher-about"));
    if (about) {
        for (QLabel *l : about->findChildren<QLabel *>()) {
            if (!l->pixmap().isNull()) {
                click(l);
                break;
            }
        }
    }
    QWidget *picture = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            picture = w;
    save(picture, QStringLiteral("launcher-picture"));
    closeAll();
}

void colourlab()
{
    veskalind::Windows windows;
    windows.showMixer();
    QWidget &mixer = *window(QStringLiteral("Veskalind"));
    save(&mixer, QStringLiteral("colourlab-mixer"));
    click(control(&mixer, QStringLiteral("藤色")));
    save(&mixer, QStringLiteral("colourlab-mixer-swatch"));
    QTest::mouseDClick(&mixer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    settle();
    QWidget *picker = window(QStringLiteral("Drubenor"));
    save(picker, QStringLiteral("colourlab-picker"));
    if (QWidget *picture = control(picker, QStringLiteral("画像")))
        QTest::mouseMove(picture, QPoint(100, 60));
    save(&mixer, QStringLiteral("colourlab-mixer-picked"));
    closeAll();
}

void quiz(const QString &suite)
{
    auto form = std::make_unique<quendrilo::Form7>(suite);
    if (!form->Form_Load()) {
        fail(QStringLiteral("the quiz did not load"));
        return;
    }
    form->show();
    save(form.get(), QStringLiteral("quiz-greeting"));
    QAbstractButton *start = control<QAbstractButton>(form.get(), QStringLiteral("開始"));
    click(start);
    save(form.get(), QStringLiteral("quiz-question"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("Ｏ")));
    save(form.get(), QStringLiteral("quiz-judged"));
    // On to the first 上級 question: answer every 初級 and 中級 one.
    for (int i = 0; i < 10; ++i) {
        click(start);
        QTest::keyClick(form.get(), Qt::Key_3);
    }
    click(start);
    save(form.get(), QStringLiteral("quiz-choices"));
    QTest::keyClick(form.get(), Qt::Key_2);
    save(form.get(), QStringLiteral("quiz-choice-judged"));
    for (int i = 0; i < 3; ++i) {
        click(start);
        QTest::keyClick(form.get(), Qt::Key_1);
    }
    click(start);
    save(form.get(), QStringLiteral("quiz-score"));
    QTest::keyClick(form.get(), Qt::Key_F1);
    save(window(QStringLiteral("Quendriloについて")), QStringLiteral("quiz-explanation"));
    window(QStringLiteral("Quendriloについて"))->close();
    click(control(form.get(), QStringLiteral("初級")));
    save(window(QStringLiteral("Quendriloについて")), QStringLiteral("quiz-version"));
    window(QStringLiteral("Quendriloについて"))->close();
    for (const QString &code : {QStringLiteral("4071936"), QStringLiteral("730458")}) {
        QWidget *middle = control(form.get(), QStringLiteral("中級"));
        QTest::mouseMove(form.get(), QPoint(3, 3));
        QTest::mouseMove(middle);
        for (const QChar c : code)
            QTest::keyClick(form.get(), Qt::Key(Qt::Key_0 + c.digitValue()));
        click(middle);
        QWidget *picture = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != form.get())
                picture = w;
        save(picture, QStringLiteral("quiz-picture-%1").arg(code));
        if (picture)
            picture->close();
        QTest::keyClick(form.get(), Qt::Key_A);
    }
    closeAll();
}

void drill()
{
    auto form = std::make_unique<brenquist::Form11>();
    int draws = 0;
    form->setRandomSource([&draws] { return float((draws++ * 37) % 100) / 100.0f; });
    form->show();
    save(form.get(), QStringLiteral("drill-idle"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("ひき算－")));
    save(form.get(), QStringLiteral("drill-problem"));
    type(control<QLineEdit>(form.get(), QStringLiteral("答え")), QStringLiteral("5"));
    click(control<QAbstractButton>(form.get(), QStringLiteral("入力")));
    save(form.get(), QStringLiteral("drill-judged"));
    QTest::mouseDClick(control(form.get(), QStringLiteral("問題")), Qt::LeftButton);
    settle();
    QWidget *settings = window(QStringLiteral("Brenquistの設定"));
    save(settings, QStringLiteral("drill-settings"));
    if (settings)
        settings->close();
    settle();
    click(control<QAbstractButton>(form.get(), QStringLiteral("１０を作ろう（？？？）")));
    QWidget *makeTen = window(QStringLiteral("１＋２＋３＋４＝１０"));
    if (makeTen) {
        type(makeTen->findChild<QLineEdit *>(), QStringLiteral("1234"));
        click(control<QAbstractButton>(makeTen, QStringLiteral("検索")));
    }
    save(makeTen, QStringLiteral("drill-make10"));
    closeAll();
}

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

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: suite-gallery SUITE_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // The quiz and the drill keep their settings in a folder of their own
    // here, so every run starts as a first run.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    common::setUpApplication(app, {QStringLiteral("Fennowick"), QString(), QString()});
    common::setMessageBoxSink([](const common::MessageRecord &) {});
    const QString suite = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);

    launcher(suite);
    colourlab();
    quiz(suite);
    drill();
    servicetime();
    return g_failures == 0 ? 0 : 1;
}
