/*
 * Builds a page with a two-list action selector on top and two editable lists side by side below.
 * The selector is filled through the list widgets it exposes, and its added and removed signals
 * drive a label that names the last item moved. The lower lists show two set-ups: one with
 * checking at entry switched on, the other with a combo box as its editor and a reduced set of
 * buttons.
 */
#include "gallerypage.h"

#include <UxActionSelector>
#include <UxEditListWidget>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
QWidget *createListEditorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *toolbar = new QGroupBox(QStringLiteral("Action selector: double click, Return, the buttons or Ctrl+arrows"));
    auto *toolbarLayout = new QVBoxLayout(toolbar);
    auto *selector = new UxActionSelector;
    selector->setAvailableLabel(QStringLiteral("A&vailable tools:"));
    selector->setSelectedLabel(QStringLiteral("&Tool bar:"));
    selector->availableListWidget()->addItems({QStringLiteral("Compass"), QStringLiteral("Lantern"),
                                               QStringLiteral("Trowel"), QStringLiteral("Spyglass"),
                                               QStringLiteral("Quill"), QStringLiteral("Ledger")});
    // Sorts once, after the items are in: Compass, Lantern, Ledger, Quill, Spyglass, Trowel. The
    // tool bar list keeps the order in which its items are added.
    selector->availableListWidget()->sortItems();
    selector->availableListWidget()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    selector->selectedListWidget()->addItems({QStringLiteral("Satchel"), QStringLiteral("Kettle")});
    selector->selectedListWidget()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without an icon theme, fall back to the style's arrows.
    const bool rightToLeft = page->layoutDirection() == Qt::RightToLeft;
    // Each entry ties a theme icon name to a selector button and to the style arrow that can
    // replace it. Only the horizontal arrows depend on the layout direction: Add points right in a
    // left-to-right layout and left in a right-to-left one, and Remove does the opposite.
    const QList<QPair<const char *, QPair<UxActionSelector::MoveButton, QStyle::StandardPixmap>>> icons = {
        {"go-next", {UxActionSelector::ButtonAdd, rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight}},
        {"go-previous", {UxActionSelector::ButtonRemove, rightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft}},
        {"go-up", {UxActionSelector::ButtonUp, QStyle::SP_ArrowUp}},
        {"go-down", {UxActionSelector::ButtonDown, QStyle::SP_ArrowDown}}};
    for (const auto &icon : icons) {
        // A button whose icon the theme provides is left alone. If "go-up" is missing,
        // second.first names ButtonUp and second.second gives SP_ArrowUp.
        if (!QIcon::hasThemeIcon(QString::fromLatin1(icon.first)))
            selector->setButtonIconSet(page->style()->standardIcon(icon.second.second), icon.second.first);
    }
    selector->setButtonTooltip(QStringLiteral("Add to tool bar"), UxActionSelector::ButtonAdd);
    selector->setButtonTooltip(QStringLiteral("Remove from tool bar"), UxActionSelector::ButtonRemove);
    toolbarLayout->addWidget(selector);
    auto *moves = new QLabel(QStringLiteral("Nothing moved yet."));
    toolbarLayout->addWidget(moves);
    QObject::connect(selector, &UxActionSelector::added, moves,
                     [moves](QListWidgetItem *item) { moves->setText(QStringLiteral("Added %1.").arg(item->text())); });
    QObject::connect(selector, &UxActionSelector::removed, moves, [moves](QListWidgetItem *item) {
        moves->setText(QStringLiteral("Removed %1.").arg(item->text()));
    });
    layout->addWidget(toolbar, 1);

    auto *lists = new QHBoxLayout;
    auto *hostsBox = new QGroupBox(QStringLiteral("Edit list: type and press Return; no duplicates"));
    auto *hostsLayout = new QVBoxLayout(hostsBox);
    auto *hosts = new UxEditListWidget;
    hosts->setCheckAtEntering(true);
    hosts->setItems(
        {QStringLiteral("harbour.example"), QStringLiteral("lighthouse.example"), QStringLiteral("quay.example")});
    hostsLayout->addWidget(hosts);
    lists->addWidget(hostsBox);

    auto *tagsBox = new QGroupBox(QStringLiteral("Edit list with a combo editor"));
    auto *tagsLayout = new QVBoxLayout(tagsBox);
    auto *combo = new QComboBox;
    // Lets the user type a new tag as well as pick one of the four presets.
    combo->setEditable(true);
    combo->addItems(
        {QStringLiteral("urgent"), QStringLiteral("later"), QStringLiteral("someday"), QStringLiteral("waiting")});
    // The parent is null only for the moment; adding the widget to tagsLayout makes it a child of
    // tagsBox. The flags ask for the Add and Remove buttons alone.
    auto *tags = new UxEditListWidget(UxEditListWidget::CustomEditor(combo), nullptr, false,
                                      UxEditListWidget::Add | UxEditListWidget::Remove);
    tags->setItems({QStringLiteral("later")});
    tagsLayout->addWidget(tags);
    lists->addWidget(tagsBox);
    // Has the same stretch factor as the tool bar group, so the two halves grow in equal
    // proportion.
    layout->addLayout(lists, 1);
    return page;
}

const GalleryPageRegistration registration(165, "List editors", createListEditorsPage);
}
