#pragma once

#include <UxPageWidgetItem>
#include <UxPageWidgetModel>

#include <QAbstractItemModelTester>
#include <QHash>
#include <QLabel>
#include <QString>

// A page model built from a short description under Qt's model checker. "A,B(B1,B2),C-" gives
// pages A, B with sub-pages B1 and B2, and C; a trailing '-' means the page has no widget. Each
// widget is a label reading "<name> content".
class PageFixture
{
public:
    explicit PageFixture(const QString &shape = QString())
    {
        qsizetype pos = 0;
        parse(shape, pos, nullptr);
    }

    UxPageWidgetItem *page(const QString &name) const { return pages.value(name); }
    QWidget *widgetOf(const QString &name) const { return pages.value(name)->widget(); }

    UxPageWidgetItem *add(const QString &name, UxPageWidgetItem *parent = nullptr, bool withWidget = true)
    {
        QWidget *widget = withWidget ? new QLabel(name + QStringLiteral(" content")) : nullptr;
        if (widget)
            widget->setObjectName(name);
        UxPageWidgetItem *item = parent ? model.addSubPage(parent, widget, name) : model.addPage(widget, name);
        pages.insert(name, item);
        return item;
    }

    UxPageWidgetModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QHash<QString, UxPageWidgetItem *> pages;

private:
    void parse(const QString &shape, qsizetype &pos, UxPageWidgetItem *parent)
    {
        while (pos < shape.size()) {
            QString name;
            while (pos < shape.size() && shape.at(pos) != u',' && shape.at(pos) != u'(' && shape.at(pos) != u')')
                name += shape.at(pos++);
            const bool withWidget = !name.endsWith(u'-');
            if (!withWidget)
                name.chop(1);
            UxPageWidgetItem *item = add(name, parent, withWidget);
            if (pos < shape.size() && shape.at(pos) == u'(') {
                ++pos;
                parse(shape, pos, item);
                ++pos; // ')'
            }
            if (pos < shape.size() && shape.at(pos) == u')')
                return;
            if (pos < shape.size() && shape.at(pos) == u',')
                ++pos;
        }
    }
};
