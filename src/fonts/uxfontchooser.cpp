/*
 * Builds a font selection widget: lists for family, style and size, a spin box for fractional
 * sizes and an editable sample. A choice in one list runs a handler that refills the lists
 * depending on it, family before style before size, then stores the resulting font and emits
 * fontSelected(), which also restyles the sample. setFont() goes the other way: it stores a font
 * and selects the matching rows, so that the same handlers fill the dependent lists. The handlers
 * share a flag that SignalsOff clears, which keeps their own widget changes from starting further
 * handlers.
 */
#include "uxfontchooser.h"

#include "fonts/uxfonthelpers.h"
#include "frame/uxlogging.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace
{
// QFontDatabase::font() for a family the database knows; QFontDatabase::font() crashes on a name
// with a foundry the database does not have ("Family [Unknown]"), so other names get a plain font
// of the family part.
QFont databaseFont(const QString &family, const QString &style, int pointSize)
{
    // An empty style list is the test for a name the database does not know.
    if (!QFontDatabase::styles(family).isEmpty())
        return QFontDatabase::font(family, style, pointSize);
    // The style is dropped on this path; only the family part and the size reach the font.
    return QFont(splitFamilyAndFoundry(family).first, pointSize);
}

// Fills list with texts unless it holds them already: rows kept as they are spare the view
// measuring and laying out every row again, and most families share their sizes and styles.
void setRowTexts(QListWidget *list, const QStringList &texts)
{
    // The count is compared first, so the loop below never asks for a text beyond the end of
    // either list. When the rows are kept, the list's current row stays too, and callers have to
    // set it themselves.
    bool same = list->count() == texts.size();
    for (int row = 0; same && row < list->count(); ++row)
        same = list->item(row)->text() == texts.at(row);
    if (same)
        return;
    // Clearing can change the current row and so emit currentTextChanged; callers hold a
    // SignalsOff while they come here.
    list->clear();
    list->addItems(texts);
}

// Point size of a font, also for fonts given in pixels.
qreal pointSizeOf(const QFont &font)
{
    const qreal size = font.pointSizeF();
    // pointSizeF() is -1 for a font set in pixels; QFontInfo then gives the point size of the font
    // actually matched.
    return size > 0 ? size : QFontInfo(font).pointSizeF();
}

// Black on white: the sample's colours until the application sets its own.
QPalette defaultSampleColors()
{
    QPalette colors;
    colors.setColor(QPalette::Active, QPalette::Text, Qt::black);
    colors.setColor(QPalette::Active, QPalette::Base, Qt::white);
    return colors;
}
}

// Widgets and state behind UxFontChooser. selectedFont is the result handed out, while
// selectedStyle and selectedSize remember what was asked for, so that passing through a family
// without that style or size does not lose the wish.
class UxFontChooserPrivate
{
    Q_DECLARE_PUBLIC(UxFontChooser)
public:
    UxFontChooserPrivate(UxFontChooser *q, UxFontChooser::DisplayFlags flags)
        : q_ptr(q)
        , flags(flags)
        , fixedOnly(flags.testFlag(UxFontChooser::OnlyFixedFonts))
    {
    }

    void init();
    void buildForm(QWidget *page);
    void rebuildFamilyList(QStringList names);
    double rebuildSizeList(QList<qreal> sizes);
    int nearestSizeRow(qreal size, bool customize);
    double refreshSizeList(const QString &family, const QString &style);
    void showFont();
    QString styleKey(const QFont &font) const;
    QString currentRawFamily() const;
    QString currentRawStyle() const;
    QFont makeFont(const QString &family, const QString &style, qreal size) const;
    void familyChanged(const QString &text);
    void styleChanged(const QString &text);
    void sizeChanged(const QString &text);
    void spinChanged(double value);
    static int listWidth(const QListWidget *list);
    static QString formatSize(qreal size);
    // Reverse of formatSize() and bound to the same locale, since row texts are parsed back into
    // numbers throughout. Text that is no number gives 0, which sizeChanged() rejects.
    static qreal readSize(const QString &text) { return QLocale::system().toDouble(text); }

    UxFontChooser *const q_ptr;
    // The form's widgets.
    QCheckBox *familyCheckBox = nullptr;
    QLabel *familyLabel = nullptr;
    QListWidget *familyListWidget = nullptr;
    QCheckBox *styleCheckBox = nullptr;
    QLabel *styleLabel = nullptr;
    QListWidget *styleListWidget = nullptr;
    QCheckBox *sizeCheckBox = nullptr;
    QLabel *sizeLabel = nullptr;
    QCheckBox *sizeIsRelativeCheckBox = nullptr;
    QDoubleSpinBox *sizeSpinBox = nullptr;
    QListWidget *sizeListWidget = nullptr;
    QLabel *previewLabel = nullptr;
    QTextEdit *sampleTextEdit = nullptr;
    QCheckBox *onlyFixedCheckBox = nullptr;
    QVBoxLayout *sampleTextEditLayout = nullptr;
    QHBoxLayout *mainHorizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;

