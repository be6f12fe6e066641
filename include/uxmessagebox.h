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

/**
 * Modal message boxes: questions with two actions, warnings, errors and information, optionally
 * with an item list, collapsible details, a "Do not ask again" check box (whose answers are
 * remembered) and a desktop notification. Every function runs the box and deletes it.
 *
 * A non-empty remembering name (dontAskAgainName, dontShowAgainName) adds the check box; once
 * the user ticks it, the answer is stored under that name and later calls return it without
 * showing anything. An empty title gives the type's default caption.
 *
 * @code
 * const auto answer = UxMessageBox::questionTwoActions(this, tr("Delete the selected files?"),
 *     tr("Delete Files"), UxStandardGuiItem::del(), UxStandardGuiItem::cancel(),
 *     QStringLiteral("ConfirmRemoval"));
 * if (answer == UxMessageBox::FirstAction)
 *     removeSelection();
 * @endcode
 */
namespace UxMessageBox
{
Q_NAMESPACE_EXPORT(TANDRIL_EXPORT)

/// The answer of a box.
enum ButtonCode {
    Ok = 1, ///< the OK button
    Cancel = 2, ///< the Cancel button, Escape or the window's close control
    FirstAction = 3, ///< the button in the Yes position
    SecondAction = 4, ///< the button in the No position
    Continue = 5, ///< the Continue button
};
Q_ENUM_NS(ButtonCode)

/// The kinds of box messageBox() shows.
enum DialogType {
    QuestionTwoActions = 1, ///< a question with two actions (questionTwoActions())
    WarningTwoActions = 2, ///< a warning with two actions (warningTwoActions())
    WarningContinueCancel = 3, ///< a warning with Continue and Cancel (warningContinueCancel())
    WarningTwoActionsCancel = 4, ///< a warning with two actions and Cancel (warningTwoActionsCancel())
    Information = 5, ///< an information with OK (information())
    Error = 8, ///< an error with OK (error())
    QuestionTwoActionsCancel = 9, ///< a question with two actions and Cancel (questionTwoActionsCancel())
};
Q_ENUM_NS(DialogType)

/// Options of a box; Notify by default.
enum Option {
    Notify = 1, ///< send a notification through the notify interface when the box is shown
    AllowLinks = 2, ///< links in the texts are clickable and open in the external handler
    Dangerous = 4, ///< Cancel (or, without Cancel, the second action) becomes the default button
    DoNotExecute = 16, ///< build the dialog but do not run it; the caller owns it afterwards
    WindowModal = 32, ///< modal to the parent window only
};
/// A combination of Option values.
Q_DECLARE_FLAGS(Options, Option)
Q_FLAG_NS(Options)

/// When set, called instead of running a box's dialog; its result is the box's result. The
/// dialog is then neither deleted nor read back: the hook decides. Null (the default) runs the
/// dialog. Tests use it to answer boxes without showing them.
extern TANDRIL_EXPORT int (*UxMessageBox_exec_hook)(QDialog *dialog);

/// @name Building a box from a dialog of one's own
/// @{

/// Lays out dialog and buttons (both taken over), sends the notification and runs the dialog.
/// The icon is the style's standard icon for the type (the first form) or the icon given (the
/// second form, which notifies with notifyType). strlist adds a list under the text, a
/// non-empty ask adds a check box whose state goes to checkboxReturn, non-empty details add a
/// collapsible details area. Returns the standard button that ended the dialog, or NoButton
/// when it was rejected or not executed (DoNotExecute).
TANDRIL_EXPORT QDialogButtonBox::StandardButton createUxMessageBox(QDialog *dialog, QDialogButtonBox *buttons,
                                                                   QMessageBox::Icon icon, const QString &text,
                                                                   const QStringList &strlist, const QString &ask,
                                                                   bool *checkboxReturn, Options options,
                                                                   const QString &details = QString());
TANDRIL_EXPORT QDialogButtonBox::StandardButton createUxMessageBox(
    QDialog *dialog, QDialogButtonBox *buttons, const QIcon &icon, const QString &text, const QStringList &strlist,
    const QString &ask, bool *checkboxReturn, Options options, const QString &details = QString(),
    QMessageBox::Icon notifyType = QMessageBox::Information);
/// @}

/// Installs the interface that delivers notifications (not owned). Before anything is installed,
/// the integration plug-in's interface is used, if it supplies one. After null is installed the
/// plug-in is not consulted again: notifications then go to an interface that does nothing.
TANDRIL_EXPORT void setNotifyInterface(UxMessageBoxNotifyInterface *notifyInterface);

/// @name Boxes for a parent widget
/// Each shows a box of its kind with text (plain or rich) and title, runs it modally to parent
/// (or application-modal without one) and deletes it. The *List forms show strlist under the
/// text. A non-empty remembering name adds "Do not ask again"; when an answer is remembered the
/// box is not shown and the remembered answer is returned. Boxes with two actions answer
/// FirstAction or SecondAction, those with Cancel also Cancel, warningContinueCancel() Continue
/// or Cancel.
/// @{

/// A question with the two actions given.
TANDRIL_EXPORT ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                                             const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                             const QString &dontAskAgainName = QString(), Options options = Notify);
/// A question with the two actions given and an item list under the text.
TANDRIL_EXPORT ButtonCode questionTwoActionsList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                 const QString &title, const UxGuiItem &primaryAction,
                                                 const UxGuiItem &secondaryAction,
                                                 const QString &dontAskAgainName = QString(), Options options = Notify);
