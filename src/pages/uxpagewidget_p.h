#pragma once

#include "uxpageview_p.h"
#include "uxpagewidget.h"
#include "uxpagewidgetmodel.h"

class UxPageWidgetPrivate : public UxPageViewPrivate
{
    Q_DECLARE_PUBLIC(UxPageWidget)

public:
    explicit UxPageWidgetPrivate(UxPageWidget *q)
        : UxPageViewPrivate(q)
    {
    }

    // The model created by the constructor, unless UxPageView::setModel replaced it.
    UxPageWidgetModel *pageModel() const { return qobject_cast<UxPageWidgetModel *>(model.data()); }
};
