#pragma once

#include <tandril_export.h>
#include <uxguiitem.h>
#include <uxstandardguiitem.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QWidget>

class QDialog;
class QIcon;
class UxConfig;
class UxMessageBoxDontAskAgainInterface;
class UxMessageBoxNotifyInterface;

// Modal message boxes: questions with two actions, warnings, errors and information, optionally
// with an item list, collapsible details, a "Do not ask again" check box (whose answers are
// remembered) and a desktop notification. Every function runs the box and deletes it.
namespace UxMessageBox
{
Q_NAMESPACE_EXPORT(TANDRIL_EXPORT)

// The answer of a box.
enum ButtonCode {
    Ok = 1,
    Cancel = 2,
    FirstAction = 3, // the button in the Yes position
    SecondAction = 4, // the button in the No position
    Continue = 5,
};
Q_ENUM_NS(ButtonCode)

enum DialogType {
    QuestionTwoActions = 1,
    WarningTwoActions = 2,
    WarningContinueCancel = 3,
    WarningTwoActionsCancel = 4,
    Information = 5,
    Error = 8,
    QuestionTwoActionsCancel = 9,
};
Q_ENUM_NS(DialogType)

enum Option {
    Notify = 1, // send a notification through the notify interface when the box is shown
    AllowLinks = 2, // links in the texts are clickable and open in the external handler
    Dangerous = 4, // Cancel (or, without Cancel, the second action) becomes the default button
    DoNotExecute = 16, // build the dialog but do not run it; the caller owns it afterwards
    WindowModal = 32, // modal to the parent window only
};
Q_DECLARE_FLAGS(Options, Option)
Q_FLAG_NS(Options)

// When set, called instead of running a box's dialog; its result is the box's result. The
// dialog is then neither deleted nor read back: the hook decides.
extern TANDRIL_EXPORT int (*UxMessageBox_exec_hook)(QDialog *dialog);

// Lays out dialog and buttons (both taken over), sends the notification and runs the dialog.
// The icon is the style's standard icon for the type. Returns the standard button that ended
// the dialog, or NoButton when it was rejected or not executed.
TANDRIL_EXPORT QDialogButtonBox::StandardButton createUxMessageBox(QDialog *dialog, QDialogButtonBox *buttons,
                                                                   QMessageBox::Icon icon, const QString &text,
                                                                   const QStringList &strlist, const QString &ask,
                                                                   bool *checkboxReturn, Options options,
                                                                   const QString &details = QString());
TANDRIL_EXPORT QDialogButtonBox::StandardButton createUxMessageBox(QDialog *dialog, QDialogButtonBox *buttons,
                                                                   const QIcon &icon, const QString &text,
                                                                   const QStringList &strlist, const QString &ask,
                                                                   bool *checkboxReturn, Options options,
                                                                   const QString &details = QString(),
                                                                   QMessageBox::Icon notifyType = QMessageBox::Information);

// Installs the interface that delivers notifications (not owned). Before anything is installed,
// the integration plug-in's interface is used, if it supplies one. After null is installed the
// plug-in is not consulted again: notifications then go to an interface that does nothing.
TANDRIL_EXPORT void setNotifyInterface(UxMessageBoxNotifyInterface *notifyInterface);

TANDRIL_EXPORT ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                                             const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                             const QString &dontAskAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT ButtonCode questionTwoActionsList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                 const QString &title, const UxGuiItem &primaryAction,
                                                 const UxGuiItem &secondaryAction,
                                                 const QString &dontAskAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                   const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                   const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                                            const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                            const QString &dontAskAgainName = QString(),
                                            Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                const QString &title, const UxGuiItem &primaryAction,
                                                const UxGuiItem &secondaryAction,
                                                const QString &dontAskAgainName = QString(),
                                                Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title = QString(),
                                                const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                const QString &dontAskAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                    const QString &title = QString(),
                                                    const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                    const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                    const QString &dontAskAgainName = QString(),
                                                    Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancelDetailed(QWidget *parent, const QString &text,
                                                        const QString &title = QString(),
                                                        const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                        const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                        const QString &dontAskAgainName = QString(),
                                                        Options options = Notify, const QString &details = QString());
TANDRIL_EXPORT ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                  const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                  const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                  const QString &dontAskAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsCancelList(QWidget *parent, const QString &text,
                                                      const QStringList &strlist, const QString &title,
                                                      const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                      const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                      const QString &dontAskAgainName = QString(),
                                                      Options options = Notify);
// An error with the standard OK item.
TANDRIL_EXPORT void error(QWidget *parent, const QString &text, const QString &title = QString(),
                          Options options = Notify);
TANDRIL_EXPORT void error(QWidget *parent, const QString &text, const QString &title, const UxGuiItem &buttonOk,
                          Options options = Notify);
TANDRIL_EXPORT void errorList(QWidget *parent, const QString &text, const QStringList &strlist,
                              const QString &title = QString(), Options options = Notify);
// An error with the standard OK item and collapsible details.
TANDRIL_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details,
                                  const QString &title = QString(), Options options = Notify);