/// A question with the two actions given and Cancel.
TANDRIL_EXPORT ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                   const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                   const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);
/// A warning with the two actions given.
TANDRIL_EXPORT ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                                            const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                            const QString &dontAskAgainName = QString(), Options options = Notify);
/// A warning with the two actions given and an item list under the text.
TANDRIL_EXPORT ButtonCode warningTwoActionsList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                const QString &title, const UxGuiItem &primaryAction,
                                                const UxGuiItem &secondaryAction,
                                                const QString &dontAskAgainName = QString(), Options options = Notify);
/// A warning with Continue and Cancel; a remembered answer is always Continue.
TANDRIL_EXPORT ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title = QString(),
                                                const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                const QString &dontAskAgainName = QString(), Options options = Notify);
/// A warning with Continue and Cancel and an item list under the text.
TANDRIL_EXPORT ButtonCode warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                    const QString &title = QString(),
                                                    const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                    const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                    const QString &dontAskAgainName = QString(),
                                                    Options options = Notify);
/// A warning with Continue and Cancel and collapsible details.
TANDRIL_EXPORT ButtonCode warningContinueCancelDetailed(QWidget *parent, const QString &text,
                                                        const QString &title = QString(),
                                                        const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                        const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                        const QString &dontAskAgainName = QString(),
                                                        Options options = Notify, const QString &details = QString());
/// A warning with the two actions given and Cancel.
TANDRIL_EXPORT ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                  const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                  const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                  const QString &dontAskAgainName = QString(),
                                                  Options options = Notify);
/// A warning with the two actions given, Cancel and an item list under the text.
TANDRIL_EXPORT ButtonCode warningTwoActionsCancelList(QWidget *parent, const QString &text, const QStringList &strlist,
                                                      const QString &title, const UxGuiItem &primaryAction,
                                                      const UxGuiItem &secondaryAction,
                                                      const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                      const QString &dontAskAgainName = QString(),
                                                      Options options = Notify);
/// An error with the standard OK item.
TANDRIL_EXPORT void error(QWidget *parent, const QString &text, const QString &title = QString(),
                          Options options = Notify);
/// An error with the OK button dressed as buttonOk.
TANDRIL_EXPORT void error(QWidget *parent, const QString &text, const QString &title, const UxGuiItem &buttonOk,
                          Options options = Notify);
/// An error with an item list under the text.
TANDRIL_EXPORT void errorList(QWidget *parent, const QString &text, const QStringList &strlist,
                              const QString &title = QString(), Options options = Notify);
/// An error with the standard OK item and collapsible details.
TANDRIL_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details,
                                  const QString &title = QString(), Options options = Notify);
/// An error with collapsible details and the OK button dressed as buttonOk.
TANDRIL_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                                  const UxGuiItem &buttonOk, Options options = Notify);
/// An information with OK; a non-empty dontShowAgainName adds "Do not show this message again".
TANDRIL_EXPORT void information(QWidget *parent, const QString &text, const QString &title = QString(),
                                const QString &dontShowAgainName = QString(), Options options = Notify);
