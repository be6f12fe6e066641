#pragma once

#include "uxtoggleaction.h"

#include <uxguiitem.h>

#include <memory>

// State of a toggle action; the full-screen action derives its private class from it.
class UxToggleActionPrivate
{
    Q_DECLARE_PUBLIC(UxToggleAction)
public:
    explicit UxToggleActionPrivate(UxToggleAction *q)
        : q_ptr(q)
    {
    }
    virtual ~UxToggleActionPrivate() = default;

    UxToggleAction *const q_ptr;
    std::unique_ptr<UxGuiItem> checkedItem;
};
