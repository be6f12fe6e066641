#pragma once

#include <tandril_export.h>

#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class UxTitleWidgetPrivate;

/**
 * A title bar: a large text line, an optional word-wrapped comment, an optional icon to the left
 * or right of them and an optional widget below. It can hide itself after a timeout or on a click.
 * Screen readers read it as a heading named by its text, with the comment as description.
 *
 * @code
 * auto *title = new UxTitleWidget(this);
 * title->setText(tr("Network"));
 * title->setComment(tr("Proxy and connection settings"), UxTitleWidget::InfoKind);
 * @endcode
 */
class TANDRIL_EXPORT UxTitleWidget : public QWidget
{
    Q_OBJECT
    /// The title line; null (hidden) by default.
    Q_PROPERTY(QString text READ text WRITE setText)
    /// The comment below the title; null (hidden) by default.
    Q_PROPERTY(QString comment READ comment WRITE setComment)
    /// The icon beside title and comment; null (hidden) by default.
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    /// The icon's size; the style's message-box icon size by default.
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    /// Milliseconds after which the shown widget hides itself; 0 (never) by default.
    Q_PROPERTY(int autoHideTimeout READ autoHideTimeout WRITE setAutoHideTimeout)

public:
    /// Where the icon goes. Both enumerations have a fixed underlying type: values outside the
    /// list are valid and handled (as ImageRight and PlainKind).
    enum ImageAlignment : int {
        ImageLeft = 0, ///< icon left of the text
        ImageRight = 1, ///< icon right of the text
    };
    Q_ENUM(ImageAlignment)

    /// Kind of a comment: picks the theme icon and whether the comment is highlighted.
    enum MessageType : int {
        PlainKind = 0, ///< no icon, plain comment
        InfoKind = 1, ///< the information icon
        WarningKind = 2, ///< the warning icon, highlighted comment
        ErrorKind = 3, ///< the error icon, highlighted comment
    };

    /// An empty title widget at heading level 1.
    explicit UxTitleWidget(QWidget *parent = nullptr);
    /// Destroys the title widget and the widget set with setWidget().
    ~UxTitleWidget() override;

    /// Adds the widget below the text and comment, across both columns.
    void setWidget(QWidget *widget);
    /// Makes the widget the buddy of the text label.
    void setBuddy(QWidget *buddy);

    /// The title line as set.
    QString text() const;
    /// The comment as set.
    QString comment() const;
    /// The icon as set.
    QIcon icon() const;
    /// The explicit size, or a square of the style's message-box icon size when none is set.
    QSize iconSize() const;
    /// Milliseconds after which a shown widget hides itself; 0 or less: never.
    int autoHideTimeout() const;
    /// The heading level, 1 by default.
    int level() const;

public Q_SLOTS:
    /// A null text hides the text line; an empty one keeps it. Shows the widget.
    void setText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    /// Sets the text with the icon of that type on the right.
    void setText(const QString &text, MessageType type);
    /// A null comment hides the comment line. The type highlights warnings and errors. Shows the widget.
    void setComment(const QString &comment, MessageType type = PlainKind);
    /// Sets the icon and its side; a null icon hides it.
    void setIcon(const QIcon &icon, ImageAlignment alignment = ImageRight);
    /// Sets the theme icon of that message type (none for PlainKind).
    void setIcon(MessageType type, ImageAlignment alignment = ImageRight);
    /// Sets the icon's size; an invalid size goes back to the style's size.
    void setIconSize(const QSize &iconSize);
    /// Sets the auto-hide timeout in milliseconds; 0 or less turns it off. A click hides the
    /// widget while a timeout is set.
    void setAutoHideTimeout(int msecs);
    /// Heading level 1 (largest) to 4; any other level uses the application font's size.
    void setLevel(int level);

protected:
    /// Hides the widget on a click while auto-hide is on.
    bool eventFilter(QObject *object, QEvent *event) override;
    /// Starts the auto-hide timer.
    void showEvent(QShowEvent *event) override;
    /// Follows palette and font changes.
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<UxTitleWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTitleWidget)
};
