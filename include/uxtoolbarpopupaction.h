#pragma once

#include <tandril_export.h>

#include <QWidgetAction>
#include <memory>

class QMenu;
class UxToolBarPopupActionPrivate;

/**
 * An action with its own pop-up menu. In tool bars it is a tool button whose pop-up behaviour
 * the mode chooses: a plain button, a menu after a delay, a menu arrow beside the button, or a
 * menu at once.
 * @code
 * auto *back = new UxToolBarPopupAction(QIcon::fromTheme(QStringLiteral("go-previous")), tr("Back"), this);
 * back->popupMenu()->addAction(tr("Front page"));
 * toolBar->addAction(back);
 * @endcode
 */
class TANDRIL_EXPORT UxToolBarPopupAction : public QWidgetAction
{
    Q_OBJECT
    /// How the tool buttons open the pop-up menu.
    Q_PROPERTY(PopupMode popupMode READ popupMode WRITE setPopupMode)

public:
    /// How the tool buttons open the pop-up menu.
    enum PopupMode {
        NoPopup = -1, ///< a plain button without menu
        DelayedPopup = 0, ///< QToolButton::DelayedPopup
        MenuButtonPopup = 1, ///< QToolButton::MenuButtonPopup (the default)
        InstantPopup = 2, ///< QToolButton::InstantPopup
    };
    Q_ENUM(PopupMode)

    /// An action with @p icon, @p text and an empty pop-up menu.
    UxToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent);
    ~UxToolBarPopupAction() override;

    /// The pop-up menu, owned by the action.
    QMenu *popupMenu() const;

    /// The pop-up mode.
    PopupMode popupMode() const;
    /// Sets the pop-up mode, at once also on every tool button already made.
    void setPopupMode(PopupMode mode);

    /// A tool button for tool bars; no widget for other containers.
    QWidget *createWidget(QWidget *parent) override;

private:
    const std::unique_ptr<UxToolBarPopupActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxToolBarPopupAction)
};
