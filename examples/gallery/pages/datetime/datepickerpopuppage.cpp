/*
 * Shows the same kind of date menu in two settings: laid out permanently inside the page, and
 * attached to a tool button. Both menus start with the same date and the same set of modes. Their
 * date changes go through one shared lambda to one label, so the label shows whichever menu was
 * used last.
 */
#include "gallerypage.h"

#include <UxDatePickerPopup>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr UxDatePickerPopup::Modes allModes =
    UxDatePickerPopup::NoDateEntry | UxDatePickerPopup::DatePickerEntry | UxDatePickerPopup::KeywordEntries;

QWidget *createDatePickerPopupPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *chosen = new QLabel(QStringLiteral("No date chosen yet."));
    // A null date stands for the choice of no date and gets its own text, because formatting it
    // would give an empty string.
    const auto showChosen = [chosen](const QDate &date) {
        chosen->setText(date.isNull()
                            ? QStringLiteral("Chosen: no date")
                            : QStringLiteral("Chosen: %1").arg(QLocale().toString(date, QLocale::LongFormat)));
    };

    // The menu as it opens, kept open inside the page.
    auto *shownBox = new QGroupBox(QStringLiteral("Date menu, every entry"));
    auto *shownLayout = new QVBoxLayout(shownBox);
    auto *shown = new UxDatePickerPopup(allModes, QDate(2025, 3, 14), shownBox);
    // A QMenu is a pop-up window by default. With plain widget flags the layout can hold it like
    // any other child.
    shown->setWindowFlags(Qt::Widget);
    // The menu fills itself when it is about to open; kept in the page, it never opens.
    Q_EMIT shown->aboutToShow();
    QObject::connect(shown, &UxDatePickerPopup::dateChanged, chosen, showChosen);
    // A menu hides itself once an entry is chosen, so it is shown again at once to stay in the
    // page.
    QObject::connect(shown, &UxDatePickerPopup::aboutToHide, shown, [shown] { shown->show(); });
    shownLayout->addWidget(shown, 0, Qt::AlignTop);
    shownLayout->addStretch();
    layout->addWidget(shownBox);

    // The same menu on a tool button, with its own date map.
    auto *buttonBox = new QGroupBox(QStringLiteral("On a tool button"));
    auto *buttonLayout = new QVBoxLayout(buttonBox);
    auto *button = new QToolButton;
    button->setText(QStringLiteral("Reminder date"));
    button->setPopupMode(QToolButton::InstantPopup);
    // The button is the parent because QToolButton::setMenu does not take ownership of the menu.
    auto *menu = new UxDatePickerPopup(allModes, QDate(2025, 3, 14), button);
    menu->setDateMap({{QDate(2025, 4, 19), QStringLiteral("Lantern walk")},
                      {QDate(2025, 6, 1), QStringLiteral("separator")},
                      {QDate(2025, 9, 27), QStringLiteral("Harvest fair")}});
    button->setMenu(menu);
    QObject::connect(menu, &UxDatePickerPopup::dateChanged, chosen, showChosen);
    buttonLayout->addWidget(button, 0, Qt::AlignLeft);
    buttonLayout->addWidget(chosen);
    buttonLayout->addStretch();
    layout->addWidget(buttonBox, 1);
    return page;
}

const GalleryPageRegistration registration(111, "Date picker pop-up menu", createDatePickerPopupPage);
}
