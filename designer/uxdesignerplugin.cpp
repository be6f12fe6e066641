/*
 * Offers a table of widget classes to Qt Designer. The collection makes one plug-in object per
 * table row, and that object answers Designer from its row, creating widgets through the row's
 * function pointer. Its first initialize() call passes the form editor on to the extension
 * registration, which ignores an editor it already knows.
 */
#include "uxdesignerplugin.h"

#include <QLoggingCategory>
#include <QString>

using namespace Qt::StringLiterals;

namespace
{
// Debug output only: which widgets Designer had the plug-in create (tests turn it on).
Q_LOGGING_CATEGORY(designerLog, "orl.tandril.designer", QtWarningMsg)
}

// Keeps a reference to the row, not a copy, so the row must outlive this object.
UxDesignerWidget::UxDesignerWidget(const UxDesignerWidgetInfo &info, QObject *parent)
    : QObject(parent)
    , m_info(info)
{
}

QString UxDesignerWidget::name() const
{
    return QLatin1String(m_info.className);
}

QString UxDesignerWidget::group() const
{
    return u"Tandril"_s;
}

QString UxDesignerWidget::toolTip() const
{
    return QString::fromUtf8(m_info.toolTip);
}

QString UxDesignerWidget::whatsThis() const
{
    return toolTip();
}

QString UxDesignerWidget::includeFile() const
{
    return QLatin1String(m_info.includeFile);
}

QIcon UxDesignerWidget::icon() const
{
    return QIcon(QLatin1String(m_info.iconFile));
}

bool UxDesignerWidget::isContainer() const
{
    return m_info.container;
}

QWidget *UxDesignerWidget::createWidget(QWidget *parent)
{
    QWidget *widget = m_info.create(parent);
    qCDebug(designerLog, "created %s", m_info.className);
    return widget;
}

bool UxDesignerWidget::isInitialized() const
{
    return m_initialized;
}

void UxDesignerWidget::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    m_initialized = true;
    if (core)
        uxRegisterDesignerExtensions(core);
}

QString UxDesignerWidget::domXml() const
{
    // The object name Designer proposes: the class name with a lower-case first letter.
    QString objectName = name();
    // UxPageWidget becomes uxPageWidget. The class name must not be empty, since the first
    // character is read and written unchecked.
    objectName[0] = objectName.at(0).toLower();
    return uR"(<ui language="c++" displayname="%1"><widget class="%1" name="%2"/></ui>)"_s.arg(name(), objectName);
}

UxDesignerWidgetCollection::UxDesignerWidgetCollection(QObject *parent)
    : QObject(parent)
{
    // Each plug-in object is a child of the collection and is deleted with it.
    for (int i = 0; i < uxDesignerWidgetCount; ++i)
        m_widgets.append(new UxDesignerWidget(uxDesignerWidgetTable[i], this));
}

QList<QDesignerCustomWidgetInterface *> UxDesignerWidgetCollection::customWidgets() const
{
    return m_widgets;
}
