#pragma once

#include <QFormLayout>
#include <QPointer>
#include <QWidgetItem>

class FormLayoutWidgetItem;

// Told by a FormLayoutWidgetItem about its own end and about changes of its widget's size hint.
class FormLayoutWidgetItemOwner
{
public:
    virtual void formItemDestroyed(FormLayoutWidgetItem *item) = 0;
    virtual void formItemHintChanged() = 0;

protected:
    ~FormLayoutWidgetItemOwner() = default;
};

// The layout item a column resizer puts into a QFormLayout in place of the widget's own item:
// it reports the column's common width instead of the widget's own, and keeps right-aligned
// labels flush against the field column.
class FormLayoutWidgetItem : public QWidgetItem
{
public:
    FormLayoutWidgetItem(QWidget *widget, QFormLayout *formLayout, QFormLayout::ItemRole itemRole,
                         FormLayoutWidgetItemOwner *owner);
    ~FormLayoutWidgetItem() override;

    // -1 leaves the widget's own width.
    void setForcedWidth(int width);
    int forcedWidth() const { return m_forcedWidth; }

    QFormLayout *formLayout() const { return m_formLayout; }
    QFormLayout::ItemRole itemRole() const { return m_itemRole; }

    // The owner outlives the item or detaches itself before it goes.
    void setOwner(FormLayoutWidgetItemOwner *owner) { m_owner = owner; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QSize withForcedWidth(QSize size) const;

    // The form layout owns the item, but a user may take it out with takeRow() and delete the
    // layout first.
    QPointer<QFormLayout> m_formLayout;
    int m_forcedWidth = -1;
    QFormLayout::ItemRole m_itemRole;
    FormLayoutWidgetItemOwner *m_owner;
    mutable int m_lastHintWidth;
};
