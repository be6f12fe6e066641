/*
 * Supplies the page dialog, filled with made-up application settings, that other gallery pages
 * embed. embeddedPageDialog creates the dialog, lets addSampleConfiguration add the pages, and
 * uses the name table that returns to select the page to open. The page contents come from small
 * helpers that return widgets without a parent, for addPage or addSubPage to take in. Page names
 * serve as lookup keys, so they must stay unique and agree with the names that callers pass.
 */
#include "sampleconfiguration.h"

#include <UxPageWidgetItem>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// A coloured tile with a letter: the gallery runs without an icon theme.
QIcon tileIcon(const QColor &colour, QChar letter)
{
    // A new pixmap has undefined contents, so it is cleared to transparent before painting;
    // otherwise the corners around the tile could show rubbish.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    // Switches the outline off for the tile. The pen has to be set again before the letter,
    // because text is drawn with the pen and not with the brush.
    painter.setPen(Qt::NoPen);
    // The tile starts at 4 and is 56 wide, which leaves 4 pixels free on each side of the 64-pixel
    // pixmap for the smoothed edge.
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    QFont font = painter.font();
    // A size in pixels keeps the letter in proportion to the tile whatever the screen's
    // resolution; a size in points would not.
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

// One check box is made for each text, in the given order. The optional widget above them may be
// null and is then left out; otherwise the page becomes its parent.
QWidget *checkBoxes(std::initializer_list<const char *> texts, QWidget *above = nullptr)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    if (above)
        layout->addWidget(above);
    for (const char *text : texts)
        layout->addWidget(new QCheckBox(QString::fromUtf8(text)));
    layout->addStretch();
    return page;
}

QWidget *appearancePage()
{
    auto *tabs = new QTabWidget;

    auto *colours = new QWidget;
    auto *colourForm = new QFormLayout(colours);
    auto *scheme = new QComboBox;
    scheme->addItems({QStringLiteral("Follow the system"), QStringLiteral("Light"), QStringLiteral("Dark"),
                      QStringLiteral("High contrast")});
    colourForm->addRow(QStringLiteral("Colour scheme:"), scheme);
    // This is the match for "icon" on the tab that is open at first, which the page search example
    // relies on.
    colourForm->addRow(new QCheckBox(QStringLiteral("Tint icons and window frames")));
    tabs->addTab(colours, QStringLiteral("Colours"));

    auto *fonts = new QWidget;
    auto *fontForm = new QFormLayout(fonts);
    auto *size = new QSpinBox;
    // The range is set before the value, since a spin box forces its value into the range in force
    // at that moment.
    size->setRange(6, 48);
    size->setValue(10);
    fontForm->addRow(QStringLiteral("Font size:"), size);
    fontForm->addRow(new QCheckBox(QStringLiteral("Smooth fonts")));
    tabs->addTab(fonts, QStringLiteral("Fonts"));

    // The page search example types "icon" and speaks of three matches on this tab: "Icon theme:",
    // "Show icons on buttons" and "Reset icon cache". Changing these texts, or using the word on a
    // page other than Appearance, makes its description wrong.
    auto *icons = new QWidget;
    auto *iconForm = new QFormLayout(icons);
    auto *theme = new QComboBox;
    theme->addItems({QStringLiteral("Meadow"), QStringLiteral("Slate"), QStringLiteral("Monochrome")});
    iconForm->addRow(QStringLiteral("Icon theme:"), theme);
    iconForm->addRow(new QCheckBox(QStringLiteral("Show icons on buttons")));
    iconForm->addRow(new QPushButton(QStringLiteral("Reset icon cache")));
    tabs->addTab(icons, QStringLiteral("Icons"));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The tab widget has a frame and inner margins of its own, so the page around it adds none.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    return page;
}

QWidget *networkPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *proxy = new QComboBox;
    proxy->addItems(
        {QStringLiteral("No proxy"), QStringLiteral("System proxy"), QStringLiteral("Manual proxy (HTTP)")});
    form->addRow(QStringLiteral("Proxy:"), proxy);
    auto *timeout = new QSpinBox;
    timeout->setSuffix(QStringLiteral(" s"));
    // No range is set, so the QSpinBox default of 0 to 99 applies. 30 lies inside it; a value such
    // as 120 would be cut to 99 unless the range were widened first.
    timeout->setValue(30);
    form->addRow(QStringLiteral("Connection timeout:"), timeout);
    form->addRow(new QCheckBox(QStringLiteral("Work offline")));
    return page;
}
}

