// Accessible interfaces of the display widgets. A squeezed label shows a cut text, so the plain
// label interface would read the cut text aloud; a title widget is a heading made of several
// labels, read as one title with the comment as its description.
#include "frame/uxaccessiblefactory.h"

#include "uxsqueezedtextlabel.h"
#include "uxtitlewidget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace
{
class SqueezedTextLabelAccessible : public QAccessibleWidget
{
public:
    explicit SqueezedTextLabelAccessible(UxSqueezedTextLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *label = static_cast<UxSqueezedTextLabel *>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return uxAccessibleText(label->fullText());
        // The tool tip of a squeezed label repeats its full text: say it once.
        if (t == QAccessible::Description && label->accessibleDescription().isEmpty()
            && label->toolTip() == label->fullText())
            return QString();
        return QAccessibleWidget::text(t);
    }
};

class TitleWidgetAccessible : public QAccessibleWidget
{
public:
    explicit TitleWidgetAccessible(UxTitleWidget *title)
        : QAccessibleWidget(title, QAccessible::Heading)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *title = static_cast<UxTitleWidget *>(widget());
        if (t == QAccessible::Name && title->accessibleName().isEmpty())
            return uxAccessibleText(title->text());
        if (t == QAccessible::Description && title->accessibleDescription().isEmpty())
            return uxAccessibleText(title->comment());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *createSqueezedTextLabelAccessible(QObject *object)
{
    return object->isWidgetType() ? new SqueezedTextLabelAccessible(static_cast<UxSqueezedTextLabel *>(object))
                                  : nullptr;
}

QAccessibleInterface *createTitleWidgetAccessible(QObject *object)
{
    return object->isWidgetType() ? new TitleWidgetAccessible(static_cast<UxTitleWidget *>(object)) : nullptr;
}

void registerDisplayAccessibles()
{
    uxRegisterAccessibleInterface("UxSqueezedTextLabel", createSqueezedTextLabelAccessible);
    uxRegisterAccessibleInterface("UxTitleWidget", createTitleWidgetAccessible);
}
}

Q_COREAPP_STARTUP_FUNCTION(registerDisplayAccessibles)