TANDRIL_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                                  const UxGuiItem &buttonOk, Options options = Notify);
TANDRIL_EXPORT void information(QWidget *parent, const QString &text, const QString &title = QString(),
                                const QString &dontShowAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT void informationList(QWidget *parent, const QString &text, const QStringList &strlist,
                                    const QString &title = QString(), const QString &dontShowAgainName = QString(),
                                    Options options = Notify);
// Shows the box of that type; an unknown type shows nothing and answers Cancel.
TANDRIL_EXPORT ButtonCode messageBox(QWidget *parent, DialogType type, const QString &text, const QString &title,
                                     const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                     const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                     const QString &dontShowAskAgainName = QString(), Options options = Notify);

// The same boxes, made transient for a window given by its native id (a window of this
// application or of another process).
TANDRIL_EXPORT ButtonCode questionTwoActionsWId(WId parentId, const QString &text, const QString &title,
                                                const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                const QString &dontAskAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT ButtonCode questionTwoActionsListWId(WId parentId, const QString &text, const QStringList &strlist,
                                                    const QString &title, const UxGuiItem &primaryAction,
                                                    const UxGuiItem &secondaryAction,
                                                    const QString &dontAskAgainName = QString(),
                                                    Options options = Notify);
TANDRIL_EXPORT ButtonCode questionTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                                      const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                      const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                      const QString &dontAskAgainName = QString(),
                                                      Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsWId(WId parentId, const QString &text, const QString &title,
                                               const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                               const QString &dontAskAgainName = QString(),
                                               Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsListWId(WId parentId, const QString &text, const QStringList &strlist,
                                                   const QString &title, const UxGuiItem &primaryAction,
                                                   const UxGuiItem &secondaryAction,
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancelWId(WId parentId, const QString &text,
                                                   const QString &title = QString(),
                                                   const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                   const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancelListWId(WId parentId, const QString &text,
                                                       const QStringList &strlist, const QString &title = QString(),
                                                       const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                       const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                       const QString &dontAskAgainName = QString(),
                                                       Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                                     const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                     const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                     const QString &dontAskAgainName = QString(),
                                                     Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsCancelListWId(WId parentId, const QString &text,
                                                         const QStringList &strlist, const QString &title,
                                                         const UxGuiItem &primaryAction,
                                                         const UxGuiItem &secondaryAction,
                                                         const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                         const QString &dontAskAgainName = QString(),
                                                         Options options = Notify);
// Shows the error-list box with an empty list (the toolkit's own OK button).
TANDRIL_EXPORT void errorWId(WId parentId, const QString &text, const QString &title = QString(),
                             Options options = Notify);
TANDRIL_EXPORT void errorListWId(WId parentId, const QString &text, const QStringList &strlist,
                                 const QString &title = QString(), Options options = Notify);
TANDRIL_EXPORT void detailedErrorWId(WId parentId, const QString &text, const QString &details,
                                     const QString &title = QString(), Options options = Notify);
TANDRIL_EXPORT void detailedErrorWId(WId parentId, const QString &text, const QString &details,
                                     const QString &title, const UxGuiItem &buttonOk, Options options = Notify);
TANDRIL_EXPORT void informationWId(WId parentId, const QString &text, const QString &title = QString(),
                                   const QString &dontShowAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT void informationListWId(WId parentId, const QString &text, const QStringList &strlist,
                                       const QString &title = QString(), const QString &dontShowAgainName = QString(),
                                       Options options = Notify);
TANDRIL_EXPORT ButtonCode messageBoxWId(WId parentId, DialogType type, const QString &text, const QString &title,
                                        const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                        const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                        const QString &dontShowAskAgainName = QString(), Options options = Notify);

// Remembered answers. An empty name is never remembered: the box is shown and nothing is saved.
// False means: do not show the box, the answer is in result.
TANDRIL_EXPORT bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result);
TANDRIL_EXPORT bool shouldBeShownContinue(const QString &dontShowAgainName);
TANDRIL_EXPORT void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result);
TANDRIL_EXPORT void saveDontShowAgainContinue(const QString &dontShowAgainName);
// Forgets every remembered answer, or the one of that name.
TANDRIL_EXPORT void enableAllMessages();
TANDRIL_EXPORT void enableMessage(const QString &dontShowAgainName);
// Passed on to the don't-ask-again interface; the default storage ignores it.
TANDRIL_EXPORT void setDontShowAgainConfig(UxConfig *cfg);
// Installs the store of remembered answers (not owned). Before anything is installed, the
// integration plug-in's store is used, if it supplies one, else the default settings file. After
// null is installed the plug-in is not consulted again: answers then go to the settings file.
TANDRIL_EXPORT void setDontShowAgainInterface(UxMessageBoxDontAskAgainInterface *dontAskAgainInterface);
}

Q_DECLARE_OPERATORS_FOR_FLAGS(UxMessageBox::Options)