/// An information with OK and an item list under the text.
TANDRIL_EXPORT void informationList(QWidget *parent, const QString &text, const QStringList &strlist,
                                    const QString &title = QString(), const QString &dontShowAgainName = QString(),
                                    Options options = Notify);
/// Shows the box of that type; an unknown type shows nothing and answers Cancel.
TANDRIL_EXPORT ButtonCode messageBox(QWidget *parent, DialogType type, const QString &text, const QString &title,
                                     const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                     const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                     const QString &dontShowAskAgainName = QString(), Options options = Notify);
/// @}

/// @name Boxes for a window given by its native id
/// The boxes above, made transient for the window with that native id (a window of this
/// application or of another process).
/// @{

/// The box of the function of the same name without "WId", transient for the window parentId.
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
                                               const QString &dontAskAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsListWId(WId parentId, const QString &text, const QStringList &strlist,
                                                   const QString &title, const UxGuiItem &primaryAction,
                                                   const UxGuiItem &secondaryAction,
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancelWId(WId parentId, const QString &text, const QString &title = QString(),
                                                   const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                   const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                   const QString &dontAskAgainName = QString(),
                                                   Options options = Notify);
TANDRIL_EXPORT ButtonCode warningContinueCancelListWId(WId parentId, const QString &text, const QStringList &strlist,
                                                       const QString &title = QString(),
                                                       const UxGuiItem &buttonContinue = UxStandardGuiItem::cont(),
                                                       const UxGuiItem &buttonCancel = UxStandardGuiItem::cancel(),
                                                       const QString &dontAskAgainName = QString(),
                                                       Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                                     const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                                     const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                                     const QString &dontAskAgainName = QString(),
                                                     Options options = Notify);
TANDRIL_EXPORT ButtonCode warningTwoActionsCancelListWId(WId parentId, const QString &text, const QStringList &strlist,
                                                         const QString &title, const UxGuiItem &primaryAction,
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
TANDRIL_EXPORT void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title,
                                     const UxGuiItem &buttonOk, Options options = Notify);
TANDRIL_EXPORT void informationWId(WId parentId, const QString &text, const QString &title = QString(),
                                   const QString &dontShowAgainName = QString(), Options options = Notify);
TANDRIL_EXPORT void informationListWId(WId parentId, const QString &text, const QStringList &strlist,
                                       const QString &title = QString(), const QString &dontShowAgainName = QString(),
                                       Options options = Notify);
TANDRIL_EXPORT ButtonCode messageBoxWId(WId parentId, DialogType type, const QString &text, const QString &title,
                                        const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                        const UxGuiItem &cancelAction = UxStandardGuiItem::cancel(),
                                        const QString &dontShowAskAgainName = QString(), Options options = Notify);
/// @}

/// @name Remembered answers
/// An empty name is never remembered: the box is shown and nothing is saved.
/// @{

/// False means: do not show the box, the remembered answer is in result (left alone otherwise).
TANDRIL_EXPORT bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result);
/// False means: a Continue box of that name is not to be shown (its answer is Continue).
TANDRIL_EXPORT bool shouldBeShownContinue(const QString &dontShowAgainName);
/// Remembers result (FirstAction or SecondAction) for boxes of that name.
TANDRIL_EXPORT void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result);
/// Remembers that Continue boxes of that name are not to be shown again.
TANDRIL_EXPORT void saveDontShowAgainContinue(const QString &dontShowAgainName);
/// Forgets every remembered answer.
TANDRIL_EXPORT void enableAllMessages();
/// Forgets the remembered answer of that name.
TANDRIL_EXPORT void enableMessage(const QString &dontShowAgainName);
/// Passed on to the don't-ask-again interface; the default storage ignores it.
TANDRIL_EXPORT void setDontShowAgainConfig(UxConfig *cfg);
/// Installs the store of remembered answers (not owned). Before anything is installed, the
/// integration plug-in's store is used, if it supplies one, else the default settings file. After
/// null is installed the plug-in is not consulted again: answers then go to the settings file.
TANDRIL_EXPORT void setDontShowAgainInterface(UxMessageBoxDontAskAgainInterface *dontAskAgainInterface);
/// @}
}

Q_DECLARE_OPERATORS_FOR_FLAGS(UxMessageBox::Options)