    UxFontChooser::DisplayFlags flags;
    // Source of the answers of color() and backgroundColor(). The setters write each colour both
    // here and into the sample's own palette.
    QPalette colors = defaultSampleColors();
    // The current result, returned by font(). The family and style handlers replace it as a whole,
    // the size handlers change just its point size.
    QFont selectedFont;
    // Size last asked for through setFont(), the size list or the spin box; -1 until the first
    // setFont(). Size lists are matched against it, not against the size a bitmap font had to
    // settle for.
    qreal selectedSize = -1.0;
    // Text to put back into row customSizeRow once that row stops showing a custom size;
    // meaningful only while customSizeRow is not -1.
    QString standardSizeAtCustom;
    // Row of the size list whose text is replaced by a size outside the list, or -1. It must be
    // reset before the rows are replaced, because it is used as an index into them.
    int customSizeRow = -1;
    // While false, the four change handlers return at once. SignalsOff is the one place that
    // switches it.
    bool signalsAllowed = true;
    // Whether the family list is limited to fixed-width fonts. It starts from the OnlyFixedFonts
    // flag and then follows the second argument of setFont().
    bool fixedOnly = false;
    // Displayed family name to raw database name. Rows hold display names, so a lookup here has to
    // come before any QFontDatabase call.
    UxFontNameMap familyMap;
    // Displayed style text to raw style name, for the current family only; familyChanged() refills
    // it together with styleKeyMap.
    std::map<QString, QString> styleMap;
    // Displayed style text to the styleKey() of that style, by which showFont() finds the row for
    // a given font.
    std::map<QString, QString> styleKeyMap;
    // Raw name of the style last chosen in the list. While it is empty, familyChanged() looks for
    // the translated "Normal" instead.
    QString selectedStyle;
};

namespace
{
// Switches the chooser's list handlers off for a scope and back to their previous state at its
// end, so that a nested scope does not switch them on inside an outer one.
class SignalsOff
{
public:
    // Reads the old value and stores false in one step. The destructor puts the old value back on
    // every way out of the scope, including the early return in sizeChanged().
    explicit SignalsOff(bool &flag)
        : m_flag(flag)
        , m_previous(std::exchange(flag, false))
    {
    }
    ~SignalsOff() { m_flag = m_previous; }

private:
    bool &m_flag;
    const bool m_previous;
};
}

// Creates the widgets and layouts on page without connecting anything. Each column gets both a
// check box and a label as its heading; init() later hides the one that the display flags do not
// call for.
void UxFontChooserPrivate::buildForm(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UxFontChooserWidget"));
    page->resize(1029, 838);

    auto *verticalLayout_3 = new QVBoxLayout(page);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    verticalLayout_3->addLayout(gridLayout);

    mainHorizontalLayout = new QHBoxLayout;
    mainHorizontalLayout->setObjectName(QStringLiteral("mainHorizontalLayout"));

    auto *fontLayout = new QVBoxLayout;
    fontLayout->setObjectName(QStringLiteral("fontLayout"));
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    familyCheckBox = new QCheckBox(QCoreApplication::translate("UxFontChooserWidget", "Font"), page);
    familyCheckBox->setObjectName(QStringLiteral("familyCheckBox"));
    familyLabel = new QLabel(QCoreApplication::translate("UxFontChooserWidget", "Font:"), page);
    familyLabel->setObjectName(QStringLiteral("familyLabel"));
    horizontalLayout->addWidget(familyCheckBox);
    horizontalLayout->addWidget(familyLabel);
    fontLayout->addLayout(horizontalLayout);
    familyListWidget = new QListWidget(page);
    familyListWidget->setObjectName(QStringLiteral("familyListWidget"));
    fontLayout->addWidget(familyListWidget);
    mainHorizontalLayout->addLayout(fontLayout);

    auto *styleLayout = new QVBoxLayout;
    styleLayout->setObjectName(QStringLiteral("styleLayout"));
    auto *horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    styleCheckBox = new QCheckBox(QCoreApplication::translate("UxFontChooserWidget", "Font style"), page);
    styleCheckBox->setObjectName(QStringLiteral("styleCheckBox"));
    styleLabel = new QLabel(QCoreApplication::translate("UxFontChooserWidget", "Font style:"), page);
    styleLabel->setObjectName(QStringLiteral("styleLabel"));
    horizontalLayout_4->addWidget(styleCheckBox);
    horizontalLayout_4->addWidget(styleLabel);
    styleLayout->addLayout(horizontalLayout_4);
    styleListWidget = new QListWidget(page);
    styleListWidget->setObjectName(QStringLiteral("styleListWidget"));
    styleLayout->addWidget(styleListWidget);
    mainHorizontalLayout->addLayout(styleLayout);

    auto *verticalLayout_5 = new QVBoxLayout;
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    auto *sizeLayout = new QHBoxLayout;
    sizeLayout->setObjectName(QStringLiteral("sizeLayout"));
    sizeCheckBox = new QCheckBox(QCoreApplication::translate("UxFontChooserWidget", "Size"), page);
    sizeCheckBox->setObjectName(QStringLiteral("sizeCheckBox"));
    sizeLabel = new QLabel(QCoreApplication::translate("UxFontChooserWidget", "Size:"), page);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    sizeLayout->addWidget(sizeCheckBox);
    sizeLayout->addWidget(sizeLabel);
    verticalLayout_5->addLayout(sizeLayout);
    sizeIsRelativeCheckBox = new QCheckBox(QCoreApplication::translate("UxFontChooserWidget", "Relative"), page);
    sizeIsRelativeCheckBox->setObjectName(QStringLiteral("sizeIsRelativeCheckBox"));
    verticalLayout_5->addWidget(sizeIsRelativeCheckBox);
    sizeSpinBox = new QDoubleSpinBox(page);
    sizeSpinBox->setObjectName(QStringLiteral("sizeSpinBox"));
    // Whole points and tenths; the range holds every size a screen font can sensibly take.
    sizeSpinBox->setDecimals(1);
    sizeSpinBox->setRange(1.0, 999.0);
    verticalLayout_5->addWidget(sizeSpinBox);
    sizeListWidget = new QListWidget(page);
    sizeListWidget->setObjectName(QStringLiteral("sizeListWidget"));
    sizeListWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_5->addWidget(sizeListWidget);
    mainHorizontalLayout->addLayout(verticalLayout_5);
    // Family and style columns share the spare width equally; the size column has no stretch and
    // stays narrow.
    mainHorizontalLayout->setStretch(0, 1);
    mainHorizontalLayout->setStretch(1, 1);
    gridLayout->addLayout(mainHorizontalLayout, 0, 0);

    sampleTextEditLayout = new QVBoxLayout;
    sampleTextEditLayout->setObjectName(QStringLiteral("sampleTextEditLayout"));
    previewLabel = new QLabel(QCoreApplication::translate("UxFontChooserWidget", "Sample:"), page);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    sampleTextEditLayout->addWidget(previewLabel);
    sampleTextEdit = new QTextEdit(page);
    sampleTextEdit->setObjectName(QStringLiteral("sampleTextEdit"));
    // Pasted text arrives without its formatting, so the sample keeps showing the chosen font.
    sampleTextEdit->setAcceptRichText(false);
    sampleTextEdit->setWhatsThis(
        QCoreApplication::translate("UxFontChooserWidget",
                                    "This sample text illustrates the current settings. You may edit it to test "
                                    "special characters."));
    previewLabel->setBuddy(sampleTextEdit);
    sampleTextEditLayout->addWidget(sampleTextEdit);
    onlyFixedCheckBox =
        new QCheckBox(QCoreApplication::translate("UxFontChooserWidget", "Show only monospaced fonts"), page);
    onlyFixedCheckBox->setObjectName(QStringLiteral("onlyFixedCheckBox"));
    sampleTextEditLayout->addWidget(onlyFixedCheckBox);
    gridLayout->addLayout(sampleTextEditLayout, 1, 0);
    // Spare height goes to the row with the lists, not to the sample below them.
    gridLayout->setRowStretch(0, 1);

    // The lists have no visible label while difference boxes stand in for them.
    familyListWidget->setAccessibleName(QCoreApplication::translate("UxFontChooserWidget", "Font"));
    styleListWidget->setAccessibleName(QCoreApplication::translate("UxFontChooserWidget", "Font style"));
    sizeListWidget->setAccessibleName(QCoreApplication::translate("UxFontChooserWidget", "Size"));
    sizeSpinBox->setAccessibleName(QCoreApplication::translate("UxFontChooserWidget", "Size"));
    // Takes the translated label and drops its colon, which saves translators a second string.
    sampleTextEdit->setAccessibleName(QCoreApplication::translate("UxFontChooserWidget", "Sample:").remove(u':'));
}

