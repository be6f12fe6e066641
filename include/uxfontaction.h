#pragma once

#include <tandril_export.h>

#include <uxselectaction.h>

class UxFontActionPrivate;

/**
 * A select action of font families for text-formatting tool bars. Every container gets a
 * QFontComboBox; choosing a family in one emits textTriggered() with the family.
 * @code
 * auto *fontAction = new UxFontAction(tr("Font Family"), this);
 * fontAction->setFont(editor->font().family());
 * connect(fontAction, &UxSelectAction::textTriggered, editor, &Editor::setFontFamily);
 * toolBar->addAction(fontAction);
 * @endcode
 */
class TANDRIL_EXPORT UxFontAction : public UxSelectAction
{
    Q_OBJECT
    /// The current font family; empty when none is chosen.
    Q_PROPERTY(QString font READ font WRITE setFont)

public:
    /**
     * Families filtered by UxFontChooser::FontListCriterion bits: `FixedWidthCriterion` (1) keeps
     * fixed-pitch families, `SmoothScalableCriterion` (4) smoothly scalable ones; other bits have
     * no effect. The font combo boxes use the same filter.
     */
    UxFontAction(uint criteria, QObject *parent);
    /// All families of the font database.
    explicit UxFontAction(QObject *parent);
    /// All families, with @p text.
    UxFontAction(const QString &text, QObject *parent);
    /// All families, with @p icon and @p text.
    UxFontAction(const QIcon &icon, const QString &text, QObject *parent);
    ~UxFontAction() override;

    /// The current family; empty when none is chosen.
    QString font() const;
    /**
     * Shows @p family in every font combo box and makes it the current choice (case-insensitive).
     * A foundry suffix " [Foundry]" that is not listed falls back to the plain family; an unknown
     * family leaves no choice checked. Emits nothing.
     */
    void setFont(const QString &family);

    /// A QFontComboBox for any container.
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DECLARE_PRIVATE(UxFontAction)
};
