#pragma once

#include <QIcon>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One widget class as Qt Designer sees it. The table of classes is generated at configure time
// from the widgets the library's subsystems offer.
struct UxDesignerWidgetInfo
{
    const char *className;
    const char *includeFile;
    bool container;
    const char *toolTip;
    const char *iconFile;
    QWidget *(*create)(QWidget *parent);
};

extern const UxDesignerWidgetInfo uxDesignerWidgetTable[];
extern const int uxDesignerWidgetCount;

class UxDesignerWidget
    : public QObject
    , public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    UxDesignerWidget(const UxDesignerWidgetInfo &info, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    const UxDesignerWidgetInfo &m_info;
    bool m_initialized = false;
};

class UxDesignerWidgetCollection
    : public QObject
    , public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit UxDesignerWidgetCollection(QObject *parent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

// Registers Designer extensions for the classes that need more than a plain container (the
// page widget's pages); called once per form editor.
void uxRegisterDesignerExtensions(QDesignerFormEditorInterface *core);
