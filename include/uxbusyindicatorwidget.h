#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class UxBusyIndicatorWidgetPrivate;

/**
 * Turns the theme icon "view-refresh" in an endless loop (one turn every two seconds) while it is
 * visible; hiding pauses the turn and showing resumes it where it stopped.
 *
 * @code
 * auto *busy = new UxBusyIndicatorWidget(this);
 * connect(job, &Job::finished, busy, &QWidget::hide);
 * @endcode
 */
class TANDRIL_EXPORT UxBusyIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    /// A busy indicator, running as soon as it is shown.
    explicit UxBusyIndicatorWidget(QWidget *parent = nullptr);
    ~UxBusyIndicatorWidget() override;

    /// A square of the application style's small icon size.
    QSize minimumSizeHint() const override;

protected:
    /// Starts or resumes the turn.
    void showEvent(QShowEvent *event) override;
    /// Pauses the turn.
    void hideEvent(QHideEvent *event) override;
    /// Turns about the new centre.
    void resizeEvent(QResizeEvent *event) override;
    /// Paints the turned icon.
    void paintEvent(QPaintEvent *event) override;
    /// Looks the icon up again when the theme or style changes.
    bool event(QEvent *event) override;

private:
    const std::unique_ptr<UxBusyIndicatorWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxBusyIndicatorWidget)
};
