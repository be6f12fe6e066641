#pragma once

#include <tandril_export.h>

#include <QWidgetAction>
#include <memory>

class UxToolBarSpacerActionPrivate;

/**
 * An expanding blank widget for tool bars, to push the actions after it to the far end.
 * @code
 * toolBar->addAction(new UxToolBarSpacerAction(this));
 * toolBar->addAction(helpAction);
 * @endcode
 */
class TANDRIL_EXPORT UxToolBarSpacerAction : public QWidgetAction
{
    Q_OBJECT

public:
    /// A spacer action.
    explicit UxToolBarSpacerAction(QObject *parent);
    ~UxToolBarSpacerAction() override;

    /// A blank widget that expands horizontally; no widget without a parent.
    QWidget *createWidget(QWidget *parent) override;

private:
    const std::unique_ptr<UxToolBarSpacerActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxToolBarSpacerAction)
};
