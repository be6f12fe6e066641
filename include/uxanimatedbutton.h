#pragma once

#include <tandril_export.h>

#include <QToolButton>
#include <memory>

class UxAnimatedButtonPrivate;

/**
 * A tool button whose icon is animated, from an animated image file (GIF, …) or from an image
 * strip of square frames laid out in rows or columns.
 *
 * A path that cannot be used (missing, corrupt, not a strip of square frames) leaves the button
 * as it was. An animated file whose frames cannot be decoded does not play at all.
 *
 * @code
 * auto *button = new UxAnimatedButton(toolBar);
 * button->setAnimationPath(u"/path/to/busy.gif"_s);
 * button->start();
 * @endcode
 */
class TANDRIL_EXPORT UxAnimatedButton : public QToolButton
{
    Q_OBJECT
    /// The animated image file or image strip; empty by default.
    Q_PROPERTY(QString animationPath READ animationPath WRITE setAnimationPath)

public:
    /// A button without animation.
    explicit UxAnimatedButton(QWidget *parent = nullptr);
    ~UxAnimatedButton() override;

    /// Sets the animated image file or image strip to play; see the class description.
    void setAnimationPath(const QString &path);
    /// The path set last.
    QString animationPath() const;

public Q_SLOTS:
    /// Starts playing (a strip every 50 ms, a file at its own pace).
    void start();
    /// Stops and shows the first frame.
    void stop();

private:
    const std::unique_ptr<UxAnimatedButtonPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxAnimatedButton)
};
