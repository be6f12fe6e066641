#pragma once

#include <tandril_export.h>

#include <QLabel>

#include <memory>

class UxSqueezedTextLabelPrivate;

// A label that never asks for more width than it gets: every line of the text that does not fit
// is elided to the label's width. The full text is then the tool tip, can be copied from the
// context menu, and a mouse selection that includes the ellipsis copies the hidden part.
class TANDRIL_EXPORT UxSqueezedTextLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(Qt::TextElideMode textElideMode READ textElideMode WRITE setTextElideMode)
    Q_PROPERTY(int indent READ indent WRITE setIndent)
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    explicit UxSqueezedTextLabel(QWidget *parent = nullptr);
    explicit UxSqueezedTextLabel(const QString &text, QWidget *parent = nullptr);
    ~UxSqueezedTextLabel() override;

    QSize minimumSizeHint() const override;
    // The plain label's hint; once squeezed, the width is capped at 3/4 of the screen's width.
    QSize sizeHint() const override;

    // Changes the alignment only; the full text is kept and nothing is squeezed again.
    virtual void setAlignment(Qt::Alignment alignment);

    // How lines that do not fit are elided; Qt::ElideMiddle by default.
    Qt::TextElideMode textElideMode() const;
    void setTextElideMode(Qt::TextElideMode mode);

    // The text as given, before any elision.
    QString fullText() const;
    // Whether the displayed text differs from the full text.
    bool isSqueezed() const;

    // The area the text is squeezed into: the contents rectangle less indent and margin.
    QRect contentsRect() const;

    void setIndent(int indent);
    void setMargin(int margin);

public Q_SLOTS:
    void setText(const QString &text);
    void clear();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // Elides the full text to the current width and updates the tool tip.
    void squeezeTextToLabel();

private:
    const std::unique_ptr<UxSqueezedTextLabelPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxSqueezedTextLabel)
};
