/*
 * Shows colour buttons, a colour combo, a picker for hue, saturation and value, and several
 * gradient strips on one gallery page. The picker joins three widgets: the hue strip recolours the
 * plane, the plane supplies saturation and value, and both lead to the same function, which mixes
 * the result into a button. SaturationValuePlane paints its area from a cached image that is
 * rebuilt after a change of hue or size.
 */
#include "gallerypage.h"

#include <UxColorButton>
#include <UxColorCombo>
#include <UxGradientSelector>
#include <UxXYSelector>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
// Saturation grows to the right, value upwards, for one hue.
class SaturationValuePlane : public UxXYSelector
{
public:
    // Both axes run from 0 to 255, the range QColor uses for saturation and value, so the
    // positions can go into fromHsv unconverted.
    explicit SaturationValuePlane(QWidget *parent = nullptr)
        : UxXYSelector(parent)
    {
        setRange(0, 0, 255, 255);
        setMinimumSize(180, 180);
    }

    // Expects 0 to 359, as the hue strip delivers. Dropping the image is what forces a repaint in
    // the new colour: a null image has the size 0 by 0, which never equals the non-empty area in
    // drawContents. An unchanged hue returns early and keeps the image.
    void setHue(int hue)
    {
        if (hue == m_hue)
            return;
        m_hue = hue;
        m_plane = QImage();
        update();
    }

protected:
    // The selector keeps its marker where it was until a value changes; follow the new size.
    void resizeEvent(QResizeEvent *event) override
    {
        UxXYSelector::resizeEvent(event);
        setValues(xValue(), yValue());
    }

    void drawContents(QPainter *painter) override
    {
        const QRect rect = contentsRect();
        if (rect.isEmpty())
            return;
        // Moving the marker repaints the widget but changes neither size nor hue, so the image is
        // reused and the loop over all pixels is skipped.
        if (m_plane.size() != rect.size()) {
            m_plane = QImage(rect.size(), QImage::Format_RGB32);
            for (int y = 0; y < rect.height(); ++y) {
                // Format_RGB32 stores each pixel in 32 bits, which is what allows a row to be
                // written as an array of QRgb.
                auto *line = reinterpret_cast<QRgb *>(m_plane.scanLine(y));
                // The top row gets 255 and the bottom row 0. With a height of 180, row 90 gives 90
                // * 255 / 179 = 128 and so the value 127. qMax avoids a division by zero when the
                // area is one pixel high; the columns below do the same for the width.
                const int value = 255 - y * 255 / qMax(1, rect.height() - 1);
                for (int x = 0; x < rect.width(); ++x)
                    line[x] = QColor::fromHsv(m_hue, x * 255 / qMax(1, rect.width() - 1), value).rgb();
            }
        }
        painter->drawImage(rect.topLeft(), m_plane);
    }

private:
    int m_hue = 0;
    // Cache for drawContents; null means that it has to be painted anew.
    QImage m_plane;
};

UxGradientSelector *createHueStrip()
{
    auto *hue = new UxGradientSelector(Qt::Vertical);
    // Seven stops, 60 degrees apart. Step 0 gives 360 % 360 = 0, step 1 gives 300 and step 6 gives
    // 0 again, so the strip begins and ends in red. The remainder is needed because fromHsv
    // accepts hues only up to 359.
    QGradientStops stops;
    // Top is the first stop: hue 359 at the top, 0 at the bottom, as the value grows upwards.
    for (int step = 0; step <= 6; ++step)
        stops.append({step / 6.0, QColor::fromHsv((6 - step) * 60 % 360, 255, 255)});
    hue->setStops(stops);
    hue->setRange(0, 359);
    hue->setMinimumSize(32, 180);
    hue->setAccessibleName(QStringLiteral("Hue"));
    return hue;
}

