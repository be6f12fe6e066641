#pragma once

#include <tandril_export.h>

#include <QFrame>
#include <QIcon>
#include <QString>
#include <memory>

class QAction;
class UxMessageWidgetPrivate;

/**
 * An in-window message bar: a band tinted by the message type, with an optional icon, a text
 * (plain or rich, optionally word-wrapped, with clickable links), one button per added action
 * and a close button. It can slide open and closed, growing or shrinking its height while it
 * fades in or out. Screen readers read it as an alert named by its text.
 *
 * @code
 * auto *message = new UxMessageWidget(tr("The file was changed on disk."), this);
 * message->setMessageType(UxMessageWidget::Warning);
 * message->addAction(reloadAction);
 * layout->addWidget(message);
 * message->animatedShow();
 * @endcode
 */
class TANDRIL_EXPORT UxMessageWidget : public QFrame
{
    Q_OBJECT
    /// The message, plain or rich text; empty by default.
    Q_PROPERTY(QString text READ text WRITE setText)
    /// How the text is read; Qt::AutoText by default.
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat WRITE setTextFormat)
    /// Whether long texts wrap onto several lines; off by default.
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    /// Whether the close button is shown; true by default.
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible WRITE setCloseButtonVisible)
    /// The tone of the bar; Information by default.
    Q_PROPERTY(MessageType messageType READ messageType WRITE setMessageType)
    /// The icon beside the text; null (no icon) by default.
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    /// Where the bar sits; Inline by default.
    Q_PROPERTY(Position position READ position WRITE setPosition)

public:
    /// The tone of the message. The type has a fixed underlying type, so that a value outside
    /// the list is still a valid value (it gives an invalid tone colour).
    enum MessageType : int {
        Positive = 0, ///< success, tinted green
        Information = 1, ///< information, tinted blue
        Warning = 2, ///< a warning, tinted orange
        Error = 3, ///< an error, tinted red
    };
    Q_ENUM(MessageType)

    /// Inline: a rounded box inside a layout. Header and Footer: a flat band at the top or
    /// bottom of a view, with a line along the edge that faces the view.
    enum Position : int {
        Inline = 0, ///< a rounded box inside a layout
        Header = 1, ///< a flat band at the top of a view
        Footer = 2, ///< a flat band at the bottom of a view
    };
    Q_ENUM(Position)

    /// An empty Information bar.
    explicit UxMessageWidget(QWidget *parent = nullptr);
    /// An Information bar showing text.
    explicit UxMessageWidget(const QString &text, QWidget *parent = nullptr);
    /// Destroys the bar; actions added to it are not deleted.
    ~UxMessageWidget() override;

    /// The message text.
    QString text() const;
    /// The text label's format; automatic detection by default.
    Qt::TextFormat textFormat() const;
    /// Sets how the text is read (plain, rich, or detected).
    void setTextFormat(Qt::TextFormat textFormat);
    /// Whether long texts wrap; off by default.
    bool wordWrap() const;
    /// Whether the close button is shown when the message widget is; true by default.
    bool isCloseButtonVisible() const;
    /// Information by default.
    MessageType messageType() const;
    /// Null by default; the message type never picks an icon by itself.
    QIcon icon() const;
    /// Inline by default.
    Position position() const;

    /// Adds a button for the action, after those added before; the layout is rebuilt each time.
    void addAction(QAction *action);
    /// Removes the action's button; an action that was not added is ignored. The button is hidden
    /// at once and deleted later, so an action may remove itself from its triggered() slot.
    void removeAction(QAction *action);
    /// Removes every action's button, hidden at once and deleted later.
    void clearActions();

    /// Whether animatedShow() is still in progress.
    bool isShowAnimationRunning() const;
    /// Whether animatedHide() is still in progress.
    bool isHideAnimationRunning() const;

    /// Room for icon, text and buttons on one line.
    QSize sizeHint() const override;
    /// The smallest size that still shows icon, buttons and part of the text.
    QSize minimumSizeHint() const override;
    /// The height at that width, taller with word wrap on.
    int heightForWidth(int width) const override;

Q_SIGNALS:
    /// A link in the text was clicked; contents is its target.
    void linkActivated(const QString &contents);
    /// The pointer moved onto a link (contents is its target) or off it (empty).
    void linkHovered(const QString &contents);
    /// animatedHide() has finished and the widget is hidden. At the normal end of the animation
    /// it is emitted from the event loop, once the animation is done; a slot may delete the widget.
    void hideAnimationFinished();
    /// animatedShow() has finished and the widget is fully shown. At the normal end of the
    /// animation it is emitted from the event loop; a slot may delete the widget.
    void showAnimationFinished();

public Q_SLOTS:
    /// Sets the message; screen readers are told of the new name.
    void setText(const QString &text);
    /// Sets where the bar sits and how its frame is drawn.
    void setPosition(UxMessageWidget::Position position);
    /// Sets whether long texts wrap onto several lines.
    void setWordWrap(bool wordWrap);
    /// Shows or hides the close button.
    void setCloseButtonVisible(bool visible);
    /// Sets the tone; the palette follows at once.
    void setMessageType(UxMessageWidget::MessageType type);
    /// Shows the widget, growing it from height 0 while it fades in; at once when the style
    /// turns widget animations off or the parent is hidden. Ends with showAnimationFinished().
    void animatedShow();
    /// The reverse of animatedShow(); ends with hideAnimationFinished().
    void animatedHide();
    /// Sets the icon beside the text; a null icon removes it.
    void setIcon(const QIcon &icon);

protected:
    /// Keeps the height, palette and buttons in step with layout, palette and action changes.
    bool event(QEvent *event) override;
    /// Follows width changes with the height a word-wrapped text needs.
    void resizeEvent(QResizeEvent *event) override;
    /// Paints the tinted band or box and its border.
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxMessageWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxMessageWidget)
};
