#pragma once

#include <tandril_export.h>

#include <QFrame>
#include <QIcon>
#include <QString>
#include <memory>

class QAction;
class UxMessageWidgetPrivate;

// An in-window message bar: a band tinted by the message type, with an optional icon, a text
// (plain or rich, optionally word-wrapped, with clickable links), one button per added action
// and a close button. It can slide open and closed, growing or shrinking its height while it
// fades in or out.
class TANDRIL_EXPORT UxMessageWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat WRITE setTextFormat)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible WRITE setCloseButtonVisible)
    Q_PROPERTY(MessageType messageType READ messageType WRITE setMessageType)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(Position position READ position WRITE setPosition)

public:
    // With a fixed underlying type, so that a value outside the list is still a valid value
    // (it gives an invalid tone colour).
    enum MessageType : int {
        Positive = 0,
        Information = 1,
        Warning = 2,
        Error = 3,
    };
    Q_ENUM(MessageType)

    // Inline: a rounded box inside a layout. Header and Footer: a flat band at the top or
    // bottom of a view, with a line along the edge that faces the view.
    enum Position : int {
        Inline = 0,
        Header = 1,
        Footer = 2,
    };
    Q_ENUM(Position)

    explicit UxMessageWidget(QWidget *parent = nullptr);
    explicit UxMessageWidget(const QString &text, QWidget *parent = nullptr);
    ~UxMessageWidget() override;

    QString text() const;
    // The text label's format; automatic detection by default.
    Qt::TextFormat textFormat() const;
    void setTextFormat(Qt::TextFormat textFormat);
    bool wordWrap() const;
    // Whether the close button is shown when the message widget is; true by default.
    bool isCloseButtonVisible() const;
    // Information by default.
    MessageType messageType() const;
    // Null by default; the message type never picks an icon by itself.
    QIcon icon() const;
    // Inline by default.
    Position position() const;

    // Adds or removes a button for the action; the layout is rebuilt each time.
    void addAction(QAction *action);
    void removeAction(QAction *action);
    void clearActions();

    bool isShowAnimationRunning() const;
    bool isHideAnimationRunning() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void linkActivated(const QString &contents);
    void linkHovered(const QString &contents);
    void hideAnimationFinished();
    void showAnimationFinished();

public Q_SLOTS:
    void setText(const QString &text);
    void setPosition(UxMessageWidget::Position position);
    void setWordWrap(bool wordWrap);
    void setCloseButtonVisible(bool visible);
    void setMessageType(UxMessageWidget::MessageType type);
    // Shows the widget, growing it from height 0 while it fades in; at once when the style
    // turns widget animations off or the parent is hidden. Ends with showAnimationFinished().
    void animatedShow();
    // The reverse of animatedShow(); ends with hideAnimationFinished().
    void animatedHide();
    void setIcon(const QIcon &icon);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxMessageWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxMessageWidget)
};
