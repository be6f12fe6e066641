#pragma once

#include <tandril_export.h>

#include <QToolButton>
#include <memory>

class QSplitter;
class UxSplitterCollapserButtonPrivate;

/**
 * A small arrow button laid over a QSplitter beside one of its children. Clicking it collapses
 * that child to size 0; clicking again restores the sizes the splitter had before. The button is
 * drawn at 30 % opacity and fades to opaque while the pointer is over it.
 *
 * The button makes itself a child of the splitter and follows the child's moves and resizes.
 * Children in the first half of the splitter collapse towards the start (left or up), the others
 * towards the end.
 *
 * @code
 * auto *splitter = new QSplitter;
 * auto *sideBar = new QListView;
 * splitter->addWidget(sideBar);
 * splitter->addWidget(new QTextEdit);
 * new UxSplitterCollapserButton(sideBar, splitter);
 * @endcode
 */
class TANDRIL_EXPORT UxSplitterCollapserButton : public QToolButton
{
    Q_OBJECT

public:
    /**
     * Creates the button for @p child, a widget of @p splitter; the splitter owns the button.
     * The collapse direction is fixed here from the child's index in the splitter.
     */
    explicit UxSplitterCollapserButton(QWidget *child, QSplitter *splitter);
    /// Destroys the button; the child keeps its current size.
    ~UxSplitterCollapserButton() override;

    /// True when the child's width or height is 0.
    bool isWidgetCollapsed() const;

    /// A slim button: three quarters of the scroll-bar extent across, 2.4 extents along the handle.
    QSize sizeHint() const override;

public Q_SLOTS:
    /// Collapses the child; does nothing when it is already collapsed.
    void collapse();
    /// Brings back the sizes saved at the last collapse (or the child's size hint when none
    /// were saved); does nothing when the child is shown.
    void restore();
    /// Collapses or restores the child; does nothing when it is already in that state.
    void setCollapsed(bool collapsed);

protected:
    /// Follows the child's move, resize, show and hide events; never consumes an event.
    bool eventFilter(QObject *object, QEvent *event) override;
    /// Starts fading in when the pointer is over the button.
    void enterEvent(QEnterEvent *event) override;
    /// Starts fading out when the pointer has left the button.
    void leaveEvent(QEvent *event) override;
    /// Starts fading towards the pointer's state.
    void showEvent(QShowEvent *event) override;
    /// Paints the panel (open towards the handle) and the arrow at the current opacity.
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void slotClicked();

private:
    const std::unique_ptr<UxSplitterCollapserButtonPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxSplitterCollapserButton)
};
