#include "form2.h"

#include "colours.h"
#include "mixer.h"
#include "windows.h"

#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>

#include <cmath>

namespace veskalind {

namespace {

constexpr int kDotWidth = 5;

common::Frame *makeFrame(QWidget *parent)
{
    auto *frame = new common::Frame(QString(), parent);
    // Opaque in the dialogue colour, and the pointer over it is not over the
    // window's own surface.
    frame->setAutoFillBackground(true);
    frame->setAttribute(Qt::WA_NoMousePropagation);
    return frame;
}

common::Label *makeValueLabel(QWidget *parent, unsigned back, unsigned fore)
{
    auto *label = new common::Label(QStringLiteral("0"), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setOpaque(common::rgb(back));
    label->setForeColor(common::rgb(fore));
    label->setFont(common::windowFont(common::kProportionalGothicFace, 9, true));
    return label;
}

// The swatches' colours as a screen reader names them.
const char *const kSwatchNames[] = {"黒", "青", "緑", "水色", "赤", "赤紫",
                                    "黄", "白", "ピンク", "藤色", "深緑", "サーモンピンク"};

QScrollBar *makeScrollBar(QWidget *parent, int position, const QString &name)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    // The arrow keys step as the arrows do, Page Up and Page Down as a click
    // on the track.
    common::makeKeyboardScrollBar(bar, name);
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(17);
    bar->setValue(position);
    // The value changes after an arrow or track click and at the end of a
    // thumb drag, never during it.
    bar->setTracking(false);
    return bar;
}

} // namespace

Form2::Form2(Windows &windows, QWidget *parent)
    : QWidget(parent)
    , m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Veskalind"));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    // The picker opens on a double-click on the window, or by Ctrl+O.
    setAccessibleDescription(QStringLiteral("ダブルクリックか Ctrl+O で、画像から色を拾う窓が開きます"));
    auto *openPicker = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openPicker, &QShortcut::activated, this, &Form2::Form_DblClick);
    // The surface is painted whole; nothing of the window shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    common::resizeTwips(this, 4725, 3285);
    move(common::px(3540), common::px(4905));

    Frame1 = makeFrame(this);
    common::placeTwips(Frame1, 0, 2400, 2535, 855);
    Label13 = makeValueLabel(Frame1, 0xFF0000, 0x00FF00);
    common::placeTwips(Label13, 0, 120, 495, 255);
    Label14 = makeValueLabel(Frame1, 0x00FF00, 0xFF8000);
    common::placeTwips(Label14, 0, 360, 495, 255);
    Label15 = makeValueLabel(Frame1, 0x0000FF, 0xFF8080);
    common::placeTwips(Label15, 0, 600, 495, 255);
    HScroll1 = makeScrollBar(Frame1, 1, QStringLiteral("赤"));
    common::placeTwips(HScroll1, 480, 120, 2055, 255);
    HScroll2 = makeScrollBar(Frame1, 1, QStringLiteral("緑"));
    common::placeTwips(HScroll2, 480, 360, 2055, 255);
    HScroll3 = makeScrollBar(Frame1, 0, QStringLiteral("青"));
    common::placeTwips(HScroll3, 480, 600, 2055, 255);

    Frame2 = makeFrame(this);
    common::placeTwips(Frame2, 2520, 2400, 2295, 855);
    for (int i = 0; i < 12; ++i) {
        auto *swatch = new common::Label(QString(), Frame2);
        swatch->setBorder(common::Label::Border::FixedSingle);
        // Space or Return takes its colour, as a click does.
        common::makeClickable(swatch, QString::fromUtf8(kSwatchNames[i]));
        swatch->setAccessibleDescription(QStringLiteral("色見本"));
        common::placeTwips(swatch, 360 * (i % 6), i < 6 ? 120 : 480, 375, 375);
        connect(swatch, &common::Label::clicked, this, [this, i] { Label_Click(i); });
        m_swatches[i] = swatch;
    }

    Label16 = new common::Label(QString(), this);
    Label16->setTransparent();
    Label16->setForeColor(common::rgb(0xFFFFFF));
    Label16->setFont(common::windowFont(common::kProportionalGothicFace, 26.25));
    Label16->setAttribute(Qt::WA_NoMousePropagation);
    common::placeTwips(Label16, 1080, 1800, 2535, 615);
    Label16->lower();

    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &Form2::HScroll2_Change);
    connect(HScroll3, &QScrollBar::valueChanged, this, &Form2::HScroll3_Change);

    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(m_backColor);

    Form_Load();
}