// Builds the form, connects it and selects the first font. The order matters: lists get their
// provisional contents before their handlers are connected or under SignalsOff, and the final
// setFont() needs every connection in place to fill styles and sizes.
void UxFontChooserPrivate::init()
{
    Q_Q(UxFontChooser);
    const bool diffBoxes = flags.testFlag(UxFontChooser::DifferenceBoxes);

    auto *topLayout = new QVBoxLayout(q);
    topLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *page;
    if (flags.testFlag(UxFontChooser::FramedDisplay))
        page = new QGroupBox(UxFontChooser::tr("Requested Font", "@title:group"), q);
    else
        page = new QWidget(q);
    topLayout->addWidget(page);
    buildForm(page);

    QStyle *style = q->style();
    sampleTextEditLayout->setSpacing(style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, q));
    mainHorizontalLayout->setSpacing(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, q));
    gridLayout->setVerticalSpacing(2 * style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, q));
    gridLayout->setHorizontalSpacing(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, q));

    sizeIsRelativeCheckBox->hide();

    QObject::connect(familyListWidget, &QListWidget::currentTextChanged, q,
                     [this](const QString &text) { familyChanged(text); });
    // With difference boxes a list stays disabled until its box is ticked. The same pattern
    // follows for the style and size columns.
    if (diffBoxes) {
        familyLabel->hide();
        familyListWidget->setEnabled(false);
        QObject::connect(familyCheckBox, &QCheckBox::toggled, familyListWidget, &QWidget::setEnabled);
    } else {
        familyCheckBox->hide();
    }

    // Leaves no family row current; the setFont() call at the end of this method selects one.
    rebuildFamilyList(QStringList());

    onlyFixedCheckBox->setVisible(!fixedOnly);
    if (!fixedOnly) {
        // Goes through setFont() with the present font, so the family list is refilled and the
        // font is looked up again in the new list.
        QObject::connect(onlyFixedCheckBox, &QCheckBox::toggled, q,
                         [this, q](bool checked) { q->setFont(selectedFont, checked); });
        if (diffBoxes) {
            onlyFixedCheckBox->setEnabled(false);
            QObject::connect(familyCheckBox, &QCheckBox::toggled, onlyFixedCheckBox, &QWidget::setEnabled);
        }
    }

    const struct
    {
        const char *source;
        const char *comment;
    } measuringItems[] = {QT_TRANSLATE_NOOP3("UxFontChooser", "Normal", "@item font"),
                          QT_TRANSLATE_NOOP3("UxFontChooser", "Italic", "@item font"),
                          QT_TRANSLATE_NOOP3("UxFontChooser", "Oblique", "@item font"),
                          QT_TRANSLATE_NOOP3("UxFontChooser", "Bold", "@item font"),
                          QT_TRANSLATE_NOOP3("UxFontChooser", "Bold Condensed Oblique", "@item font")};
    // Sample style names, there to be measured for the column's minimum width. They are replaced
    // by real styles once setFont() below selects a family, and no handler is connected yet that
    // could take them for a choice.
    for (const auto &item : measuringItems)
        styleListWidget->addItem(UxFontChooser::tr(item.source, item.comment));
    styleListWidget->setMinimumWidth(listWidth(styleListWidget));
    QObject::connect(styleListWidget, &QListWidget::currentTextChanged, q,
                     [this](const QString &text) { styleChanged(text); });
    if (diffBoxes) {
        styleLabel->hide();
        styleListWidget->setEnabled(false);
        QObject::connect(styleCheckBox, &QCheckBox::toggled, styleListWidget, &QWidget::setEnabled);
    } else {
        styleCheckBox->hide();
    }

    // An empty list asks for the standard sizes, so the size column has contents before a family
    // is known.
    rebuildSizeList(QList<qreal>());
    QObject::connect(sizeSpinBox, &QDoubleSpinBox::valueChanged, q, [this](double value) { spinChanged(value); });
    QObject::connect(sizeListWidget, &QListWidget::currentTextChanged, q,
                     [this](const QString &text) { sizeChanged(text); });
    if (diffBoxes) {
        sizeLabel->hide();
        sizeListWidget->setEnabled(false);
        sizeSpinBox->setEnabled(false);
        QObject::connect(sizeCheckBox, &QCheckBox::toggled, sizeListWidget, &QWidget::setEnabled);
        QObject::connect(sizeCheckBox, &QCheckBox::toggled, sizeSpinBox, &QWidget::setEnabled);
    } else {
        sizeCheckBox->hide();
    }

    // The QWidget:: qualifier matters: UxFontChooser::font() would return selectedFont, which is
    // not set yet.
    QFont sampleFont = q->QWidget::font();
    sampleFont.setPointSize(64);
    sampleFont.setWeight(QFont::Black);
    sampleTextEdit->setFont(sampleFont);
    // Reserves the height of one line at 64 points. The minimum stays when the sample later takes
    // on a smaller font, so the layout does not jump as sizes change.
    sampleTextEdit->setMinimumHeight(QFontMetrics(sampleFont).lineSpacing());
    sampleTextEdit->setPlainText(
        QCoreApplication::translate("UxFontChooserWidget", "The Quick Brown Fox Jumps Over The Lazy Dog"));
    sampleTextEdit->moveCursor(QTextCursor::Start);

    // Has to be connected before the setFont() call below, or the sample would miss the first
    // font.
    QObject::connect(q, &UxFontChooser::fontSelected, sampleTextEdit, &QWidget::setFont);

    // The second argument equals fixedOnly, so the family list filled above is kept and only the
    // rows are selected.
    q->setFont(fixedOnly ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font(), fixedOnly);

    q->setMinVisibleItems(4);
    sizeListWidget->setFocus(Qt::OtherFocusReason);
}

