// Designer extensions: the page widget shows its pages one at a time, so Designer adds, removes
// and switches pages through a container extension instead of dropping children on top of it.
// A page item deletes its widget with it, but Designer keeps a removed page's widget for undo:
// each of Designer's widgets is therefore shown inside a frameless holder that the page owns.
#include "uxdesignerplugin.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionFactory>
#include <QtDesigner/QExtensionManager>

#ifdef TANDRIL_HAS_PAGES
#include <uxpagewidget.h>
#include <uxpagewidgetitem.h>
#include <uxpagewidgetmodel.h>

namespace
{
// An index here is a row at the top level of the page model, as count() and item() both use the
// model's root.
class PageWidgetContainer
    : public QObject
    , public QDesignerContainerExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)

public:
    PageWidgetContainer(UxPageWidget *pages, QObject *parent)
        : QObject(parent)
        , m_pages(pages)
    {
    }

    int count() const override { return model() ? model()->rowCount() : 0; }

    // Returns Designer's own widget, not the holder around it: the holder's direct child. Null for
    // an index out of range or an empty page.
    QWidget *widget(int index) const override
    {
        UxPageWidgetItem *page = item(index);
        QWidget *holder = page ? page->widget() : nullptr;
        return holder ? holder->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    int currentIndex() const override
    {
        UxPageWidgetItem *current = m_pages->currentPage();
        return current && model() ? model()->index(current).row() : -1;
    }

    void setCurrentIndex(int index) override
    {
        if (UxPageWidgetItem *page = item(index))
            m_pages->setCurrentPage(page);
    }

    bool canAddWidget() const override { return true; }

    void addWidget(QWidget *widget) override { m_pages->addPage(holderOf(widget), pageName(widget)); }

    void insertWidget(int index, QWidget *widget) override
    {
        // An index with no page, such as count(), has nothing to insert before, so the page goes
        // at the end. With three pages, 1 inserts before the second and 3 appends.
        if (UxPageWidgetItem *before = item(index))
            m_pages->insertPage(before, holderOf(widget), pageName(widget));
        else
            addWidget(widget);
    }

    bool canRemove(int) const override { return true; }

    void remove(int index) override
    {
        UxPageWidgetItem *page = item(index);
        if (!page)
            return;
        // The widget must leave its holder before removePage(), or it would be deleted along with
        // the holder. The page widget becomes its parent and keeps it alive, hidden so that it
        // doesn't cover the pages.
        if (QWidget *kept = widget(index)) {
            kept->hide();
            kept->setParent(m_pages);
        }
        m_pages->removePage(page);
    }

private:
    UxPageWidgetModel *model() const { return qobject_cast<UxPageWidgetModel *>(m_pages->model()); }

    UxPageWidgetItem *item(int index) const
    {
        if (!model() || index < 0 || index >= count())
            return nullptr;
        return model()->item(model()->index(index, 0));
    }

    // Adding the widget to the layout makes the holder its parent, which is where widget() looks
    // for it. The show() call matters for undo, as remove() has hidden a widget that now comes
    // back.
    static QWidget *holderOf(QWidget *widget)
    {
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        widget->show();
        return holder;
    }

    // Falls back to the object name, so a page without a window title still has a label.
    static QString pageName(const QWidget *widget)
    {
        return widget->windowTitle().isEmpty() ? widget->objectName() : widget->windowTitle();
    }

    QPointer<UxPageWidget> m_pages;
};

class PageWidgetContainerFactory : public QExtensionFactory
{
public:
    explicit PageWidgetContainerFactory(QExtensionManager *parent)
        : QExtensionFactory(parent)
    {
    }

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override
    {
        auto *pages = qobject_cast<UxPageWidget *>(object);
        // Null means that this factory has no extension to offer for the object or the requested
        // interface.
        if (!pages || iid != Q_TYPEID(QDesignerContainerExtension))
            return nullptr;
        return new PageWidgetContainer(pages, parent);
    }
};
}
#endif

void uxRegisterDesignerExtensions(QDesignerFormEditorInterface *core)
{
    static QList<QPointer<QDesignerFormEditorInterface>> registered;
    // Several plug-in objects may pass the same editor, and a second factory for it would be
    // redundant. A QPointer clears itself when its editor is destroyed, so a later editor at the
    // same address still counts as new.
    if (!core || registered.contains(core))
        return;
    registered.append(core);
#ifdef TANDRIL_HAS_PAGES
    QExtensionManager *manager = core->extensionManager();
    // The manager is the factory's parent and so deletes it.
    manager->registerExtensions(new PageWidgetContainerFactory(manager), Q_TYPEID(QDesignerContainerExtension));
#endif
}

#ifdef TANDRIL_HAS_PAGES
#include "uxdesignerextensions.moc"
#endif
