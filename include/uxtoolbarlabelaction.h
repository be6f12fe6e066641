#pragma once

#include <tandril_export.h>

#include <QWidgetAction>
#include <memory>

class UxToolBarLabelActionPrivate;

/**
 * A text label for tool bars that can be the label ("buddy") of another action's widget, so that
 * its accelerator gives that widget the focus. One label serves every tool bar.
 * @code
 * auto *findLabel = new UxToolBarLabelAction(findAction, tr("&Find:"), this);
 * toolBar->addAction(findLabel);
 * toolBar->addAction(findAction);
 * @endcode
 */
class TANDRIL_EXPORT UxToolBarLabelAction : public QWidgetAction
{
    Q_OBJECT

public:
    /// A label showing @p text.
    UxToolBarLabelAction(const QString &text, QObject *parent);
    /// A label showing @p text for the widget of @p buddy.
    UxToolBarLabelAction(QAction *buddy, const QString &text, QObject *parent);
    ~UxToolBarLabelAction() override;

    /// Makes the label the buddy label of @p buddy's tool-bar widget.
    void setBuddy(QAction *buddy);
    /// The buddy action; null when none is set or it was deleted.
    QAction *buddy() const;

Q_SIGNALS:
    /// The label took the action's new text.
    void textChanged(const QString &newText);

protected:
    /// Passes a text change of the action on to the label.
    bool event(QEvent *event) override;
    /// Connects the label to the buddy's widget once the label is polished.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// The label for tool bars (the same one for all); no widget for other containers.
    QWidget *createWidget(QWidget *parent) override;

private:
    const std::unique_ptr<UxToolBarLabelActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxToolBarLabelAction)
};
