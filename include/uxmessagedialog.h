#pragma once

#include <tandril_export.h>
#include <uxguiitem.h>

#include <QDialog>
#include <QStringList>

#include <memory>

class QIcon;

class UxMessageDialogPrivate;

/**
 * The object form of a message box: construct it, set caption, icon, item list, details, check
 * box and buttons in any order, then run it with exec() (which returns a UxMessageBox::ButtonCode:
 * Ok, Cancel, FirstAction or SecondAction) or show it. Showing it sends a notification unless
 * that is turned off.
 *
 * @code
 * UxMessageDialog dialog(UxMessageDialog::WarningTwoActions, tr("Replace the existing file?"), this);
 * dialog.setButtons(UxStandardGuiItem::overwrite(), UxStandardGuiItem::cancel());
 * dialog.setDontAskAgainText(tr("Do not ask again"));
 * if (dialog.exec() == UxMessageBox::FirstAction)
 *     replaceFile();
 * @endcode
 */
class TANDRIL_EXPORT UxMessageDialog : public QDialog
{
    Q_OBJECT

public:
    /// The kind of dialog: its icon, default caption and buttons.
    enum Type {
        QuestionTwoActions = 1, ///< a question with two actions
        QuestionTwoActionsCancel = 2, ///< a question with two actions and Cancel
        WarningTwoActions = 3, ///< a warning with two actions
        WarningTwoActionsCancel = 4, ///< a warning with two actions and Cancel
        WarningContinueCancel = 5, ///< a warning with Continue (the first action) and Cancel
        Information = 6, ///< an information with OK
        Error = 8, ///< an error with OK
    };

    /// A dialog of that type showing text (plain or rich), modal to parent when it is run.
    explicit UxMessageDialog(Type type, const QString &text, QWidget *parent = nullptr);
    /// Made transient for the window with that native id (of this application or another one).
    UxMessageDialog(Type type, const QString &text, WId parentId);
    /// Destroys the dialog.
    ~UxMessageDialog() override;

    /// The window title; empty gives the type's default caption.
    void setCaption(const QString &caption);
    /// A null icon gives the style's standard icon of the type.
    void setIcon(const QIcon &icon);
    /// Appends items to the list under the text; an empty list hides it.
    void setListWidgetItems(const QStringList &strlist);
    /// Text of the collapsible details area; empty hides it.
    void setDetails(const QString &details);
    /// Text of the check box; empty hides it.
    void setDontAskAgainText(const QString &dontAskAgainText);
    /// Ticks or clears the check box; unticked by default.
    void setDontAskAgainChecked(bool isChecked);
    /// Whether the check box is ticked.
    bool isDontAskAgainChecked() const;
    /// Whether links in the text and details open in the external handler; off by default.
    void setOpenExternalLinks(bool isAllowed);
    /// Whether showing the dialog sends a notification; on by default.
    void setNotifyEnabled(bool enable);
    /// Whether showing the dialog sends a notification.
    bool isNotifyEnabled() const;
    /// Sets the type's buttons and dresses them with the items given, in the Yes, No and Cancel
    /// positions. Information and Error always get the standard OK item.
    void setButtons(const UxGuiItem &primaryAction = UxGuiItem(), const UxGuiItem &secondaryAction = UxGuiItem(),
                    const UxGuiItem &cancelAction = UxGuiItem());

    /// Sends the notification of a dialog of that type through the notify interface.
    static void beep(Type type, const QString &text = QString(), QWidget *dialog = nullptr);

    /// Rejecting (Escape, the close control, reject()) ends the dialog with Cancel.
    void done(int code) override;

protected:
    /// Sends the notification, when enabled, as the dialog appears.
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<UxMessageDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxMessageDialog)
};