// Width in pixels that shows the widest row without scrolling sideways: the text plus two spaces,
// both frame edges and a vertical scroll bar. An empty list counts as 40 pixels of text.
int UxFontChooserPrivate::listWidth(const QListWidget *list)
{
    const QFontMetrics metrics = list->fontMetrics();
    const int space = metrics.horizontalAdvance(u' ');
    int width = 40;
    for (int row = 0; row < list->count(); ++row)
        width = qMax(width, metrics.horizontalAdvance(list->item(row)->text()) + 2 * space);
    return width + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
}

QString UxFontChooserPrivate::formatSize(qreal size)
{
    // Whole sizes get no decimals: 12 becomes "12" and 10.5 becomes "10.5", or "10,5" in a locale
    // with a decimal comma. Other sizes are rounded to tenths, so 10.26 shows as "10.3" and is
    // read back as 10.3.
    const bool whole = std::floor(size) == size;
    return QLocale::system().toString(size, 'f', whole ? 0 : 1);
}

// Fills the family list from names, or from the database when names is empty, and rebuilds
// familyMap with it. No row is selected afterwards and selectedFont is left alone.
void UxFontChooserPrivate::rebuildFamilyList(QStringList names)
{
    {
        // Clearing the list drops its current row, which would otherwise run familyChanged()
        // against a half-built map.
        SignalsOff off(signalsAllowed);
        familyListWidget->clear();
        if (names.isEmpty())
            names = UxFontChooser::createFontList(fixedOnly ? UxFontChooser::FixedWidthCriterion : 0);
        familyMap = displayFontNameMap(names);

        QStringList shown;
        // Generic families lead the list in this order, provided the map has them; the rest follow
        // in the map's own order. The contains() check below keeps the generic ones from appearing
        // twice.
        for (const QString &generic :
             {QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")}) {
            const QString display = displayFontName(generic);
            if (familyMap.count(display) != 0)
                shown.append(display);
        }
        for (const auto &entry : familyMap) {
            if (!shown.contains(entry.first))
                shown.append(entry.first);
        }
        familyListWidget->addItems(shown);
        familyListWidget->setMinimumWidth(listWidth(familyListWidget));
    }
}

// Fills the size list with sizes, or with the standard sizes when the list is empty, and returns
// the size in the row nearest to selectedSize. The current row is left for refreshSizeList() to
// set. Returns 0 if the list was hidden on purpose or has no such row.
double UxFontChooserPrivate::rebuildSizeList(QList<qreal> sizes)
{
    // isHidden() is also true for a widget that has not been shown yet, as during init(). The
    // attribute tells an explicit hide() apart from that, so the first fill still goes ahead.
    if (sizeListWidget->isHidden() && sizeListWidget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        qCWarning(tandrilLog) << "Trying to fill the font size listwidget, but the widget is hidden.";
        return 0;
    }
    const bool standard = sizes.isEmpty();
    if (standard)
        sizes = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                 18, 19, 20, 22, 24, 26, 28, 32, 48, 64, 72, 80, 96, 128};

    SignalsOff off(signalsAllowed);
    std::sort(sizes.begin(), sizes.end());
    QStringList texts;
    texts.reserve(sizes.size());
    for (qreal size : std::as_const(sizes))
        texts.append(formatSize(size));
    // A row showing a custom size takes its standard text back before the rows are compared.
    if (customSizeRow >= 0 && customSizeRow < sizeListWidget->count())
        sizeListWidget->item(customSizeRow)->setText(standardSizeAtCustom);
    // Forgotten before the rows may be replaced, since the index would otherwise point into a
    // different list.
    customSizeRow = -1;
    setRowTexts(sizeListWidget, texts);
    // Custom texts are allowed in the standard list only. With fixed sizes 8, 10 and 12 and a wish
    // for 11, row 10 is returned and 11 stays in selectedSize, so a scalable family chosen next
    // gets 11 again.
    const int row = nearestSizeRow(selectedSize, standard);
    QListWidgetItem *item = sizeListWidget->item(row);
    return item ? readSize(item->text()) : 0;
}

