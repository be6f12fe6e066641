#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class UxCollapsibleGroupBoxPrivate;

// A container with a header (an arrow and a title, drawn like a check box label) that folds its
// contents away and unfolds them with an animated height change. A new box is collapsed; the
// children of a collapsed box leave the keyboard focus chain.
class TANDRIL_EXPORT UxCollapsibleGroupBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit UxCollapsibleGroupBox(QWidget *parent = nullptr);
    ~UxCollapsibleGroupBox() override;

    // The header text; an "&" marker makes Alt+letter toggle the box anywhere in its window.
    void setTitle(const QString &title);
    QString title() const;

    void setExpanded(bool expanded);
    bool isExpanded() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The box sets its own height (header, plus contents while expanded): contents whose height
    // depends on the width, such as word-wrapped labels, do not make the box height-for-width.
    bool hasHeightForWidth() const override;

public Q_SLOTS:
    void toggle();
    void expand();
    void collapse();

Q_SIGNALS:
    void titleChanged();
    void expandedChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    // Called queued for every child widget added, once its constructor has set its own policy.
    void overrideFocusPolicyOf(QWidget *widget);

private:
    const std::unique_ptr<UxCollapsibleGroupBoxPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxCollapsibleGroupBox)
};
