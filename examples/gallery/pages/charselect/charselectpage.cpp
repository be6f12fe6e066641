/*
 * Shows the full character selector above a label that reports the chosen character and its code
 * point.
 */
#include "gallerypage.h"

#include <UxCharSelect>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace
{
QWidget *createCharSelectPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *selector = new UxCharSelect(page);
    auto *chosen = new QLabel(QStringLiteral("Double-click a character, or press Return or Space in the grid."));
    QObject::connect(selector, &UxCharSelect::codePointSelected, chosen, [chosen](uint c) {
        // Pads the hexadecimal value to at least four digits: 0xC5 becomes "c5", then "C5", then
        // "00C5". Longer values stay whole, and fromUcs4 makes a surrogate pair above U+FFFF.
        chosen->setText(QStringLiteral("Chosen: %1 (U+%2)")
                            .arg(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1))
                            .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    });
    layout->addWidget(selector, 1);
    layout->addWidget(chosen);
    selector->setCurrentCodePoint(0x00C5);
    return page;
}

const GalleryPageRegistration registration(70, "Character selector", createCharSelectPage);
}
