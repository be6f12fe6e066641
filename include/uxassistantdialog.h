#pragma once

#include <tandril_export.h>

#include <uxpagedialog.h>

class QPushButton;
class UxAssistantDialogPrivate;

// A page dialog that walks through its pages one by one with Back, Next and Finish. A page that
// is not valid does not let the user proceed; a page that is not appropriate is skipped.
class TANDRIL_EXPORT UxAssistantDialog : public UxPageDialog
{
    Q_OBJECT

public:
    explicit UxAssistantDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~UxAssistantDialog() override;

    // Pages are valid until told otherwise.
    void setValid(UxPageWidgetItem *page, bool valid);
    bool isValid(UxPageWidgetItem *page) const;

    // Pages are appropriate until told otherwise.
    void setAppropriate(UxPageWidgetItem *page, bool appropriate);
    bool isAppropriate(UxPageWidgetItem *page) const;

    QPushButton *backButton() const;
    QPushButton *nextButton() const;
    QPushButton *finishButton() const;

public Q_SLOTS:
    virtual void back();
    // Accepts the dialog on the last page when that page is valid.
    virtual void next();

protected:
    UxAssistantDialog(UxPageWidget *widget, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    void showEvent(QShowEvent *event) override;

private:
    Q_DECLARE_PRIVATE(UxAssistantDialog)
};
