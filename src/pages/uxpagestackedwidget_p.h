#pragma once

#include <QStackedWidget>

namespace TessaryPrivate
{
// The page stack. Its minimum size hint grows to the largest page seen so far, so that the page
// view does not shrink when a smaller page is shown.
class UxPageStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit UxPageStackedWidget(QWidget *parent = nullptr);

    // Only stored; the widget's own minimum size stays untouched.
    void setStoredMinimumSize(const QSize &size);
    QSize storedMinimumSize() const { return m_storedMinimumSize; }

    QSize minimumSizeHint() const override;

private:
    QSize m_storedMinimumSize;
};
}
