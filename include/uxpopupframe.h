#pragma once

#include <tandril_export.h>

#include <QFrame>
#include <memory>

class UxPopupFramePrivate;

/**
 * A popup window with a raised box frame around one main widget. It keeps itself on the screen
 * it is opened on and can be run modally: `exec` returns the value given to `close(int)`, or 0
 * when the popup was dismissed with Escape.
 *
 * @code
 * UxPopupFrame popup(this);
 * auto *editor = new QLineEdit(&popup);
 * popup.setMainWidget(editor);
 * connect(editor, &QLineEdit::returnPressed, &popup, [&popup] { popup.close(1); });
 * if (popup.exec(button->mapToGlobal(QPoint(0, button->height()))) == 1)
 *     use(editor->text());
 * @endcode
 */
class TANDRIL_EXPORT UxPopupFrame : public QFrame
{
    Q_OBJECT

public:
    /// Creates a hidden popup; the result is 0 and there is no main widget.
    UxPopupFrame(QWidget *parent = nullptr);
    /// Destroys the popup; a running `exec` returns 0.
    ~UxPopupFrame() override;

    /// Sets the widget that fills the frame (not taken over: make it a child of the popup) and
    /// resizes the popup around it. Null removes the main widget and keeps the size.
    void setMainWidget(QWidget *widget);

    /// Shows the popup with its top-left corner at @p pos, moved as little as needed to lie on
    /// the screen under @p pos, and gives the main widget keyboard focus.
    void popup(const QPoint &pos);
    /**
     * Shows the popup as `popup` does and waits in a nested event loop until `close` is called,
     * Escape is pressed or the popup is hidden (a click outside hides it). Returns the value
     * given to `close`, 0 after Escape, the last value set when hidden, and 0 when the popup was
     * deleted while it ran.
     */
    int exec(const QPoint &pos);
    /// Same as `exec(QPoint(x, y))`.
    int exec(int x, int y);

public Q_SLOTS:
    /// Sets the result to @p r and ends a modal run.
    void close(int r);

Q_SIGNALS:
    /// Ends a modal run; emitted by `close`, by Escape and when the popup is hidden.
    void leaveModality();

protected:
    /// Escape ends a modal run with result 0; other keys are not handled.
    void keyPressEvent(QKeyEvent *event) override;
    /// The base handling.
    void hideEvent(QHideEvent *event) override;
    /// Lays the main widget out inside the frame.
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::unique_ptr<UxPopupFramePrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPopupFrame)
};