// The order of the calls is the order in which the pages are added. The returned pointers refer to
// items of this dialog, so the table is of use only while they exist.
QHash<QString, UxPageWidgetItem *> addSampleConfiguration(UxPageDialog *dialog)
{
    UxPageWidgetItem *general =
        dialog->addPage(checkBoxes({"Restore the last session", "Ask before quitting", "Check for updates"},
                                   new QLabel(QStringLiteral("What happens when the application starts and ends."))),
                        QStringLiteral("General"));
    general->setIcon(tileIcon(QColor(0x3d, 0x7e, 0xc9), u'G'));
    general->setHeader(QStringLiteral("General settings"));

    // General has to be added first, because its item is passed here as the parent of the
    // sub-page.
    UxPageWidgetItem *startup = dialog->addSubPage(
        general, checkBoxes({"Open a new window", "Show the tip of the day"}), QStringLiteral("Startup"));
    startup->setIcon(tileIcon(QColor(0x5b, 0x9b, 0xd5), u'S'));
    UxPageWidgetItem *files = dialog->addSubPage(
        general, checkBoxes({"Show hidden files", "Sort folders first", "Confirm deletion"}), QStringLiteral("Files"));
    files->setIcon(tileIcon(QColor(0x5b, 0x9b, 0xd5), u'F'));

    UxPageWidgetItem *appearance = dialog->addPage(appearancePage(), QStringLiteral("Appearance"));
    appearance->setIcon(tileIcon(QColor(0xc9, 0x5b, 0x3d), u'A'));

    UxPageWidgetItem *network = dialog->addPage(networkPage(), QStringLiteral("Network"));
    network->setIcon(tileIcon(QColor(0x3d, 0xa3, 0x6b), u'N'));
    // Gives the page a check box of its own, which starts out ticked; the header tells the user
    // what unticking it stands for.
    network->setCheckable(true);
    network->setChecked(true);
    network->setHeader(QStringLiteral("Network access (uncheck to work without it)"));

    UxPageWidgetItem *notifications =
        dialog->addPage(checkBoxes({"Play a sound", "Show a message in the corner", "Flash the task bar entry"}),
                        QStringLiteral("Notifications"));
    notifications->setIcon(tileIcon(QColor(0xd1, 0x9a, 0x1f), u'!'));

    UxPageWidgetItem *advanced =
        dialog->addPage(checkBoxes({"Keep a log file", "Use hardware acceleration"}), QStringLiteral("Advanced"));
    advanced->setIcon(tileIcon(QColor(0x7a, 0x5b, 0xa6), u'X'));
    advanced->setEnabled(false);
    advanced->setHeader(QStringLiteral("Advanced (disabled)"));

    // The keys come from name() and not from the longer headers, so General is found as "General"
    // and not as "General settings". A second page of the same name would replace the first in the
    // table.
    QHash<QString, UxPageWidgetItem *> pages;
    for (UxPageWidgetItem *item : {general, startup, files, appearance, network, notifications, advanced})
        pages.insert(item->name(), item);
    return pages;
}

UxPageDialog *embeddedPageDialog(UxPageDialog::FaceType face, QWidget *parent, const QString &currentPage)
{
    auto *dialog = new UxPageDialog(parent);
    // QDialog makes every dialog a window in its constructor; this one is a child widget.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setFaceType(face);
    const QHash<QString, UxPageWidgetItem *> pages = addSampleConfiguration(dialog);
    // value() yields a null pointer for a name that is not in the table, so an empty or unknown
    // name leaves the dialog's own choice of page in place.
    if (UxPageWidgetItem *page = pages.value(currentPage))
        dialog->setCurrentPage(page);
    // finished comes after the dialog has hidden itself, so showing it again is enough to keep the
    // surrounding frame from going empty.
    QObject::connect(dialog, &QDialog::finished, dialog, &QWidget::show);
    return dialog;
}
