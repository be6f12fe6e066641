#pragma once

#include <tandril_export.h>

#include <QLabel>
#include <memory>

class QCursor;
class UxUrlLabelPrivate;

/**
 * A label that behaves like a hyperlink: link colours, a highlight while the mouse is over it
 * ("glow") or an underline that appears only then ("float"), an optional tool tip and cursor, and
 * one click signal per mouse button. Opening the url is left to the application.
 *
 * @code
 * auto *link = new UxUrlLabel(u"https://example.org/help"_s, tr("Online help"), this);
 * connect(link, &UxUrlLabel::leftClickedUrl, this, [] { QDesktopServices::openUrl(QUrl(u"https://example.org/help"_s)); });
 * @endcode
 */
class TANDRIL_EXPORT UxUrlLabel : public QLabel
{
    Q_OBJECT
    /// The url the label stands for.
    Q_PROPERTY(QString url READ url WRITE setUrl)
    /// The tool tip shown while tips are used; the url until set otherwise.
    Q_PROPERTY(QString tipText READ tipText WRITE setTipText)
    /// A pixmap shown instead of the label's pixmap while the mouse is over it.
    Q_PROPERTY(QPixmap alternatePixmap READ alternatePixmap WRITE setAlternatePixmap)
    /// Whether the label takes the highlighted colour while the mouse is over it (true by default).
    Q_PROPERTY(bool glowEnabled READ isGlowEnabled WRITE setGlowEnabled)
    /// Whether the label is underlined only while the mouse is over it (false by default).
    Q_PROPERTY(bool floatEnabled READ isFloatEnabled WRITE setFloatEnabled)
    /// Whether the tip text is the tool tip (false by default).
    Q_PROPERTY(bool useTips READ useTips WRITE setUseTips)
    /// Whether a cursor of the label's own is shown (false by default).
    Q_PROPERTY(bool useCursor READ useCursor WRITE setUseCursor)

public:
    /// A label without url or text.
    explicit UxUrlLabel(QWidget *parent = nullptr);
    /// A label for @p url showing @p text, or the url when @p text is null.
    explicit UxUrlLabel(const QString &url, const QString &text = QString(), QWidget *parent = nullptr);
    ~UxUrlLabel() override;

    /// The url.
    QString url() const;
    /// The tip text.
    QString tipText() const;
    /// Whether the tip text is the tool tip.
    bool useTips() const;
    /// Whether the label shows a cursor of its own.
    bool useCursor() const;
    /// Whether the label glows under the mouse.
    bool isGlowEnabled() const;
    /// Whether the underline appears only under the mouse.
    bool isFloatEnabled() const;
    /// The pixmap shown while the mouse is over the label.
    QPixmap alternatePixmap() const;

public Q_SLOTS:
    /// Sets the url; a tip text that was the old url follows the new one.
    void setUrl(const QString &url);
    /// Sets the tip text and refreshes the tool tip.
    void setTipText(const QString &tip);
    /// Shows the tip text as tool tip, or no tool tip.
    void setUseTips(bool on = true);
    /// Shows @p cursor (the pointing hand when null) over the label, or the default cursor.
    void setUseCursor(bool on, QCursor *cursor = nullptr);
    /// Underlines the text (true by default).
    void setUnderline(bool on = true);
    /// Sets the font, with its underline following setUnderline().
    void setFont(const QFont &font);
    /// Sets the link colour at rest.
    void setHighlightedColor(const QColor &highcolor);
    /// Sets the link colour at rest by name (as QColor::fromString()).
    void setHighlightedColor(const QString &highcolor);
    /// Sets the colour while the mouse is over the label or just after a click.
    void setSelectedColor(const QColor &color);
    /// Sets the colour under the mouse by name (as QColor::fromString()).
    void setSelectedColor(const QString &color);
    /// Turns the glow under the mouse on or off.
    void setGlowEnabled(bool glow = true);
    /// Turns the underline only under the mouse on or off.
    void setFloatEnabled(bool do_float = true);
    /// Sets the pixmap shown while the mouse is over the label.
    void setAlternatePixmap(const QPixmap &pixmap);

Q_SIGNALS:
    /// The mouse entered the label.
    void enteredUrl();
    /// The mouse left the label.
    void leftUrl();
    /// A left click was released on the label.
    void leftClickedUrl();
    /// A right click was released on the label.
    void rightClickedUrl();
    /// A middle click was released on the label.
    void middleClickedUrl();

protected:
    /// Emits the click signal of the released button.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// Highlights the label and emits enteredUrl().
    void enterEvent(QEnterEvent *event) override;
    /// Goes back to the colours and pixmap at rest and emits leftUrl().
    void leaveEvent(QEvent *event) override;
    /// Takes a new palette's link colour.
    bool event(QEvent *event) override;

private:
    const std::unique_ptr<UxUrlLabelPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxUrlLabel)
};
