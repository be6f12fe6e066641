#pragma once

#include "uxpagedialog.h"
#include "uxpagewidget.h"

#include <QPointer>

// Shared by UxPageDialog and UxAssistantDialog (whose private class derives from this one).
class UxPageDialogPrivate
{
    Q_DECLARE_PUBLIC(UxPageDialog)

public:
    explicit UxPageDialogPrivate(UxPageDialog *q)
        : q_ptr(q)
    {
    }
    virtual ~UxPageDialogPrivate() = default;

    void init(UxPageWidget *widget);
    void layOut();
    // Called once setPageWidget() has laid out the new page widget.
    virtual void pageWidgetReplaced() { }

    UxPageDialog *const q_ptr;
    QPointer<UxPageWidget> pageWidget;
    QPointer<QDialogButtonBox> buttonBox;
};