QWidget *createColorSelectorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *buttons = new QGroupBox(QStringLiteral("Colour buttons and combo"));
    auto *form = new QFormLayout(buttons);
    auto *opaque = new UxColorButton(QColor(40, 110, 180));
    opaque->setAccessibleName(QStringLiteral("Accent colour"));
    form->addRow(QStringLiteral("Accent (click, drag, copy or paste):"), opaque);
    auto *translucent = new UxColorButton(QColor(220, 60, 40, 120), QColor(Qt::gray));
    translucent->setAlphaChannelEnabled(true);
    translucent->setAccessibleName(QStringLiteral("Highlight colour"));
    form->addRow(QStringLiteral("Highlight (with alpha):"), translucent);
    auto *combo = new UxColorCombo;
    combo->setColor(QColor(255, 128, 0));
    form->addRow(QStringLiteral("Marker colour:"), combo);
    auto *comboState = new QLabel;
    form->addRow(QStringLiteral("Combo reports:"), comboState);
    // name() writes the colour as #rrggbb, so the orange set above reads #ff8000. The function is
    // called once directly, because the signals are connected only afterwards and the label would
    // otherwise start empty.
    auto showComboColor = [comboState](const QColor &color) { comboState->setText(color.name()); };
    showComboColor(combo->color());
    QObject::connect(combo, &UxColorCombo::activated, comboState, showComboColor);
    QObject::connect(combo, &UxColorCombo::highlighted, comboState, showComboColor);
    layout->addWidget(buttons);

    auto *picker = new QGroupBox(QStringLiteral("Hue, saturation and value"));
    auto *pickerLayout = new QHBoxLayout(picker);
    auto *plane = new SaturationValuePlane;
    plane->setAccessibleName(QStringLiteral("Saturation and value"));
    UxGradientSelector *hue = createHueStrip();
    auto *result = new UxColorButton;
    result->setAccessibleName(QStringLiteral("Picked colour"));
    pickerLayout->addWidget(plane, 1);
    pickerLayout->addWidget(hue);
    pickerLayout->addWidget(result, 0, Qt::AlignTop);
    // Captures the three pointers by value, since the function lives on in the connections after
    // this function has returned.
    auto pick = [plane, hue, result] {
        result->setColor(QColor::fromHsv(hue->value(), plane->xValue(), plane->yValue()));
    };
    // The plane takes the new hue before the result is mixed, so both show the same colour.
    QObject::connect(hue, &UxSelector::valueChanged, plane, [plane, pick](int value) {
        plane->setHue(value);
        pick();
    });
    QObject::connect(plane, &UxXYSelector::valueChanged, result, pick);
    // The connections exist by now, so a change of the hue also reaches the plane. The last call
    // to pick() sets the button even if one of the setters reports no change.
    hue->setValue(210);
    plane->setValues(200, 220);
    pick();
    layout->addWidget(picker);

    auto *strips = new QGroupBox(QStringLiteral("Gradient strips"));
    auto *stripLayout = new QFormLayout(strips);
    auto *opacity = new UxGradientSelector;
    // Both ends have the same red, green and blue and differ only in alpha, so the strip fades
    // without changing its tint.
    opacity->setColors(QColor(40, 110, 180, 0), QColor(40, 110, 180));
    opacity->setText(QStringLiteral("Clear"), QStringLiteral("Solid"));
    opacity->setRange(0, 255);
    opacity->setValue(180);
    opacity->setMinimumHeight(32);
    stripLayout->addRow(QStringLiteral("Opacity:"), opacity);
    auto *warmth = new UxGradientSelector;
    warmth->setColors(QColor(120, 170, 255), QColor(255, 150, 60));
    warmth->setText(QStringLiteral("Cool"), QStringLiteral("Warm"));
    warmth->setArrowDirection(Qt::DownArrow);
    warmth->setRange(2000, 9000);
    warmth->setValue(6500);
    warmth->setMinimumHeight(32);
    stripLayout->addRow(QStringLiteral("White balance:"), warmth);
    auto *depth = new UxGradientSelector;
    depth->setColors(Qt::white, Qt::black);
    depth->setText(QStringLiteral("Shallow"), QStringLiteral("Deep"));
    // Each end fits into a 32-bit int, but the distance of 4000000000 between them does not, which
    // makes this strip a test for the position arithmetic. The value 1000000000 lies three
    // quarters of the way along.
    depth->setRange(-2000000000, 2000000000);
    depth->setValue(1000000000);
    depth->setMinimumHeight(32);
    stripLayout->addRow(QStringLiteral("Wide range:"), depth);
    layout->addWidget(strips);
    layout->addStretch(1);
    return page;
}

const GalleryPageRegistration registration(160, "Colour and value selectors", createColorSelectorsPage);
}