// Returns the row whose size is closest to size; of two equally close rows the upper one wins.
// With customize set, a row that is merely close takes on the exact size as its text, so any size
// can be shown without adding rows.
int UxFontChooserPrivate::nearestSizeRow(qreal size, bool customize)
{
    // Only one row shows a custom size: give an earlier one its standard text back first, so
    // that a custom text is never saved as a standard one.
    if (customize && customSizeRow >= 0 && customSizeRow < sizeListWidget->count()) {
        sizeListWidget->item(customSizeRow)->setText(standardSizeAtCustom);
        customSizeRow = -1;
    }
    // A difference of 1000 or more never wins, and row 0 is returned then, as it is for an empty
    // list.
    qreal bestDiff = 1000;
    int bestRow = 0;
    for (int row = 0; row < sizeListWidget->count(); ++row) {
        const qreal diff = std::abs(readSize(sizeListWidget->item(row)->text()) - size);
        if (diff < bestDiff) {
            bestDiff = diff;
            bestRow = row;
        }
    }
    // For 10.5, rows 10 and 11 are both 0.5 away and the first is kept: its text changes from "10"
    // to "10.5" and "10" is saved. An exact match has a difference of 0 and changes nothing.
    if (customize && bestDiff > 0 && sizeListWidget->count() > 0) {
        customSizeRow = bestRow;
        QListWidgetItem *item = sizeListWidget->item(bestRow);
        standardSizeAtCustom = item->text();
        item->setText(formatSize(size));
    }
    return bestRow;
}

// Refills the size list for a family and style, makes the row nearest to selectedSize current and
// returns its size.
double UxFontChooserPrivate::refreshSizeList(const QString &family, const QString &style)
{
    QList<qreal> sizes;
    // A smoothly scalable font leaves sizes empty and so gets the standard list. The same happens
    // for another font when the database names no sizes for it.
    if (!QFontDatabase::isSmoothlyScalable(family, style)) {
        const QList<int> smooth = QFontDatabase::smoothSizes(family, style);
        for (int size : smooth)
            sizes.append(size);
    }
    const double size = rebuildSizeList(sizes);
    // The size is formatted the same way as the rows, so comparing texts finds its row without
    // comparing floating-point numbers.
    const QString text = formatSize(size);
    int current = -1;
    for (int row = 0; current < 0 && row < sizeListWidget->count(); ++row) {
        if (sizeListWidget->item(row)->text() == text)
            current = row;
    }
    // Rows that were kept still carry the previous current row; without a match there is none.
    SignalsOff off(signalsAllowed);
    sizeListWidget->setCurrentRow(current);
    return size;
}

// Identifies a style by weight, slant, stretch and style name, so that a font from outside can be
// matched with a row of the style list.
QString UxFontChooserPrivate::styleKey(const QFont &font) const
{
    QString styleName = font.styleName();
    // A plain font often carries no style name, while the listed styles do. Borrowing the family's
    // default name lets the two match: where "Regular" is a default name, an upright font of
    // weight 400 and stretch 0 gives "400,0,0,Regular".
    if (styleName.isEmpty() && font.weight() == QFont::Normal) {
        const QStringList styles = QFontDatabase::styles(font.family());
        for (const QString &style : styles) {
            if (isDefaultStyleName(style)) {
                styleName = style;
                break;
            }
        }
    }
    return QStringLiteral("%1,%2,%3,%4")
        .arg(int(font.weight()))
        .arg(int(font.style()))
        .arg(font.stretch())
        .arg(styleName);
}

// Raw name of the selected family, or an empty string if no row is current or its text is not in
// the map.
QString UxFontChooserPrivate::currentRawFamily() const
{
    const QListWidgetItem *item = familyListWidget->currentItem();
    if (!item)
        return QString();
    const auto it = familyMap.find(item->text());
    return it == familyMap.end() ? QString() : it->second;
}

QString UxFontChooserPrivate::currentRawStyle() const
{
    const QListWidgetItem *item = styleListWidget->currentItem();
    if (!item)
        return QString();
    const auto it = styleMap.find(item->text());
    return it == styleMap.end() ? QString() : it->second;
}

