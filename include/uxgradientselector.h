#pragma once

#include <tandril_export.h>
#include <uxselector.h>

#include <QColor>
#include <QGradientStops>
#include <QString>
#include <memory>

class UxGradientSelectorPrivate;

/**
 * A value selector whose strip is a linear colour gradient, first colour at the left (or top),
 * with a text at each end in black or white, whichever reads better over that end. A gradient
 * with transparent colours is shown over a checkerboard.
 *
 * @code
 * auto *alpha = new UxGradientSelector(Qt::Horizontal, parent);
 * alpha->setColors(QColor(0, 0, 255, 0), QColor(0, 0, 255));
 * alpha->setText(tr("Clear"), tr("Opaque"));
 * alpha->setRange(0, 255);
 * @endcode
 */
class TANDRIL_EXPORT UxGradientSelector : public UxSelector
{
    Q_OBJECT
    /// The colour of the gradient's first stop; black while no stops are set.
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    /// The colour of the gradient's last stop; white while no stops are set.
    Q_PROPERTY(QColor secondColor READ secondColor WRITE setSecondColor)
    /// The text at the first end; empty at first.
    Q_PROPERTY(QString firstText READ firstText WRITE setFirstText)
    /// The text at the second end; empty at first.
    Q_PROPERTY(QString secondText READ secondText WRITE setSecondText)

public:
    /// A horizontal gradient selector; see UxSelector.
    explicit UxGradientSelector(QWidget *parent = nullptr);
    /// A gradient selector of orientation @p orientation; see UxSelector.
    explicit UxGradientSelector(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~UxGradientSelector() override;

    /// Replaces all stops of the gradient and repaints.
    void setStops(const QGradientStops &stops);
    /// The gradient's stops (black at 0 and white at 1 while none were set).
    QGradientStops stops() const;

    /// Sets the colours at positions 0 and 1 and repaints.
    void setColors(const QColor &first, const QColor &second);
    /// Sets the colour at position 0 and repaints.
    void setFirstColor(const QColor &color);
    /// Sets the colour at position 1 and repaints.
    void setSecondColor(const QColor &color);
    /// The colour of the first stop.
    QColor firstColor() const;
    /// The colour of the last stop.
    QColor secondColor() const;

    /// Sets both end texts and repaints.
    void setText(const QString &first, const QString &second);
    /// Sets the first end's text and repaints.
    void setFirstText(const QString &text);
    /// Sets the second end's text and repaints.
    void setSecondText(const QString &text);
    /// The first end's text.
    QString firstText() const;
    /// The second end's text.
    QString secondText() const;

    /// The size hint.
    virtual QSize minimumSize() const;

protected:
    /// Fills the strip with the gradient and draws the two texts.
    void drawContents(QPainter *painter) override;

private:
    const std::unique_ptr<UxGradientSelectorPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxGradientSelector)
};
