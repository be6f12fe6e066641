#pragma once

#include <tandril_export.h>

#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class UxTitleWidgetPrivate;

// A title bar: a large text line, an optional word-wrapped comment, an optional icon to the left
// or right of them and an optional widget below. It can hide itself after a timeout or on a click.
class TANDRIL_EXPORT UxTitleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString comment READ comment WRITE setComment)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int autoHideTimeout READ autoHideTimeout WRITE setAutoHideTimeout)

public:
    // Both enumerations have a fixed underlying type: values outside the list are valid and
    // handled (as ImageRight and PlainKind).
    enum ImageAlignment : int {
        ImageLeft = 0, // icon left of the text
        ImageRight = 1, // icon right of the text
    };
    Q_ENUM(ImageAlignment)

    // Kind of a comment: picks the theme icon and whether the comment is highlighted.
    enum MessageType : int {
        PlainKind = 0,
        InfoKind = 1,
        WarningKind = 2,
        ErrorKind = 3,
    };

    explicit UxTitleWidget(QWidget *parent = nullptr);
    ~UxTitleWidget() override;

    // Adds the widget below the text and comment, across both columns.
    void setWidget(QWidget *widget);
    // Makes the widget the buddy of the text label.
    void setBuddy(QWidget *buddy);

    QString text() const;
    QString comment() const;
    QIcon icon() const;
    // The explicit size, or a square of the style's message-box icon size when none is set.
    QSize iconSize() const;
    // Milliseconds after which a shown widget hides itself; 0 or less: never.
    int autoHideTimeout() const;
    int level() const;

public Q_SLOTS:
    // A null text hides the text line; an empty one keeps it.
    void setText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void setText(const QString &text, MessageType type);
    void setComment(const QString &comment, MessageType type = PlainKind);
    void setIcon(const QIcon &icon, ImageAlignment alignment = ImageRight);
    void setIcon(MessageType type, ImageAlignment alignment = ImageRight);
    void setIconSize(const QSize &iconSize);
    void setAutoHideTimeout(int msecs);
    // Heading level 1 (largest) to 4; any other level uses the application font's size.
    void setLevel(int level);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<UxTitleWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTitleWidget)
};
