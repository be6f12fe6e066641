#pragma once

#include "uxpagemodel.h"

// Root of the private objects of page models; derived models derive their private class from it
// and hand it to UxPageModel's protected constructor.
class UxPageModelPrivate
{
    Q_DECLARE_PUBLIC(UxPageModel)

public:
    explicit UxPageModelPrivate(UxPageModel *q)
        : q_ptr(q)
    {
    }
    virtual ~UxPageModelPrivate() = default;

    UxPageModel *const q_ptr;
};
