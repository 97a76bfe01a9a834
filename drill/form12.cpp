/*
 * Builds the make-10 window's controls at fixed twip positions and runs a search each time "検索" is
 * pressed: the typed text goes through parseFourDigits into m_digits, searchMakeTen produces the
 * lines, and the list gets them only after the catch sound has started. The digit box keeps the
 * focus, because the constructor, each search and each pointer move over the bare background hand
 * it back with the input method off. An event filter on the box empties a full box before the next
 * key reaches it, and closing the window stops any sound.
 */
#include "form12.h"

#include "make10.h"

#include "common/appfolder.h"
#include "common/sound.h"
#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace brenquist {

namespace {

constexpr auto kAppTitle = "Brenquist";
constexpr unsigned kBackColour = 0x80FFFF;
constexpr unsigned kBoxColour = 0xA0FB82;
constexpr unsigned kButtonColour = 0x8080FF;


// The sound that closes every search, relative to the program's folder.
const auto kCatchSound = QStringLiteral("/サウンド/catch.WAV");

// Every caption label gets top-left alignment and mouse tracking; a caller changes the alignment
// afterwards where needed, as is done for Label3.
common::Label *makeLabel(const QString &caption, const QFont &font, QWidget *parent)
{
    auto *label = new common::Label(caption, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label is a control of its own: moving over it is not moving over the
    // window's background.
    label->setMouseTracking(true);
    return label;
}

} // namespace

Form12::Form12(QWidget *parent, std::optional<QString> appFolder)
    : QWidget(parent, Qt::Window)
{
    // The close that closeEvent accepts also deletes the window, so Form11 keeps it only through a
    // QPointer, which then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("１＋２＋３＋４＝１０"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/drill/make10.png")));
    common::setBackColor(this, common::rgb(kBackColour));
    common::resizeTwips(this, 4680, 3192);
    setMouseTracking(true);

    Label1 = makeLabel(QStringLiteral("数字を入力してください"), common::windowFont(common::kHeadingGothicFace, 9.6, true), this);
    common::placeTwips(Label1, 600, 360, 2535, 255);

    Text1 = new QLineEdit(this);
    common::setBaseColor(Text1, common::rgb(kBoxColour));
    Text1->setFont(common::windowFont(common::kProportionalGothicFace, 24, true));
    Text1->setCursor(Qt::IBeamCursor);
    common::placeTwips(Text1, 480, 600, 2535, 615);

    Command1 = new common::GraphicalButton(QStringLiteral("検索"), this);
    Command1->setBackColor(common::rgb(kButtonColour));
    Command1->setFont(common::windowFont(common::kProportionalGothicFace, 14.4, true));
    Command1->setCursor(common::pointingHandCursor());
    common::placeTwips(Command1, 3360, 600, 1095, 615);

    Label2 = makeLabel(QStringLiteral("検索結果・・・"), common::windowFont(common::kHeadingGothicFace, 9.6, true), this);
    common::placeTwips(Label2, 600, 1440, 1695, 375);

    Label3 = makeLabel(QStringLiteral("説明"), common::windowFont(common::kHeadingGothicFace, 9.6, true), this);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    common::placeTwips(Label3, 3360, 1440, 1095, 255);

    Label4 = makeLabel(QStringLiteral("この装置は、４つの数字を足したり引いたりかけたり割ったりして１０にする式を検索"
                                      "するためのものです"),
                       common::windowFont(common::kProportionalGothicFace, 8.4), this);
    Label4->setWordWrap(true);
    common::placeTwips(Label4, 3240, 1800, 1335, 1215);

    List2 = new QListWidget(this);
    common::setBaseColor(List2, common::rgb(kBoxColour));
    List2->setFont(common::windowFont(common::kProportionalGothicFace, 14.4, true));
    common::placeTwips(List2, 480, 1680, 2535, 1200);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, List2);
    // Only the box, the button and the list take part in the Tab order; the labels never take the
    // focus.
    for (QWidget *label : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                           static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4)})
        label->setFocusPolicy(Qt::NoFocus);

    connect(Command1, &QPushButton::clicked, this, &Form12::Command1_Click);
    Text1->installEventFilter(this);

    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    // Escape closes it as its close box does.
    common::closeOnEscape(this);
    common::setAccessibleBox(Text1, QStringLiteral("４桁の数字"));
    common::setAccessibleBox(List2, QStringLiteral("検索結果"));

    // Form_Load must run before the first search, since m_appFolder is the root of the sound path.
    Form_Load(std::move(appFolder));
    focusDigitBox();
}

void Form12::Form_Load(std::optional<QString> appFolder)
{
    m_appFolder = appFolder ? *appFolder : common::appFolder();
    // Any sound already playing is cut off as the window opens.
    common::stopSound();
}

bool Form12::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the digit box are inspected, and the event is always passed on, so the
    // key still reaches the box after any clearing.
    if (watched == Text1 && event->type() == QEvent::KeyPress)
        Text1_KeyDown(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// Counting code points with toUcs4 makes four full-width digits a full box, just as four ASCII
// ones are; with "1234" in the box, typing 5 leaves "5", and any key but Tab or Backtab, Backspace
// and the arrows included, first empties the box.
void Form12::Text1_KeyDown(int key)
{
    // Tab and Backtab move the focus before the box sees them.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return;
    // A full box starts afresh with whatever key comes next.
    if (Text1->text().toUcs4().size() == 4)
        Text1->clear();
}

void Form12::mouseMoveEvent(QMouseEvent *event)
{
    // childAt gives null only over the window's own background, so moving across a control leaves
    // the focus where it is.
    if (!childAt(event->position().toPoint()))
        Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form12::Form_MouseMove()
{
    focusDigitBox();
}

void Form12::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form12::Form_Unload()
{
    common::stopSound();
}

void Form12::Command1_Click()
{
    List2->clear();
    // Text that fails the input rule is reported and then searched as 0000, where every expression
    // is 0 or undefined, so the list shows "不可能でした".
    if (const auto digits = parseFourDigits(Text1->text())) {
        m_digits = *digits;
    } else {
        common::messageBox(this, QLatin1String(kAppTitle), QStringLiteral("４桁の数字のみサポートしています"));
        m_digits = {0, 0, 0, 0};
    }
    SearchMakeTen();
}

void Form12::SearchMakeTen()
{
    const MakeTenResult result = searchMakeTen(m_digits);
    // The no-result line is added before the sound, so it shows even when the sound cannot be
    // played; the found lines do not.
    if (result.hits == 0)
        List2->addItem(QStringLiteral("不可能でした"));
    focusDigitBox();

    // A sound that cannot be opened ends the search before its lines show.
    if (!common::playSoundOrReport(this, QLatin1String(kAppTitle), m_appFolder + kCatchSound))
        return;
    // The lines are distinct texts while hits counts repeats too, so with repeated digits such as
    // 1144 the list can be shorter than hits.
    List2->addItems(result.lines);
    focusDigitBox();
}

void Form12::focusDigitBox()
{
    Text1->setFocus(Qt::OtherFocusReason);
    // Typed digits go straight into the box, without input-method composition.
    common::switchInputMethodOff(Text1);
}

} // namespace brenquist