// Builds the font for a raw family, raw style and size. The database takes whole points, so a
// fraction is added afterwards.
QFont UxFontChooserPrivate::makeFont(const QString &family, const QString &style, qreal size) const
{
    QFont font = databaseFont(family, style, qMax(1, int(size)));
    // For 10.5 the database is asked for 10; if it returns 10 points, the size is raised to 10.5.
    // A font that came back in another size keeps that one. Sizes below 1 were asked for as 1 and
    // fail the comparison.
    if (QFontDatabase::isSmoothlyScalable(family, style) && font.pointSize() == std::floor(size) && size > 0)
        font.setPointSizeF(size);
    return font;
}

// Selects the rows that fit selectedFont. It runs with the handlers on, because selecting a family
// fills the style list and styleKeyMap, and selecting a style fills the size list; hence the fixed
// order of family, style, size.
void UxFontChooserPrivate::showFont()
{
    // Size, key and family are read before any row is touched, since the handlers started below
    // replace selectedFont.
    const qreal size = pointSizeOf(selectedFont);
    const QString key = styleKey(selectedFont);
    const QString family = selectedFont.family().toLower();

    int familyRow = -1;
    // Each pass takes the first match and does nothing if an earlier pass found a row. The passes
    // below go from exact name to name with a foundry to mere prefix: "noto sans" prefers "noto
    // sans", then "noto sans [x]", then "noto sans mono".
    auto findFamily = [&](auto match) {
        for (int row = 0; familyRow < 0 && row < familyListWidget->count(); ++row) {
            const auto it = familyMap.find(familyListWidget->item(row)->text());
            if (it != familyMap.end() && match(it->second.toLower()))
                familyRow = row;
        }
    };
    findFamily([&](const QString &raw) { return raw == family; });
    findFamily([&](const QString &raw) { return raw.startsWith(family + QStringLiteral(" [")); });
    findFamily([&](const QString &raw) { return raw.startsWith(family); });
    // Without any match the first family is selected.
    familyListWidget->setCurrentRow(qMax(0, familyRow));

    int styleRow = 0;
    for (int row = 0; row < styleListWidget->count(); ++row) {
        const auto it = styleKeyMap.find(styleListWidget->item(row)->text());
        if (it != styleKeyMap.end() && it->second == key) {
            styleRow = row;
            break;
        }
    }
    styleListWidget->setCurrentRow(styleRow);

    const bool smooth = QFontDatabase::isSmoothlyScalable(currentRawFamily(), currentRawStyle());
    // Only a smoothly scalable font may show a size of its own in the list; otherwise the nearest
    // listed size is taken.
    const int sizeRow = nearestSizeRow(size, smooth);
    sizeListWidget->setCurrentRow(sizeRow);
    // If the row was already current, no text change is signalled and sizeChanged() does not run.
    // A differing value then reaches selectedFont through the spin box and spinChanged().
    if (QListWidgetItem *item = sizeListWidget->item(sizeRow))
        sizeSpinBox->setValue(readSize(item->text()));
}

// Refills the styles and sizes for the newly selected family, keeping as close as possible to the
// style and size last asked for, and emits the resulting font once.
void UxFontChooserPrivate::familyChanged(const QString &text)
{
    Q_Q(UxFontChooser);
    if (!signalsAllowed)
        return;
    // From here on the style list, size list and spin box change without running their handlers,
    // so selectedStyle and selectedSize keep the earlier wish.
    SignalsOff off(signalsAllowed);

    QString display = text;
    if (display.isEmpty() && familyListWidget->currentItem())
        display = familyListWidget->currentItem()->text();
    const auto familyIt = familyMap.find(display);
    const QString family = familyIt == familyMap.end() ? QString() : familyIt->second;

    const QString normal = QCoreApplication::translate("QFontDatabase", "Normal");
    QStringList styles = QFontDatabase::styles(family);
    if (styles.isEmpty())
        styles.append(normal);
    // Default names go to the front, each to the very first place.
    for (qsizetype i = 0; i < styles.size(); ++i) {
        // Moving entry i to the front shifts only the entries before it, so the loop neither skips
        // nor repeats any. With default names D1 and D2, the list A, D1, B, D2 becomes D1, A, B,
        // D2 and then D2, D1, A, B.
        if (isDefaultStyleName(styles.at(i)))
            styles.move(i, 0);
    }

    styleMap.clear();
    styleKeyMap.clear();
    QStringList shown;
    for (const QString &style : std::as_const(styles)) {
        const QFont testFont = databaseFont(family, style, 10);
        // Leaves out styles the database does not give back under the same name, since picking
        // such a row would yield a different style.
        if (QFontDatabase::styleString(testFont) != style)
            continue;
        const QString styleText = UxFontChooser::tr("%1", "@item Font style").arg(style);
        // The text is the key of both maps, so each text may have one row only.
        if (shown.contains(styleText))
            continue;
        shown.append(styleText);
        styleMap[styleText] = style;
        styleKeyMap[styleText] = styleKey(testFont);
    }
    setRowTexts(styleListWidget, shown);

    const QString wanted = selectedStyle.isEmpty() ? normal : selectedStyle;
    const QString italic = UxFontChooser::tr("Italic", "@item font");
    const QString oblique = UxFontChooser::tr("Oblique", "@item font");
    // Positions in shown equal row numbers, as the list was just filled from it. If the wanted
    // style is missing, its slanted counterpart is tried: a wish for "Bold Italic" finds "Bold
    // Oblique", and the other way round. Failing that, row 0 is used, where a default style stands
    // if there is one.
    int row = shown.indexOf(wanted);
    if (row < 0)
        row = shown.indexOf(QString(wanted).replace(italic, oblique));
    if (row < 0)
        row = shown.indexOf(QString(wanted).replace(oblique, italic));
    styleListWidget->setCurrentRow(qMax(0, row));

    const QString style = currentRawStyle();
    const double size = refreshSizeList(family, style);
    sizeSpinBox->setValue(size);
    selectedFont = makeFont(family, style, size);
    // Sent while the handlers are still off, so list changes made by a connected slot do not start
    // another round here.
    Q_EMIT q->fontSelected(selectedFont);
}

