#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class UxCollapsibleGroupBoxPrivate;

/**
 * A container with a header (an arrow and a title, drawn like a check box label) that folds its
 * contents away and unfolds them with an animated height change. A new box is collapsed; the
 * children of a collapsed box leave the keyboard focus chain. Space, Return and Enter on the
 * focused header, a click on it, or Alt with the title's accelerator toggle the box. Screen
 * readers read the header as an expandable button.
 *
 * @code
 * auto *details = new UxCollapsibleGroupBox(this);
 * details->setTitle(tr("&Details"));
 * auto *layout = new QVBoxLayout(details);
 * layout->addWidget(new QLabel(detailText));
 * @endcode
 */
class TANDRIL_EXPORT UxCollapsibleGroupBox : public QWidget
{
    Q_OBJECT
    /// The header text; empty by default.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    /// Whether the contents are shown; false by default.
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)

public:
    /// A collapsed box without title.
    explicit UxCollapsibleGroupBox(QWidget *parent = nullptr);
    /// Destroys the box and its contents, stopping a running animation.
    ~UxCollapsibleGroupBox() override;

    /// The header text; an "&" marker makes Alt+letter toggle the box anywhere in its window.
    /// The text is also the box's accessible name.
    void setTitle(const QString &title);
    /// The header text, as set.
    QString title() const;

    /// Unfolds or folds the contents, animated unless the style turns animations off. Setting
    /// the current state does nothing; expandedChanged() follows every change.
    void setExpanded(bool expanded);
    /// Whether the contents are shown (or unfolding).
    bool isExpanded() const;

    /// The header, plus the contents while expanded.
    QSize sizeHint() const override;
    /// The header, as wide as the header or the contents.
    QSize minimumSizeHint() const override;
    /// The box sets its own height (header, plus contents while expanded): contents whose height
    /// depends on the width, such as word-wrapped labels, do not make the box height-for-width.
    bool hasHeightForWidth() const override;

public Q_SLOTS:
    /// Folds an expanded box, unfolds a collapsed one.
    void toggle();
    /// Same as setExpanded(true).
    void expand();
    /// Same as setExpanded(false).
    void collapse();

Q_SIGNALS:
    /// setTitle() was called (also with the same title).
    void titleChanged();
    /// The box was expanded or collapsed.
    void expandedChanged();

protected:
    /// Paints the arrow and the title of the header.
    void paintEvent(QPaintEvent *event) override;
    /// Handles the title's accelerator, style and font changes, and new children.
    bool event(QEvent *event) override;
    /// A left click on the header toggles the box.
    void mousePressEvent(QMouseEvent *event) override;
    /// Highlights the header while the pointer is over it.
    void mouseMoveEvent(QMouseEvent *event) override;
    /// Drops the header's highlight.
    void leaveEvent(QEvent *event) override;
    /// Space, Return and Enter toggle the focused box; other keys go on to the parent.
    void keyPressEvent(QKeyEvent *event) override;
    /// Lays the contents out below the header.
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    // Called queued for every child widget added, once its constructor has set its own policy.
    void overrideFocusPolicyOf(QWidget *widget);

private:
    const std::unique_ptr<UxCollapsibleGroupBoxPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxCollapsibleGroupBox)
};
