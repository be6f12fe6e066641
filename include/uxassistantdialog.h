#pragma once

#include <tandril_export.h>

#include <uxpagedialog.h>

class QPushButton;
class UxAssistantDialogPrivate;

/**
 * A page dialog that walks through its pages one by one with Back, Next and Finish. A page that
 * is not valid does not let the user proceed; a page that is not appropriate is skipped.
 *
 * @code
 * UxAssistantDialog assistant(this);
 * UxPageWidgetItem *account = assistant.addPage(new AccountPage, tr("Account"));
 * assistant.addPage(new SummaryPage, tr("Summary"));
 * assistant.setValid(account, false); // until the account page is filled in
 * assistant.exec();
 * @endcode
 */
class TANDRIL_EXPORT UxAssistantDialog : public UxPageDialog
{
    Q_OBJECT

public:
    /// An assistant without pages, with Back, Next, Finish, Cancel and Help.
    explicit UxAssistantDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    /// Destroys the assistant with its pages.
    ~UxAssistantDialog() override;

    /// Pages are valid until told otherwise.
    void setValid(UxPageWidgetItem *page, bool valid);
    /// Whether the page lets the user go on.
    bool isValid(UxPageWidgetItem *page) const;

    /// Pages are appropriate until told otherwise.
    void setAppropriate(UxPageWidgetItem *page, bool appropriate);
    /// Whether the page is visited.
    bool isAppropriate(UxPageWidgetItem *page) const;

    /// The Back button.
    QPushButton *backButton() const;
    /// The Next button.
    QPushButton *nextButton() const;
    /// The Finish button.
    QPushButton *finishButton() const;

public Q_SLOTS:
    /// Goes to the previous appropriate page; nothing on the first one.
    virtual void back();
    /// Goes to the next appropriate page; accepts the dialog on the last page when that page is valid.
    virtual void next();

protected:
    /// Uses the given page widget, which becomes the dialog's child.
    UxAssistantDialog(UxPageWidget *widget, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    /// Brings the buttons in step with the current page.
    void showEvent(QShowEvent *event) override;

private:
    Q_DECLARE_PRIVATE(UxAssistantDialog)
};
