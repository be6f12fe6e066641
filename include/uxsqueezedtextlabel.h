#pragma once

#include <tandril_export.h>

#include <QLabel>

#include <memory>

class UxSqueezedTextLabelPrivate;

/**
 * A label that never asks for more width than it gets: every line of the text that does not fit
 * is elided to the label's width. The full text is then the tool tip, can be copied from the
 * context menu, and a mouse selection that includes the ellipsis copies the hidden part. Screen
 * readers read the full text.
 *
 * @code
 * auto *path = new UxSqueezedTextLabel(fileName, this);
 * path->setTextElideMode(Qt::ElideLeft); // keep the end of the path
 * @endcode
 */
class TANDRIL_EXPORT UxSqueezedTextLabel : public QLabel
{
    Q_OBJECT
    /// Where lines that do not fit lose their characters; Qt::ElideMiddle by default.
    Q_PROPERTY(Qt::TextElideMode textElideMode READ textElideMode WRITE setTextElideMode)
    /// The label's indent; the text is squeezed again when it changes.
    Q_PROPERTY(int indent READ indent WRITE setIndent)
    /// The label's margin; the text is squeezed again when it changes.
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    /// An empty label.
    explicit UxSqueezedTextLabel(QWidget *parent = nullptr);
    /// A label showing text, squeezed to its width.
    explicit UxSqueezedTextLabel(const QString &text, QWidget *parent = nullptr);
    /// Destroys the label.
    ~UxSqueezedTextLabel() override;

    /// The plain label's minimum height without a minimum width: the label can be squeezed to any width.
    QSize minimumSizeHint() const override;
    /// The plain label's hint; once squeezed, the width is capped at 3/4 of the screen's width.
    QSize sizeHint() const override;

    /// Changes the alignment only; the full text is kept and nothing is squeezed again.
    virtual void setAlignment(Qt::Alignment alignment);

    /// How lines that do not fit are elided; Qt::ElideMiddle by default.
    Qt::TextElideMode textElideMode() const;
    /// Sets the elide mode and squeezes the text again.
    void setTextElideMode(Qt::TextElideMode mode);

    /// The text as given, before any elision.
    QString fullText() const;
    /// Whether the displayed text differs from the full text.
    bool isSqueezed() const;

    /// The area the text is squeezed into: the contents rectangle less indent and margin.
    QRect contentsRect() const;

    /// Sets the indent and squeezes the text again.
    void setIndent(int indent);
    /// Sets the margin and squeezes the text again.
    void setMargin(int margin);

public Q_SLOTS:
    /// Sets the full text and shows as much of it as fits.
    void setText(const QString &text);
    /// Empties the label.
    void clear();

protected:
    /// Copies a selection that includes the ellipsis with the hidden part of the text.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// Squeezes the text to the new width.
    void resizeEvent(QResizeEvent *event) override;
    /// Adds "Copy Full Text" to the label's context menu when the text is squeezed.
    void contextMenuEvent(QContextMenuEvent *event) override;

    /// Elides the full text to the current width and updates the tool tip.
    void squeezeTextToLabel();

private:
    const std::unique_ptr<UxSqueezedTextLabelPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxSqueezedTextLabel)
};