void Form2::Form_Load()
{
    for (int i = 0; i < 12; ++i) {
        const Swatch &s = kSwatches[i];
        m_swatches[i]->setOpaque(QColor(s.red, s.green, s.blue));
    }
}

void Form2::HScroll1_Change()
{
    m_mixer.setRed(HScroll1->value());
    setBackColor(m_mixer.colour());
    Label13->setText(QString::number(m_mixer.red()));
}

void Form2::HScroll2_Change()
{
    m_mixer.setGreen(HScroll2->value());
    setBackColor(m_mixer.colour());
    Label14->setText(QString::number(m_mixer.green()));
}

void Form2::HScroll3_Change()
{
    m_mixer.setBlue(HScroll3->value());
    setBackColor(m_mixer.colour());
    Label15->setText(QString::number(m_mixer.blue()));
}

void Form2::Label_Click(int index)
{
    const Swatch &s = m_mixer.applySwatch(index);
    setBackColor(m_mixer.colour());
    // setValue() reports only real changes, so a bar already standing at its
    // value leaves its label as it is.
    HScroll1->setValue(s.red);
    HScroll2->setValue(s.green);
    HScroll3->setValue(s.blue);
}

void Form2::Form_MouseMove(int buttons, QPoint pos)
{
    const PointerStep step = m_mixer.pointerStep(point(pos), buttons);
    Label16->setText(step.caption);
    Label16->setForeColor(step.colour);
    if (step.drawsDot)
        drawDot(pos, step.colour);
}

void Form2::showPickedColour(std::int32_t colourNumber)
{
    const PickedColour picked = Mixer::picked(colourNumber);
    Label16->setVisible(true);
    Label16->setText(picked.caption);
    // Each bar that moves runs its change handler, which takes the value.
    HScroll1->setValue(picked.red);
    HScroll2->setValue(picked.green);
    HScroll3->setValue(picked.blue);
    Label16->setForeColor(picked.colour);
}

void Form2::Form_DblClick()
{
    m_windows.showPicker();
}

void Form2::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    m_surface.fill(colour);
    update();
}

std::int32_t Form2::point(QPoint pos) const
{
    if (!m_surface.rect().contains(pos))
        return kNoColour;
    return colourNumber(QColor::fromRgb(m_surface.pixel(pos)));
}

void Form2::drawDot(QPoint pos, const QColor &colour)
{
    // A round dot five pixels across centred on the pixel under the pointer:
    // the pixels within 2.5 pixels of it.
    constexpr int r = kDotWidth / 2;
    const QRgb value = colour.rgb();
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint p = pos + QPoint(dx, dy);
            if (4 * (dx * dx + dy * dy) <= kDotWidth * kDotWidth && m_surface.rect().contains(p))
                m_surface.setPixel(p, value);
        }
    }
    update(QRect(pos.x() - r, pos.y() - r, kDotWidth, kDotWidth));
}

void Form2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColor);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void Form2::resizeEvent(QResizeEvent *event)
{
    // The surface grows with the window and keeps what is drawn on it.
    const QSize wanted = m_surface.size().expandedTo(size());
    if (wanted != m_surface.size()) {
        QImage grown(wanted, QImage::Format_RGB32);
        grown.fill(m_backColor);
        QPainter(&grown).drawImage(QPoint(0, 0), m_surface);
        m_surface = grown;
    }
    QWidget::resizeEvent(event);
}

void Form2::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    Form_MouseMove(common::buttonsCode(event->buttons()),
                   QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
}

void Form2::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Form_DblClick();
}

void Form2::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit unloaded();
}

} // namespace veskalind
