#include "mixerwindow.h"

#include "apptitle.h"
#include "colourlabwindows.h"
#include "colours.h"
#include "mixer.h"

#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/placement.h"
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

// The places of the red, green and blue bars and value labels.
constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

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

MixerWindow::MixerWindow(ColourLabWindows &windows, QWidget *parent)
    : QWidget(parent)
    , m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kAppTitle);
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    // The picker opens on a double-click on the window, or by Ctrl+O.
    setAccessibleDescription(QStringLiteral("ダブルクリックか Ctrl+O で、画像から色を拾う窓が開きます"));
    auto *openPickerKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openPickerKey, &QShortcut::activated, this, &MixerWindow::openPicker);
    // The surface is painted whole; nothing of the window shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    common::resizeTwips(this, 4725, 3285);
    common::placeAtDesignPosition(this, QPoint(common::px(3540), common::px(4905)));

    barFrame = makeFrame(this);
    common::placeTwips(barFrame, 0, 2400, 2535, 855);
    valueLabels[kRed] = makeValueLabel(barFrame, 0xFF0000, 0x00FF00);
    common::placeTwips(valueLabels[kRed], 0, 120, 495, 255);
    valueLabels[kGreen] = makeValueLabel(barFrame, 0x00FF00, 0xFF8000);
    common::placeTwips(valueLabels[kGreen], 0, 360, 495, 255);
    valueLabels[kBlue] = makeValueLabel(barFrame, 0x0000FF, 0xFF8080);
    common::placeTwips(valueLabels[kBlue], 0, 600, 495, 255);
    colourBars[kRed] = makeScrollBar(barFrame, 1, QStringLiteral("赤"));
    common::placeTwips(colourBars[kRed], 480, 120, 2055, 255);
    colourBars[kGreen] = makeScrollBar(barFrame, 1, QStringLiteral("緑"));
    common::placeTwips(colourBars[kGreen], 480, 360, 2055, 255);
    colourBars[kBlue] = makeScrollBar(barFrame, 0, QStringLiteral("青"));
    common::placeTwips(colourBars[kBlue], 480, 600, 2055, 255);

    swatchFrame = makeFrame(this);
    common::placeTwips(swatchFrame, 2520, 2400, 2295, 855);
    for (int i = 0; i < 12; ++i) {
        auto *swatch = new common::Label(QString(), swatchFrame);
        swatch->setBorder(common::Label::Border::FixedSingle);
        // Space or Return takes its colour, as a click does.
        common::makeClickable(swatch, QString::fromUtf8(kSwatchNames[i]));
        swatch->setAccessibleDescription(QStringLiteral("色見本"));
        common::placeTwips(swatch, 360 * (i % 6), i < 6 ? 120 : 480, 375, 375);
        connect(swatch, &common::Label::clicked, this, [this, i] { takeSwatch(i); });
        swatches[i] = swatch;
    }

    colourNumberLabel = new common::Label(QString(), this);
    colourNumberLabel->setTransparent();
    colourNumberLabel->setForeColor(common::rgb(0xFFFFFF));
    colourNumberLabel->setFont(common::windowFont(common::kProportionalGothicFace, 26.25));
    colourNumberLabel->setAttribute(Qt::WA_NoMousePropagation);
    common::placeTwips(colourNumberLabel, 1080, 1800, 2535, 615);
    colourNumberLabel->lower();

    connect(colourBars[kRed], &QScrollBar::valueChanged, this, &MixerWindow::takeRed);
    connect(colourBars[kGreen], &QScrollBar::valueChanged, this, &MixerWindow::takeGreen);
    connect(colourBars[kBlue], &QScrollBar::valueChanged, this, &MixerWindow::takeBlue);

    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(m_fillColour);

    paintSwatches();
}

void MixerWindow::paintSwatches()
{
    for (int i = 0; i < 12; ++i) {
        const Swatch &s = kSwatches[i];
        swatches[i]->setOpaque(QColor(s.red, s.green, s.blue));
    }
}

void MixerWindow::takeRed()
{
    m_mixer.setRed(colourBars[kRed]->value());
    fillWithColour(m_mixer.colour());
    valueLabels[kRed]->setText(QString::number(m_mixer.red()));
}

void MixerWindow::takeGreen()
{
    m_mixer.setGreen(colourBars[kGreen]->value());
    fillWithColour(m_mixer.colour());
    valueLabels[kGreen]->setText(QString::number(m_mixer.green()));
}

void MixerWindow::takeBlue()
{
    m_mixer.setBlue(colourBars[kBlue]->value());
    fillWithColour(m_mixer.colour());
    valueLabels[kBlue]->setText(QString::number(m_mixer.blue()));
}

void MixerWindow::takeSwatch(int index)
{
    const Swatch &s = m_mixer.applySwatch(index);
    fillWithColour(m_mixer.colour());
    // setValue() reports only real changes, so a bar already standing at its
    // value leaves its label as it is.
    colourBars[kRed]->setValue(s.red);
    colourBars[kGreen]->setValue(s.green);
    colourBars[kBlue]->setValue(s.blue);
}

void MixerWindow::followPointer(int buttons, QPoint pos)
{
    const PointerStep step = m_mixer.pointerStep(colourNumberUnder(pos), buttons);
    colourNumberLabel->setText(step.caption);
    colourNumberLabel->setForeColor(step.colour);
    if (step.drawsDot)
        drawDot(pos, step.colour);
}

void MixerWindow::showPickedColour(std::int32_t colourNumber)
{
    const PickedColour picked = Mixer::picked(colourNumber);
    colourNumberLabel->setVisible(true);
    colourNumberLabel->setText(picked.caption);
    // Each bar that moves runs its change handler, which takes the value.
    colourBars[kRed]->setValue(picked.red);
    colourBars[kGreen]->setValue(picked.green);
    colourBars[kBlue]->setValue(picked.blue);
    colourNumberLabel->setForeColor(picked.colour);
}

void MixerWindow::openPicker()
{
    m_windows.showPicker();
}

void MixerWindow::fillWithColour(const QColor &colour)
{
    m_fillColour = colour;
    m_surface.fill(colour);
    update();
}

std::int32_t MixerWindow::colourNumberUnder(QPoint pos) const
{
    if (!m_surface.rect().contains(pos))
        return kNoColour;
    return colourNumber(QColor::fromRgb(m_surface.pixel(pos)));
}

void MixerWindow::drawDot(QPoint pos, const QColor &colour)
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

void MixerWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_fillColour);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void MixerWindow::resizeEvent(QResizeEvent *event)
{
    // The surface grows with the window and keeps what is drawn on it.
    const QSize wanted = m_surface.size().expandedTo(size());
    if (wanted != m_surface.size()) {
        QImage grown(wanted, QImage::Format_RGB32);
        grown.fill(m_fillColour);
        QPainter(&grown).drawImage(QPoint(0, 0), m_surface);
        m_surface = grown;
    }
    QWidget::resizeEvent(event);
}

void MixerWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    followPointer(common::buttonsCode(event->buttons()),
                  QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
}

void MixerWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        openPicker();
}

void MixerWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace veskalind
