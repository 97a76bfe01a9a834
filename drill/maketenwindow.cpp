#include "maketenwindow.h"

#include "apptitle.h"
#include "make10.h"

#include "common/appfolder.h"
#include "common/bytenames.h"
#include "common/sound.h"
#include "common/ui/announcement.h"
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

constexpr unsigned kBackColour = 0x80FFFF;
constexpr unsigned kBoxColour = 0xA0FB82;
constexpr unsigned kButtonColour = 0x8080FF;

// The sound that closes every search, in the sound folder beside the program.
const auto kSoundFolder = QStringLiteral("サウンド");
const auto kCatchSound = QStringLiteral("catch.WAV");

// The list's only line when no expression is worth 10.
const auto kImpossible = QStringLiteral("不可能でした");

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

MakeTenWindow::MakeTenWindow(QWidget *parent, std::optional<QString> appFolder)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("１＋２＋３＋４＝１０"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/drill/make10.png")));
    common::setBackColor(this, common::rgb(kBackColour));
    common::resizeTwips(this, 4680, 3192);
    setMouseTracking(true);

    promptLabel = makeLabel(QStringLiteral("数字を入力してください"), common::windowFont(common::kHeadingGothicFace, 9.6, true), this);
    common::placeTwips(promptLabel, 600, 360, 2535, 255);

    digitBox = new QLineEdit(this);
    common::setBaseColor(digitBox, common::rgb(kBoxColour));
    digitBox->setFont(common::windowFont(common::kProportionalGothicFace, 24, true));
    digitBox->setCursor(Qt::IBeamCursor);
    common::placeTwips(digitBox, 480, 600, 2535, 615);

    searchButton = new common::GraphicalButton(QStringLiteral("検索"), this);
    searchButton->setBackColor(common::rgb(kButtonColour));
    searchButton->setFont(common::windowFont(common::kProportionalGothicFace, 14.4, true));
    searchButton->setCursor(common::pointingHandCursor());
    common::placeTwips(searchButton, 3360, 600, 1095, 615);

    resultsLabel = makeLabel(QStringLiteral("検索結果・・・"), common::windowFont(common::kHeadingGothicFace, 9.6, true), this);
    common::placeTwips(resultsLabel, 600, 1440, 1695, 375);

    explanationHeading = makeLabel(QStringLiteral("説明"), common::windowFont(common::kHeadingGothicFace, 9.6, true), this);
    explanationHeading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    common::placeTwips(explanationHeading, 3360, 1440, 1095, 255);

    explanationLabel = makeLabel(QStringLiteral("この装置は、４つの数字を足したり引いたりかけたり割ったりして１０にする式を検索"
                                                "するためのものです"),
                                 common::windowFont(common::kProportionalGothicFace, 8.4), this);
    explanationLabel->setWordWrap(true);
    common::placeTwips(explanationLabel, 3240, 1800, 1335, 1215);

    resultList = new QListWidget(this);
    common::setBaseColor(resultList, common::rgb(kBoxColour));
    resultList->setFont(common::windowFont(common::kProportionalGothicFace, 14.4, true));
    common::placeTwips(resultList, 480, 1680, 2535, 1200);

    setTabOrder(digitBox, searchButton);
    setTabOrder(searchButton, resultList);
    for (QWidget *label : {static_cast<QWidget *>(promptLabel), static_cast<QWidget *>(resultsLabel),
                           static_cast<QWidget *>(explanationHeading), static_cast<QWidget *>(explanationLabel)})
        label->setFocusPolicy(Qt::NoFocus);

    connect(searchButton, &QPushButton::clicked, this, &MakeTenWindow::searchTypedDigits);
    digitBox->installEventFilter(this);

    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    // Escape closes it as its close box does.
    common::closeOnEscape(this);
    common::setAccessibleBox(digitBox, QStringLiteral("４桁の数字"));
    common::setAccessibleBox(resultList, QStringLiteral("検索結果"));

    m_appFolder = appFolder ? *appFolder : common::appFolder();
    // A sound still playing stops when the window opens.
    common::stopSound();
    focusDigitBox();
}

bool MakeTenWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == digitBox && event->type() == QEvent::KeyPress)
        clearFullBoxBeforeKey(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void MakeTenWindow::clearFullBoxBeforeKey(int key)
{
    // Tab and Backtab move the focus before the box sees them.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return;
    // A full box starts afresh with whatever key comes next.
    if (digitBox->text().toUcs4().size() == 4)
        digitBox->clear();
}

void MakeTenWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Over the background, not over a control, the digit box takes the focus.
    if (!childAt(event->position().toPoint()))
        focusDigitBox();
    QWidget::mouseMoveEvent(event);
}

void MakeTenWindow::closeEvent(QCloseEvent *event)
{
    // The sound of the latest search ends with the window.
    common::stopSound();
    event->accept();
}

void MakeTenWindow::searchTypedDigits()
{
    resultList->clear();
    if (const auto digits = parseFourDigits(digitBox->text())) {
        m_digits = *digits;
    } else {
        common::messageBox(this, kAppTitle, QStringLiteral("４桁の数字のみサポートしています"));
        m_digits = {0, 0, 0, 0};
    }
    listExpressions();
}

void MakeTenWindow::listExpressions()
{
    const MakeTenResult result = searchMakeTen(m_digits);
    if (result.hits == 0)
        resultList->addItem(kImpossible);
    focusDigitBox();

    // A sound that cannot be opened ends the search before its lines show.
    const QString sound = common::entryPath(common::entryPath(m_appFolder, kSoundFolder), kCatchSound);
    if (common::playSoundOrReport(this, kAppTitle, sound)) {
        resultList->addItems(result.lines);
        focusDigitBox();
    }
    announceResults();
}

// What the list shows, heard after the focus has returned to the digit box.
void MakeTenWindow::announceResults()
{
    QStringList lines;
    for (int i = 0; i < resultList->count(); ++i)
        lines << resultList->item(i)->text();
    if (lines == QStringList{kImpossible})
        common::announce(resultList, kImpossible);
    else if (!lines.isEmpty())
        common::announce(resultList, QStringLiteral("検索結果 %1 通り：%2").arg(lines.size()).arg(lines.join(QStringLiteral("、"))));
}

void MakeTenWindow::focusDigitBox()
{
    digitBox->setFocus(Qt::OtherFocusReason);
    // Typed digits go straight into the box, without input-method composition.
    common::switchInputMethodOff(digitBox);
}

} // namespace brenquist
