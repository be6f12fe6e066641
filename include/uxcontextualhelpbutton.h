#pragma once

#include <tandril_export.h>

#include <QToolButton>
#include <memory>

class UxContextualHelpButtonPrivate;

/**
 * A flat "help" tool button beside a field that pops up a rich-text explanation of it when
 * clicked. The explanation is also the button's tool tip, and its plain-text form is the
 * accessible description.
 *
 * @code
 * auto *help = new UxContextualHelpButton(tr("Files older than this are <b>removed</b>."), daysSpinBox, this);
 * row->addWidget(daysSpinBox);
 * row->addWidget(help);
 * @endcode
 */
class TANDRIL_EXPORT UxContextualHelpButton : public QToolButton
{
    Q_OBJECT
    /// The explanation, rich text allowed; empty by default.
    Q_PROPERTY(
        QString contextualHelpText READ contextualHelpText WRITE setContextualHelpText NOTIFY contextualHelpTextChanged)

public:
    /**
     * A button explaining @p contextualHelpText, as tall as @p heightHintWidget's size hint
     * while that widget exists (it may be null).
     */
    UxContextualHelpButton(const QString &contextualHelpText, const QWidget *heightHintWidget, QWidget *parent);
    /// A button with an empty explanation and no height-hint widget.
    explicit UxContextualHelpButton(QWidget *parent = nullptr);
    ~UxContextualHelpButton() override;

    /// Sets the explanation; an unchanged text emits nothing.
    void setContextualHelpText(const QString &contextualHelpText);
    /// The explanation shown in the pop-up.
    QString contextualHelpText() const;

    /// Takes the height of the size hint from @p widget (null for none).
    void setHeightHintWidget(const QWidget *widget);
    /// The height-hint widget; null once it is gone.
    const QWidget *heightHintWidget() const;

    /// The tool button's size hint, as tall as the height-hint widget's size hint.
    QSize sizeHint() const override;

Q_SIGNALS:
    /// The explanation changed.
    void contextualHelpTextChanged(const QString &newContextualHelpText);

private:
    const std::unique_ptr<UxContextualHelpButtonPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxContextualHelpButton)
};
