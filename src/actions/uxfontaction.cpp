/*
 * A select action whose choices are the installed font families, narrowed by font filters and
 * sorted by name. Its widgets are QFontComboBoxes instead of the base class's combo boxes. setFont
 * keeps the two sides together: it sets the font combo boxes and then checks the matching choice.
 * A pick in a combo box arrives at fontComboChanged, which calls setFont to bring the other
 * widgets along and then emits textTriggered.
 */
#include "uxfontaction.h"

#include "actions/uxselectaction_p.h"

#include <QFontComboBox>
#include <QFontDatabase>
#include <QPointer>

class UxFontActionPrivate : public UxSelectActionPrivate
{
    Q_DECLARE_PUBLIC(UxFontAction)
public:
    UxFontActionPrivate(UxFontAction *q, QFontComboBox::FontFilters filters)
        : UxSelectActionPrivate(q)
        , fontFilters(filters)
    {
    }

    void initFonts();
    void fontComboChanged(const QFont &font);
    static QFontComboBox::FontFilters filtersFromCriteria(uint criteria);

    // Above zero while setFont writes to the combo boxes; fontComboChanged ignores their signals
    // during that time. Being a counter, it survives nested calls of setFont.
    int settingFont = 0;
    QFontComboBox::FontFilters fontFilters;
};

QFontComboBox::FontFilters UxFontActionPrivate::filtersFromCriteria(uint criteria)
{
    QFontComboBox::FontFilters filters;
    if (criteria & 0x01) // fixed width
        filters |= QFontComboBox::MonospacedFonts;
    if (criteria & 0x04) // smoothly scalable
        filters |= QFontComboBox::ScalableFonts;
    return filters;
}

void UxFontActionPrivate::initFonts()
{
    Q_Q(UxFontAction);
    QStringList families = QFontDatabase::families();
    if (fontFilters) {
        const bool scalable = fontFilters.testFlag(QFontComboBox::ScalableFonts);
        const bool nonScalable = fontFilters.testFlag(QFontComboBox::NonScalableFonts);
        const bool monospaced = fontFilters.testFlag(QFontComboBox::MonospacedFonts);
        const bool proportional = fontFilters.testFlag(QFontComboBox::ProportionalFonts);
        QStringList kept;
        for (const QString &family : std::as_const(families)) {
            // A pair of filters restricts the list only when exactly one of the two is set. With
            // MonospacedFonts alone, monospaced is true and proportional false, so a family
            // without fixed pitch is skipped; with both set, either kind passes.
            if (scalable != nonScalable && QFontDatabase::isSmoothlyScalable(family) != scalable)
                continue;
            if (monospaced != proportional && QFontDatabase::isFixedPitch(family) != monospaced)
                continue;
            kept.append(family);
        }
        families = kept;
    }
    families.sort(Qt::CaseSensitive);
    q->setItems(families);
    q->setEditable(true);
}

void UxFontActionPrivate::fontComboChanged(const QFont &font)
{
    Q_Q(UxFontAction);
    if (settingFont > 0)
        return;
    const QString family = font.family();
    // A slot reached through setFont may delete the action, so it is checked before the signal is
    // emitted.
    QPointer<UxFontAction> guard(q);
    q->setFont(family);
    if (guard)
        Q_EMIT q->textTriggered(family);
}

UxFontAction::UxFontAction(uint criteria, QObject *parent)
    : UxSelectAction(*new UxFontActionPrivate(this, UxFontActionPrivate::filtersFromCriteria(criteria)), parent)
{
    Q_D(UxFontAction);
    d->initFonts();
}

UxFontAction::UxFontAction(QObject *parent)
    : UxSelectAction(*new UxFontActionPrivate(this, QFontComboBox::FontFilters()), parent)
{
    Q_D(UxFontAction);
    d->initFonts();
}

UxFontAction::UxFontAction(const QString &text, QObject *parent)
    : UxFontAction(parent)
{
    setText(text);
}

UxFontAction::UxFontAction(const QIcon &icon, const QString &text, QObject *parent)
    : UxFontAction(parent)
{
    setIcon(icon);
    setText(text);
}

UxFontAction::~UxFontAction() = default;

QString UxFontAction::font() const
{
    return currentText();
}

void UxFontAction::setFont(const QString &family)
{
    Q_D(UxFontAction);
    ++d->settingFont;
    const QList<QWidget *> widgets = createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *fontCombo = qobject_cast<QFontComboBox *>(widget))
            fontCombo->setCurrentFont(QFont(family.toLower()));
    }
    --d->settingFont;

    QString name = family.toLower();
    // A lookup that finds nothing unchecks the current choice as well, because setCurrentAction
    // then gets a null action.
    if (setCurrentAction(name, Qt::CaseInsensitive))
        return;
    const qsizetype foundry = name.indexOf(QStringLiteral(" ["));
    if (foundry >= 0) {
        // Cuts a foundry suffix: "helvetica [adobe]" is tried again as "helvetica".
        name = name.left(foundry);
        if (setCurrentAction(name, Qt::CaseInsensitive))
            return;
    }
    setCurrentAction(name + QStringLiteral(" ["), Qt::CaseInsensitive);
}

QWidget *UxFontAction::createWidget(QWidget *parent)
{
    Q_D(UxFontAction);
    // The base class is not called, so its list of combo boxes and its event filter do not cover
    // this one; setFont finds it through createdWidgets().
    auto *fontCombo = new QFontComboBox(parent);
    fontCombo->setFontFilters(d->fontFilters);
    // Set before the signal is connected, so that the initial font does not come back as a pick.
    fontCombo->setCurrentFont(QFont(currentText().toLower()));
    connect(fontCombo, &QFontComboBox::currentFontChanged, this, [d](const QFont &font) { d->fontComboChanged(font); });
    fontCombo->setMinimumWidth(fontCombo->sizeHint().width());
    return fontCombo;
}
