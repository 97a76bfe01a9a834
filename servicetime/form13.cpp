#include "form13.h"

#include "common/numbers.h"
#include "common/pictures.h"
#include "servicetotal.h"

#include <QIcon>

#include <utility>

namespace hobrenzel {

namespace {

const QString kPromptFace = QStringLiteral("ＨＧｺﾞｼｯｸE-PRO");
const QString kBoxFace = QStringLiteral("ＭＳ Ｐゴシック");

constexpr unsigned kWindowColour = 0xFFC080;
constexpr unsigned kTextColour = 0x0000FF;
constexpr unsigned kBoxColour = 0xFFFFC0;

// Button size in twips, shared by all four.
constexpr int kButtonWidth = 732;
constexpr int kButtonHeight = 492;

const QString kEnterCaption = QStringLiteral("入力");

// The result figure's size in the window's design; a longer figure is drawn
// smaller so that it is read whole.
QFont resultFont()
{
    return common::windowFont(kBoxFace, 22.8);
}

common::Label *promptLabel(const QString &caption, const QString &face, double points, QWidget *parent)
{
    auto *label = new common::Label(caption, parent);
    label->setTransparent();
    label->setForeColor(common::rgb(kTextColour));
    label->setFont(common::windowFont(face, points, true));
    return label;
}

common::GraphicalButton *commandButton(const QString &caption, unsigned colour, int x, QWidget *parent)
{
    auto *button = new common::GraphicalButton(caption, parent);
    button->setBackColor(common::rgb(colour));
    button->setFont(common::windowFont(kBoxFace, 10.8, true));
    // Neither default nor cancel button: Enter and Esc do nothing here.
    button->setAutoDefault(false);
    button->setDefault(false);
    common::placeTwips(button, x, 1440, kButtonWidth, kButtonHeight);
    return button;
}

} // namespace

Form13::Form13(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/servicetime/icon.png")));
    common::setBackColor(this, common::rgb(kWindowColour));
    common::resizeTwips(this, 3624, 2184);
    move(common::px(4296), common::px(5088));

    Label1 = promptLabel(QStringLiteral("時間を入力してください"), kPromptFace, 12, this);
    common::placeTwips(Label1, 480, 240, 2895, 375);
    Label3 = promptLabel(QString(), kPromptFace, 12, this);
    common::placeTwips(Label3, 240, 840, 735, 375);

    Text1 = new QLineEdit(this);
    common::setBaseColor(Text1, common::rgb(kBoxColour));
    common::setTextColor(Text1, Qt::black);
    Text1->setFont(common::windowFont(kBoxFace, 19.8, true));
    common::placeTwips(Text1, 1080, 720, 1212, 528);
    // Amounts are read as plain half-width digits.
    common::switchInputMethodOff(Text1);

    Label4 = new common::Label(QString(), this);
    Label4->setOpaque(common::rgb(kBoxColour));
    Label4->setBorder(common::Label::Border::FixedSingle);
    Label4->setFont(resultFont());
    common::placeTwips(Label4, 1080, 720, 1350, 495);
    Label4->hide();

    Label2 = promptLabel(QStringLiteral("時間"), kBoxFace, 14.4, this);
    common::placeTwips(Label2, 2520, 840, 855, 375);

    Cmd1 = commandButton(kEnterCaption, 0xFF8080, 360, this);
    Cmd2 = commandButton(QStringLiteral("分"), 0xFF8000, 1440, this);
    Cmd3 = commandButton(QStringLiteral("計算"), 0xFF00FF, 2520, this);
    cmd4 = commandButton(QStringLiteral("終了"), 0xFF00FF, 2520, this);

    // The control names, for anyone inspecting the running window.
    const std::pair<QWidget *, const char *> names[] = {
        {Label1, "Label1"}, {Label3, "Label3"}, {Text1, "Text1"}, {Label4, "Label4"}, {Label2, "Label2"},
        {Cmd1, "Cmd1"}, {Cmd2, "Cmd2"}, {Cmd3, "Cmd3"}, {cmd4, "cmd4"}};
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));

    connect(Text1, &QLineEdit::textChanged, this, &Form13::Text1_Change);
    connect(Cmd1, &QPushButton::clicked, this, &Form13::Cmd1_Click);
    connect(Cmd2, &QPushButton::clicked, this, &Form13::Cmd2_Click);
    connect(Cmd3, &QPushButton::clicked, this, &Form13::Cmd3_Click);
    connect(cmd4, &QPushButton::clicked, this, &Form13::cmd4_Click);
    auto *activation = new common::ActivationWatcher(this);
    connect(activation, &common::ActivationWatcher::activated, this, &Form13::Form_Activate);

    Text1->setFocus();
    Form_Load();
}

void Form13::Form_Load()
{
    m_hoursTotal = 0;
    m_minutesTotal = 0;
    cmd4->hide();
}

void Form13::Form_Activate()
{
    if (Text1->isVisible())
        Text1->setFocus();
}

void Form13::Text1_Change()
{
    const bool empty = Text1->text().isEmpty();
    Cmd2->setEnabled(empty);
    Cmd3->setEnabled(empty);
    // In the minutes stage the minutes 入力 must stay available.
    if (Cmd2->text() == kEnterCaption)
        Cmd2->setEnabled(true);
}

void Form13::Cmd1_Click()
{
    common::switchInputMethodOff(Text1);
    m_hoursTotal = takeAmount() + m_hoursTotal;
}

void Form13::Cmd2_Click()
{
    Cmd2->setText(kEnterCaption);
    Label2->setText(QStringLiteral("分"));
    Label1->setText(QStringLiteral("分を入力してください"));
    Cmd1->hide();
    m_minutesTotal = takeAmount() + m_minutesTotal;
}

void Form13::Cmd3_Click()
{
    if (Cmd1->isVisible())
        Cmd1->hide();
    const ServiceTotal total = carryMinutes(m_hoursTotal, m_minutesTotal);
    m_hoursTotal = total.hours;
    m_minutesTotal = total.minutes;

    Label3->setText(QStringLiteral("合計"));
    Text1->hide();
    Cmd2->hide();
    Cmd3->hide();
    Label4->show();
    Label1->setText(QStringLiteral("あなたの奉仕時間は"));
    Label2->setText(QStringLiteral("でした"));
    Label4->setText(common::formatHashDotHashZero(packedFigure(total)));
    common::fitFont(Label4, resultFont());
    cmd4->show();
}

void Form13::cmd4_Click()
{
    close();
}

double Form13::takeAmount()
{
    const double amount = common::leadingNumber(Text1->text());
    Text1->clear();
    Text1->setFocus();
    return amount;
}

} // namespace hobrenzel
