#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class UxLedPrivate;

/**
 * A round or rectangular light that is on or off, drawn flat, raised or sunken in any colour.
 *
 * The light is painted from the palette into a pixmap that is kept per state and rebuilt only
 * after a change of colour, look, shape, dark factor or size. Its accessible name follows the
 * state ("LED on", "LED off") unless the application set a name of its own. A LED of 2 pixels or
 * less in either direction paints nothing.
 *
 * @code
 * auto *led = new UxLed(Qt::red, this);
 * connect(job, &Job::running, led, &UxLed::on);
 * @endcode
 */
class TANDRIL_EXPORT UxLed : public QWidget
{
    Q_OBJECT
    /// Whether the light is on (On by default).
    Q_PROPERTY(State state READ state WRITE setState)
    /// Round or rectangular (Circular by default).
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    /// Flat, raised or sunken (Raised by default).
    Q_PROPERTY(Look look READ look WRITE setLook)
    /// The colour of the lit light (green by default).
    Q_PROPERTY(QColor color READ color WRITE setColor)
    /// How much darker the light is when off, as for QColor::darker() (300 by default).
    Q_PROPERTY(int darkFactor READ darkFactor WRITE setDarkFactor)

public:
    /// Whether the light is lit.
    enum State {
        Off = 0, ///< dark
        On = 1 ///< lit
    };
    Q_ENUM(State)

    /// The outline of the light.
    enum Shape {
        Rectangular = 0, ///< fills the widget
        Circular = 1 ///< a circle in the widget's smaller extent
    };
    Q_ENUM(Shape)

    /// The relief of the light.
    enum Look {
        Flat = 0, ///< plain colour and border
        Raised = 1, ///< lit from the top
        Sunken = 2 ///< lit from the bottom
    };
    Q_ENUM(Look)

    /// A green, raised, circular LED that is on.
    explicit UxLed(QWidget *parent = nullptr);
    /// A raised, circular LED of @p color that is on.
    explicit UxLed(const QColor &color, QWidget *parent = nullptr);
    /// A LED with everything given; any state other than Off counts as On.
    UxLed(const QColor &color, State state, Look look, Shape shape, QWidget *parent = nullptr);
    ~UxLed() override;

    /// Whether the light is on.
    State state() const;
    /// The outline.
    Shape shape() const;
    /// The colour when lit.
    QColor color() const;
    /// The relief.
    Look look() const;
    /// How much darker the light is when off.
    int darkFactor() const;

    /// Switches the light; any value other than Off counts as On. An unchanged state does nothing.
    void setState(State state);
    /// Sets the outline.
    void setShape(Shape shape);
    /// Sets the colour when lit.
    void setColor(const QColor &color);
    /// Sets the relief.
    void setLook(Look look);
    /// Sets how much darker the light is when off (QColor::darker() factor).
    void setDarkFactor(int darkFactor);

    /// A square of the style's small icon size.
    QSize sizeHint() const override;
    /// 16 × 16.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Flips the state.
    void toggle();
    /// Lights the LED.
    void on();
    /// Darkens the LED.
    void off();

protected:
    /// Draws the cached pixmap of the current state, building it first when needed.
    void paintEvent(QPaintEvent *event) override;
    /// Drops the cached pixmaps.
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::unique_ptr<UxLedPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxLed)
};