// Refills the sizes for the newly selected style and emits the resulting font. The size comes from
// selectedSize by way of refreshSizeList(), not from the previous font.
void UxFontChooserPrivate::styleChanged(const QString &text)
{
    Q_Q(UxFontChooser);
    if (!signalsAllowed)
        return;
    SignalsOff off(signalsAllowed);

    const QString family = currentRawFamily();
    QString display = text;
    if (display.isEmpty() && styleListWidget->currentItem())
        display = styleListWidget->currentItem()->text();
    const auto styleIt = styleMap.find(display);
    const QString style = styleIt == styleMap.end() ? QString() : styleIt->second;

    const double size = refreshSizeList(family, style);
    sizeSpinBox->setValue(size);
    selectedFont = makeFont(family, style, size);
    Q_EMIT q->fontSelected(selectedFont);
    // Remembered only when the list really named a style; an empty text means that the current row
    // was lost, which is no choice.
    if (!text.isEmpty())
        selectedStyle = style;
}

// Takes over the size of the newly selected row into the spin box and selectedFont.
void UxFontChooserPrivate::sizeChanged(const QString &text)
{
    Q_Q(UxFontChooser);
    if (!signalsAllowed)
        return;
    SignalsOff off(signalsAllowed);

    QString sizeText = text;
    if (sizeText.isEmpty() && sizeListWidget->currentItem())
        sizeText = sizeListWidget->currentItem()->text();
    const qreal value = readSize(sizeText);
    if (value <= 0)
        return;
    // Leaving a custom size gives its row the standard text back: with 10.5 shown in row 10, a
    // click on 12 turns that row into "10" again. When showFont() selects the custom row itself,
    // the font already has that size and the text stays.
    if (customSizeRow >= 0 && selectedFont.pointSizeF() != value) {
        sizeListWidget->item(customSizeRow)->setText(standardSizeAtCustom);
        customSizeRow = -1;
    }
    sizeSpinBox->setValue(value);
    selectedFont.setPointSizeF(value);
    Q_EMIT q->fontSelected(selectedFont);
    if (!text.isEmpty())
        selectedSize = value;
}

// Takes over a size from the spin box. A scalable font accepts it as it is, with a custom row if
// needed; a bitmap font moves on to one of its listed sizes.
void UxFontChooserPrivate::spinChanged(double value)
{
    Q_Q(UxFontChooser);
    if (!signalsAllowed)
        return;
    SignalsOff off(signalsAllowed);

    // The row is reset before the search below, which compares against the row texts. Going from
    // 10.5 to 10.6 thus returns the first row to "10" and puts "10.6" into row 11, which is now
    // the nearer one.
    if (customSizeRow >= 0 && sizeListWidget->currentRow() == customSizeRow) {
        sizeListWidget->item(customSizeRow)->setText(standardSizeAtCustom);
        customSizeRow = -1;
    }
    const bool smooth = QFontDatabase::isSmoothlyScalable(currentRawFamily(), currentRawStyle());
    const int count = sizeListWidget->count();
    if (!smooth && count > 0) {
        // Sizes of a bitmap font are the listed ones only: move to the next one in the direction
        // the user went.
        const int current = sizeListWidget->currentRow();
        int row;
        // With sizes 8, 10 and 12 and a font of 10, a step up to 11 gives 12 and a step down to 9
        // gives 8. Picking the nearest row instead could land on 10 again and leave the user
        // stuck.
        if (value > selectedFont.pointSizeF()) {
            row = current + 1;
            while (row < count && readSize(sizeListWidget->item(row)->text()) < value)
                ++row;
        } else {
            row = current - 1;
            while (row >= 0 && readSize(sizeListWidget->item(row)->text()) > value)
                --row;
        }
        // Beyond either end the last row in that direction is kept. The check for count > 0 above
        // makes sure that the bounds are valid.
        row = qBound(0, row, count - 1);
        value = readSize(sizeListWidget->item(row)->text());
        sizeSpinBox->setValue(value);
    }
    // For a bitmap font the value now equals a listed size, so this finds exactly that row.
    sizeListWidget->setCurrentRow(nearestSizeRow(value, smooth));
    selectedSize = value;
    selectedFont.setPointSizeF(value);
    Q_EMIT q->fontSelected(selectedFont);
}

UxFontChooser::UxFontChooser(QWidget *parent)
    : UxFontChooser(FramedDisplay, parent)
{
}

UxFontChooser::UxFontChooser(DisplayFlags flags, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxFontChooserPrivate(this, flags))
{
    Q_D(UxFontChooser);
    // Called here and not from the private constructor, because init() calls public methods such
    // as setFont() that reach the private object through d_ptr, which is set only now.
    d->init();
}

UxFontChooser::~UxFontChooser() = default;

// Shows font in the lists and, if onlyFixed differs from the present state, refills the family
// list first. The font kept in the end is the one the selected rows stand for, which may differ
// from the argument if its family or style is not listed.
void UxFontChooser::setFont(const QFont &font, bool onlyFixed)
{
    Q_D(UxFontChooser);
    d->selectedFont = font;
    // Has to be set before showFont(), since the family and style handlers it starts choose the
    // size row by this value.
    d->selectedSize = pointSizeOf(font);
    if (onlyFixed != d->fixedOnly) {
        // Set before the refill, which reads it to decide which families to list.
        d->fixedOnly = onlyFixed;
        d->rebuildFamilyList(QStringList());
    }
    d->showFont();
}

