#pragma once

#include <tandril_export.h>

#include <QColor>
#include <QPushButton>
#include <memory>

class UxColorButtonPrivate;

/**
 * A push button whose face is a sunken panel filled with a colour. Clicking opens a non-modal
 * QColorDialog initialised from the colour; accepting it takes the dialog's colour. The colour can
 * also be dragged out of the button, dropped onto it, copied with the Copy key and pasted with
 * the Paste key. A colour with alpha below 255 is shown over a checkerboard.
 *
 * @code
 * auto *button = new UxColorButton(Qt::darkCyan, parent);
 * button->setAlphaChannelEnabled(true);
 * connect(button, &UxColorButton::changed, this, &Editor::setAccentColor);
 * @endcode
 */
class TANDRIL_EXPORT UxColorButton : public QPushButton
{
    Q_OBJECT
    /// The colour shown and reported; invalid at first.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed USER true)
    /// The colour taken when the dialog is accepted with an invalid colour; invalid (none) at first.
    Q_PROPERTY(QColor defaultColor READ defaultColor WRITE setDefaultColor)
    /// Whether the dialog offers an alpha channel; off at first.
    Q_PROPERTY(bool alphaChannelEnabled READ isAlphaChannelEnabled WRITE setAlphaChannelEnabled)

public:
    /// A button with an invalid colour (an empty panel).
    explicit UxColorButton(QWidget *parent = nullptr);
    /// A button showing @p color; `changed` is not emitted for it.
    explicit UxColorButton(const QColor &color, QWidget *parent = nullptr);
    /// A button showing @p color, falling back to @p defaultColor when the dialog gives no colour.
    UxColorButton(const QColor &color, const QColor &defaultColor, QWidget *parent = nullptr);
    ~UxColorButton() override;

    /// The current colour; may be invalid.
    QColor color() const;
    /**
     * Shows @p color and emits `changed` when it differs from the current colour; an equal colour
     * does nothing. An invalid colour is stored like any other and shows an empty panel.
     */
    void setColor(const QColor &color);

    /// The fallback colour for a dialog that is accepted without a valid colour.
    QColor defaultColor() const;
    /// Sets the fallback colour; an invalid colour means there is none. No repaint, no signal.
    void setDefaultColor(const QColor &color);

    /// Whether the colour dialog shows the alpha channel.
    bool isAlphaChannelEnabled() const;
    /// Turns the dialog's alpha channel on or off; takes effect for the next dialog opened.
    void setAlphaChannelEnabled(bool enabled);

    /// The style's push-button size around contents of 40 × 15 pixels.
    QSize sizeHint() const override;
    /// The style's push-button size around contents of 3 × 3 pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The colour changed, by the user or by `setColor`.
    void changed(const QColor &newColor);

protected:
    /// Paints the bevel, the sunken panel with the colour and the focus frame; never text.
    void paintEvent(QPaintEvent *event) override;
    /// Accepts dragged colours, and texts of four or more characters that start with '#'.
    void dragEnterEvent(QDragEnterEvent *event) override;
    /// Takes a dropped colour; data that decodes to no valid colour is ignored.
    void dropEvent(QDropEvent *event) override;
    /// Copy puts the colour on the clipboard; Paste takes the clipboard's colour (invalid if none).
    void keyPressEvent(QKeyEvent *event) override;
    /// Remembers the press position for starting a drag.
    void mousePressEvent(QMouseEvent *event) override;
    /// Starts dragging the colour once the left button moved the drag distance.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const std::unique_ptr<UxColorButtonPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxColorButton)
};
