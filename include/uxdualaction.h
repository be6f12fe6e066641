#pragma once

#include <tandril_export.h>

#include <uxguiitem.h>

#include <QAction>
#include <memory>

class UxDualActionPrivate;

/**
 * An action with two looks, inactive and active, that switches between them each time it is
 * triggered (unless auto-toggle is off). A look is a UxGuiItem: text, icon and tool tip.
 * @code
 * auto *play = new UxDualAction(tr("Play"), tr("Pause"), this);
 * play->setIconForStates(QIcon::fromTheme(QStringLiteral("media-playback-start")));
 * connect(play, &UxDualAction::activeChangedByUser, player, &Player::setPlaying);
 * @endcode
 */
class TANDRIL_EXPORT UxDualAction : public QAction
{
    Q_OBJECT

public:
    /// An inactive action with two empty looks.
    explicit UxDualAction(QObject *parent);
    /// An inactive action showing @p inactiveText; @p activeText shows once it is active.
    UxDualAction(const QString &inactiveText, const QString &activeText, QObject *parent);
    ~UxDualAction() override;

    /// Replaces the active look.
    void setActiveGuiItem(const UxGuiItem &item);
    /// The active look.
    UxGuiItem activeGuiItem() const;
    /// Replaces the inactive look.
    void setInactiveGuiItem(const UxGuiItem &item);
    /// The inactive look.
    UxGuiItem inactiveGuiItem() const;

    /// Icon of the active look.
    void setActiveIcon(const QIcon &icon);
    /// Icon of the active look.
    QIcon activeIcon() const;
    /// Icon of the inactive look.
    void setInactiveIcon(const QIcon &icon);
    /// Icon of the inactive look.
    QIcon inactiveIcon() const;

    /// Text of the active look.
    void setActiveText(const QString &text);
    /// Text of the active look.
    QString activeText() const;
    /// Text of the inactive look.
    void setInactiveText(const QString &text);
    /// Text of the inactive look.
    QString inactiveText() const;

    /// Tool tip of the active look.
    void setActiveToolTip(const QString &toolTip);
    /// Tool tip of the active look.
    QString activeToolTip() const;
    /// Tool tip of the inactive look.
    void setInactiveToolTip(const QString &toolTip);
    /// Tool tip of the inactive look.
    QString inactiveToolTip() const;

    /// Gives both looks @p icon.
    void setIconForStates(const QIcon &icon);

    /// Whether triggering switches the state; on by default.
    void setAutoToggle(bool autoToggle);
    /// Whether triggering switches the state.
    bool autoToggle() const;

    /// Whether the action shows its active look.
    bool isActive() const;

public Q_SLOTS:
    /// Switches to the active or inactive look; emits activeChanged() when the state changes.
    void setActive(bool state);

Q_SIGNALS:
    /// The state changed, by the program or the user.
    void activeChanged(bool active);
    /// The user changed the state by triggering the action (after activeChanged()).
    void activeChangedByUser(bool active);

private:
    const std::unique_ptr<UxDualActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDualAction)
};