QFont UxFontChooser::font() const
{
    Q_D(const UxFontChooser);
    return d->selectedFont;
}

// Sets the text colour of the sample and the colour that color() reports.
void UxFontChooser::setColor(const QColor &color)
{
    Q_D(UxFontChooser);
    d->colors.setColor(QPalette::Active, QPalette::Text, color);
    QPalette palette = d->sampleTextEdit->palette();
    palette.setColor(QPalette::Active, QPalette::Text, color);
    d->sampleTextEdit->setPalette(palette);
    // Text that has a colour format of its own ignores the palette, so the colour is also applied
    // to the whole text. That needs a selection, hence the user's cursor and selection are saved
    // and put back.
    const QTextCursor previous = d->sampleTextEdit->textCursor();
    d->sampleTextEdit->selectAll();
    d->sampleTextEdit->setTextColor(color);
    d->sampleTextEdit->setTextCursor(previous);
}

QColor UxFontChooser::color() const
{
    Q_D(const UxFontChooser);
    return d->colors.color(QPalette::Active, QPalette::Text);
}

void UxFontChooser::setBackgroundColor(const QColor &color)
{
    Q_D(UxFontChooser);
    d->colors.setColor(QPalette::Active, QPalette::Base, color);
    QPalette palette = d->sampleTextEdit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, color);
    d->sampleTextEdit->setPalette(palette);
}

QColor UxFontChooser::backgroundColor() const
{
    Q_D(const UxFontChooser);
    return d->colors.color(QPalette::Active, QPalette::Base);
}

void UxFontChooser::setSampleText(const QString &text)
{
    Q_D(UxFontChooser);
    d->sampleTextEdit->setPlainText(text);
}

QString UxFontChooser::sampleText() const
{
    Q_D(const UxFontChooser);
    return d->sampleTextEdit->toPlainText();
}

void UxFontChooser::setSampleBoxVisible(bool visible)
{
    Q_D(UxFontChooser);
    d->sampleTextEdit->setVisible(visible);
}

// Switches the columns named in the bit mask on or off and leaves the others as they are. The size
// column consists of the list and the spin box together.
void UxFontChooser::enableColumn(int columns, bool state)
{
    Q_D(UxFontChooser);
    if (columns & FamilyColumn)
        d->familyListWidget->setEnabled(state);
    if (columns & StyleColumn)
        d->styleListWidget->setEnabled(state);
    if (columns & SizeColumn) {
        d->sizeListWidget->setEnabled(state);
        d->sizeSpinBox->setEnabled(state);
    }
}

// Tells which columns the user ticked. Without the DifferenceBoxes flag the boxes are hidden and
// nothing here ticks them, so the result is empty.
UxFontChooser::FontDiffFlags UxFontChooser::fontDiffFlags() const
{
    Q_D(const UxFontChooser);
    FontDiffFlags diff;
    if (d->familyCheckBox->isChecked())
        diff |= FamilyDiff;
    if (d->styleCheckBox->isChecked())
        diff |= StyleDiff;
    if (d->sizeCheckBox->isChecked())
        diff |= SizeDiff;
    return diff;
}

void UxFontChooser::setFontListItems(const QStringList &families)
{
    Q_D(UxFontChooser);
    d->rebuildFamilyList(families);
}

// Sets the lists' minimum height so that this many rows fit; a number below 1 stands for 4. With 4
// rows, a line spacing of 20, a scroll bar of 15 and a frame of 1 the height is 15 + 80 + 2 = 97
// pixels.
void UxFontChooser::setMinVisibleItems(int visibleItems)
{
    Q_D(UxFontChooser);
    const int rows = visibleItems < 1 ? 4 : visibleItems;
    for (QListWidget *list : {d->familyListWidget, d->styleListWidget, d->sizeListWidget}) {
        int lineSpacing = list->fontMetrics().lineSpacing();
        if (lineSpacing < 0)
            lineSpacing = 10;
        list->setMinimumHeight(list->horizontalScrollBar()->sizeHint().height() + rows * lineSpacing
                               + 2 * list->frameWidth());
    }
}

// Returns the database's families that pass every requested test, sorted with upper case before
// lower case; criteria 0 returns them all.
QStringList UxFontChooser::createFontList(uint criteria)
{
    QStringList families = QFontDatabase::families();
    if (criteria != 0) {
        QStringList kept;
        for (const QString &family : std::as_const(families)) {
            if ((criteria & FixedWidthCriterion) && !QFontDatabase::isFixedPitch(family))
                continue;
            // Skipped when smooth scaling is requested as well, as the next test then decides
            // alone.
            if ((criteria & ScalableCriterion) && !(criteria & SmoothScalableCriterion)
                && !QFontDatabase::isBitmapScalable(family))
                continue;
            if ((criteria & SmoothScalableCriterion) && !QFontDatabase::isSmoothlyScalable(family))
                continue;
            kept.append(family);
        }
        families = kept;
        // Keeps a fixed-width list from being empty, so the chooser still has a family to offer.
        if ((criteria & FixedWidthCriterion) && families.isEmpty())
            families.append(QStringLiteral("fixed"));
    }
    families.sort(Qt::CaseSensitive);
    return families;
}

QSize UxFontChooser::sizeHint() const
{
    // Asks layouts for no more than the minimum, which the list and sample heights set above
    // already make large enough to use.
    return minimumSizeHint();
}
