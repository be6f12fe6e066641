// The public message box functions: one internal function per kind of box, which receives a
// dialog created by the widget-parented or window-id form, asks for a remembered answer, dresses
// the buttons, runs the engine and remembers the answer if the user asked for it.

#include "uxmessageboxinternal.h"

#include <uxmessagebox.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QWindow>

namespace UxMessageBox
{
namespace
{
// The title helpers are functions rather than static strings, so the text is looked up each time a
// box is built and follows whatever translator is installed at that moment.
QString questionTitle()
{
    // The context string must stay "UxMessageBox" in these lookups, because translations are filed
    // by context and source text; a different context would show the untranslated English word.
    return QCoreApplication::translate("UxMessageBox", "Question");
}

QString warningTitle()
{
    return QCoreApplication::translate("UxMessageBox", "Warning");
}

QString errorTitle()
{
    return QCoreApplication::translate("UxMessageBox", "Error");
}

QString informationTitle()
{
    return QCoreApplication::translate("UxMessageBox", "Information");
}

// An empty name means the caller has nothing to remember the answer under. The empty string
// returned then reaches the engine as its ask argument, and the engine creates no checkbox for it,
// so the tick flag stays false and nothing is saved under an empty name.
QString dontAskAgainText(const QString &dontAskAgainName)
{
    return dontAskAgainName.isEmpty() ? QString() : QCoreApplication::translate("UxMessageBox", "Do not ask again");
}

// Works like dontAskAgainText(), but with wording for boxes that inform and expect no answer.
QString dontShowAgainText(const QString &dontShowAgainName)
{
    return dontShowAgainName.isEmpty() ? QString()
                                       : QCoreApplication::translate("UxMessageBox", "Do not show this message again");
}

// Sets what the engine leaves alone: the caption and the object name. An empty title counts as not
// given and is replaced by the default for the kind of box. Code that looks a dialog up by object
// name depends on the literals passed here, so changing one can break such lookups.
void prepare(QDialog *dialog, const QString &title, const QString &defaultTitle, const QString &objectName)
{
    dialog->setWindowTitle(title.isEmpty() ? defaultTitle : title);
    dialog->setObjectName(objectName);
}

// The button box starts as a child of the dialog, so it is freed with it. It is not yet in any
// layout; the engine adds it below the message and connects its clicks to the dialog's result
// code.
QDialogButtonBox *createButtons(QDialog *dialog, QDialogButtonBox::StandardButtons standardButtons)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->setStandardButtons(standardButtons);
    return buttons;
}

// A null parent gives a top-level dialog. Whoever receives the dialog must either hand it to the
// engine or delete it, since without a parent nothing else would free it.
QDialog *createDialog(QWidget *parent)
{
    return new QDialog(parent);
}

// Creates the dialog for a caller that knows only a window id. If the id belongs to a widget of
// this process, that widget becomes an ordinary parent. Otherwise the dialog has no parent widget
// and is tied to the foreign window through its native window handle.
QDialog *createDialogForWindow(WId parentId)
{
    // QWidget::find() knows only widgets of this application, so a null result means a foreign
    // window or no window at all. For an id of 0 the helper below returns at once, leaving a plain
    // top-level dialog.
    QWidget *parent = QWidget::find(parentId);
    auto *dialog = new QDialog(parent, Qt::Dialog);
    if (!parent)
        makeTransientForForeignWindow(dialog, parentId);
    return dialog;
}

// Question or warning with two actions; the two kinds differ only in looks.
ButtonCode twoActions(QDialog *dialog, QMessageBox::Icon icon, const QString &defaultTitle, const QString &objectName,
                      const QString &text, const QStringList &strlist, const QString &title,
                      const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction, const QString &dontAskAgainName,
                      Options options)
{
    // SecondAction is the answer returned if the lookup says not to show the box without supplying
    // another one, so the cautious choice is the fallback.
    ButtonCode remembered = SecondAction;
    // The lookup comes before any buttons are built. The public function has already created the
    // dialog, and on this path the engine never receives it, so it has to be deleted here or a
    // parentless one would leak.
    if (!shouldBeShownTwoActions(dontAskAgainName, remembered)) {
        delete dialog;
        return remembered;
    }
    prepare(dialog, title, defaultTitle, objectName);
    // button() finds only buttons that belong to this set and returns null for others, so the set
    // and the lookups below must be changed together. Giving a button a new text or icon does not
    // alter its standard code, which is what the engine returns.
    QDialogButtonBox *buttons = createButtons(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), primaryAction);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::No), secondaryAction);
    // The same options are passed on to the engine, which itself reads the flags for links,
    // notification, the dangerous default and not executing. With Dangerous set, this box has no
    // Cancel button, so the engine makes the second action (No) the default if it is enabled.
    applyOptions(dialog, options);

    // The flag is both input and output: the engine first sets the checkbox from it, so false
    // means the box starts unticked, and writes the user's choice back after the dialog has run.
    bool checked = false;
    // Normally this blocks in the dialog's own event loop and the engine deletes the dialog before
    // returning, so the pointer must not be used afterwards. With DoNotExecute the engine returns
    // NoButton at once and leaves the dialog alive.
    const QDialogButtonBox::StandardButton button =
        createUxMessageBox(dialog, buttons, icon, text, strlist, dontAskAgainText(dontAskAgainName), &checked, options);
    // Only Yes counts as the first action. Closing the dialog with Escape ends it with result 0,
    // which equals NoButton, and so gives SecondAction, just like a click on No. A run skipped
    // through DoNotExecute also ends up here as SecondAction.
    const ButtonCode result = button == QDialogButtonBox::Yes ? FirstAction : SecondAction;
    // The engine writes the flag only when the dialog was executed and had a checkbox. It
    // therefore stays false for an empty name, for DoNotExecute and when the exec hook answers in
    // place of the dialog.
    if (checked)
        saveDontShowAgainTwoActions(dontAskAgainName, result);
    return result;
}

// Differs from twoActions() in having a real third outcome: leaving the dialog without choosing
// either action is reported as Cancel instead of being counted as the second action.
ButtonCode twoActionsCancel(QDialog *dialog, QMessageBox::Icon icon, const QString &defaultTitle,
                            const QString &objectName, const QString &text, const QStringList &strlist,
                            const QString &title, const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                            const UxGuiItem &cancelAction, const QString &dontAskAgainName, Options options)
{
    ButtonCode remembered = SecondAction;
    // The remembered answer can only be one of the two actions, because Cancel is not saved
    // further down. The dialog is deleted here since the engine will not get to see it.
    if (!shouldBeShownTwoActions(dontAskAgainName, remembered)) {
        delete dialog;
        return remembered;
    }
    prepare(dialog, title, defaultTitle, objectName);
    // With a Cancel button present, the engine's Dangerous handling prefers it as the default and
    // falls back to No only if Cancel is disabled.
    QDialogButtonBox *buttons =
        createButtons(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), primaryAction);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::No), secondaryAction);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), cancelAction);
    applyOptions(dialog, options);

    bool checked = false;
    const QDialogButtonBox::StandardButton button =
        createUxMessageBox(dialog, buttons, icon, text, strlist, dontAskAgainText(dontAskAgainName), &checked, options);
    // Starting from Cancel covers the Cancel button, Escape (result 0) and a dialog that was not
    // executed, without listing them. For example, a click on No ends the dialog with the code for
    // No, which the second test turns into SecondAction.
    ButtonCode result = Cancel;
    if (button == QDialogButtonBox::Yes)
        result = FirstAction;
    else if (button == QDialogButtonBox::No)
        result = SecondAction;
    // Cancelling is no answer to the question, so a ticked checkbox is ignored then. Saving it
    // would leave later calls with an outcome that performs neither action.
    if (checked && result != Cancel)
        saveDontShowAgainTwoActions(dontAskAgainName, result);
    return result;
}

// Asks whether to go on with something. Only the wish to continue can be remembered, so the lookup
// needs no answer variable: a box that need not be shown means Continue.
ButtonCode continueCancel(QDialog *dialog, const QString &text, const QStringList &strlist, const QString &title,
                          const UxGuiItem &buttonContinue, const UxGuiItem &buttonCancel,
                          const QString &dontAskAgainName, Options options, const QString &details)
{
    if (!shouldBeShownContinue(dontAskAgainName)) {
        // The caller gets the same value as after a click on the continue button, and the unused
        // dialog is freed because the engine is not reached.
        delete dialog;
        return Continue;
    }
    prepare(dialog, title, warningTitle(), QStringLiteral("warningYesNo"));
    // Continue and cancel are carried by the standard Yes and No buttons and only dressed as such.
    // The test of the result below must therefore look for Yes, and the engine's Dangerous default
    // lands on No, which is the cancel button here.
    QDialogButtonBox *buttons = createButtons(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), buttonContinue);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::No), buttonCancel);
    applyOptions(dialog, options);

    bool checked = false;
    const QDialogButtonBox::StandardButton button =
        createUxMessageBox(dialog, buttons, QMessageBox::Warning, text, strlist, dontAskAgainText(dontAskAgainName),
                           &checked, options, details);
    // Everything except Yes is a Cancel, including Escape and a dialog that was not executed, so a
    // caller goes on only after an explicit click.
    const ButtonCode result = button == QDialogButtonBox::Yes ? Continue : Cancel;
    // Saving after a Cancel would be wrong, since the stored mark stands for Continue: the next
    // call would go ahead with what the user had just declined.
    if (checked && result == Continue)
        saveDontShowAgainContinue(dontAskAgainName);
    return result;
}

// Error box with a caller-supplied look for the Ok button. The engine's return value is dropped
// because there is only one way to answer.
void errorDressed(QDialog *dialog, const QString &text, const QString &title, const UxGuiItem &buttonOk,
                  Options options)
{
    prepare(dialog, title, errorTitle(), QStringLiteral("error"));
    QDialogButtonBox *buttons = createButtons(dialog, QDialogButtonBox::Ok);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Ok), buttonOk);
    applyOptions(dialog, options);
    // The empty ask text and the null flag go together: no checkbox is created and nothing is
    // written back, so an error cannot be switched off by the user.
    createUxMessageBox(dialog, buttons, QMessageBox::Critical, text, QStringList(), QString(), nullptr, options);
}

// Error box with an optional item list; an empty list gives a plain message. No gui item is
// assigned, so the Ok button keeps the text and icon the button box gives it.
void errorWithList(QDialog *dialog, const QString &text, const QStringList &strlist, const QString &title,
                   Options options)
{
    prepare(dialog, title, errorTitle(), QStringLiteral("error"));
    QDialogButtonBox *buttons = createButtons(dialog, QDialogButtonBox::Ok);
    applyOptions(dialog, options);
    createUxMessageBox(dialog, buttons, QMessageBox::Critical, text, strlist, QString(), nullptr, options);
}

// Error box with a collapsible details section, which the engine adds only if the details text is
// not empty.
void errorDetailed(QDialog *dialog, const QString &text, const QString &details, const QString &title,
                   const UxGuiItem &buttonOk, Options options)
{
    prepare(dialog, title, errorTitle(), QStringLiteral("error"));
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    UxGuiItem::assign(ok, buttonOk);
    // The details may be shown in a text browser, which can take keyboard focus too. Asking for
    // focus before the dialog is shown makes Ok the focus widget once it appears. The engine's
    // Dangerous step does not move it, as this box has neither a Cancel nor a No button.
    ok->setFocus(Qt::OtherFocusReason);
    applyOptions(dialog, options);
    createUxMessageBox(dialog, buttons, QMessageBox::Critical, text, QStringList(), QString(), nullptr, options,
                       details);
}

// Shared by the plain and the list form. A message that the user has switched off returns without
// any sign to the caller, after freeing the dialog.
void informationWithList(QDialog *dialog, const QString &text, const QStringList &strlist, const QString &title,
                         const QString &dontShowAgainName, Options options)
{
    if (!shouldBeShownContinue(dontShowAgainName)) {
        delete dialog;
        return;
    }
    prepare(dialog, title, informationTitle(), QStringLiteral("information"));
    QDialogButtonBox *buttons = createButtons(dialog, QDialogButtonBox::Ok);
    applyOptions(dialog, options);

    bool checked = false;
    createUxMessageBox(dialog, buttons, QMessageBox::Information, text, strlist, dontShowAgainText(dontShowAgainName),
                       &checked, options);
    // There is no answer to check here, so the tick alone decides. It counts whether the user
    // clicked Ok or closed the dialog with Escape.
    if (checked)
        saveDontShowAgainContinue(dontShowAgainName);
}

// Fixes the looks of the question kind, namely icon, default title and object name, and leaves the
// rest to twoActions(). The widget and window-id forms both come through here, so they cannot
// drift apart.
ButtonCode questionTwoActionsOn(QDialog *dialog, const QString &text, const QStringList &strlist, const QString &title,
                                const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                const QString &dontAskAgainName, Options options)
{
    return twoActions(dialog, QMessageBox::Question, questionTitle(), QStringLiteral("questionTwoActions"), text,
                      strlist, title, primaryAction, secondaryAction, dontAskAgainName, options);
}

// The object name is the same with and without a list, so code that searches for the dialog by
// name cannot tell the two forms apart.
ButtonCode warningTwoActionsOn(QDialog *dialog, const QString &text, const QStringList &strlist, const QString &title,
                               const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                               const QString &dontAskAgainName, Options options)
{
    return twoActions(dialog, QMessageBox::Warning, warningTitle(), QStringLiteral("warningTwoActionsList"), text,
                      strlist, title, primaryAction, secondaryAction, dontAskAgainName, options);
}

// Takes no item list, unlike the warning variant below, and passes an empty one on.
ButtonCode questionTwoActionsCancelOn(QDialog *dialog, const QString &text, const QString &title,
                                      const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                      const UxGuiItem &cancelAction, const QString &dontAskAgainName, Options options)
{
    return twoActionsCancel(dialog, QMessageBox::Question, questionTitle(), QStringLiteral("QuestionTwoActionsCancel"),
                            text, QStringList(), title, primaryAction, secondaryAction, cancelAction, dontAskAgainName,
                            options);
}

ButtonCode warningTwoActionsCancelOn(QDialog *dialog, const QString &text, const QStringList &strlist,
                                     const QString &title, const UxGuiItem &primaryAction,
                                     const UxGuiItem &secondaryAction, const UxGuiItem &cancelAction,
                                     const QString &dontAskAgainName, Options options)
{
    return twoActionsCancel(dialog, QMessageBox::Warning, warningTitle(), QStringLiteral("warningTwoActionsCancel"),
                            text, strlist, title, primaryAction, secondaryAction, cancelAction, dontAskAgainName,
                            options);
}

// Chooses the kind of box at run time. Each branch hands the dialog to a function that takes over
// responsibility for it, and arguments that a kind has no use for are ignored: Information uses
// none of the three actions, and Error ignores the name as well, so it is shown every time.
ButtonCode messageBoxOn(QDialog *dialog, DialogType type, const QString &text, const QString &title,
                        const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction, const UxGuiItem &cancelAction,
                        const QString &dontShowAskAgainName, Options options)
{
    switch (type) {
    case QuestionTwoActions:
        return questionTwoActionsOn(dialog, text, QStringList(), title, primaryAction, secondaryAction,
                                    dontShowAskAgainName, options);
    case WarningTwoActions:
        return warningTwoActionsOn(dialog, text, QStringList(), title, primaryAction, secondaryAction,
                                   dontShowAskAgainName, options);
    case WarningContinueCancel:
        // The continue button takes only the text of the first action, not its icon or tips.
        return continueCancel(dialog, text, QStringList(), title, UxGuiItem(primaryAction.text()), cancelAction,
                              dontShowAskAgainName, options, QString());
    case WarningTwoActionsCancel:
        return warningTwoActionsCancelOn(dialog, text, QStringList(), title, primaryAction, secondaryAction,
                                         cancelAction, dontShowAskAgainName, options);
    case Information:
        // The information and error functions return nothing, so Ok is reported here. For
        // Information that is also the result when the message was switched off and not shown.
        informationWithList(dialog, text, QStringList(), title, dontShowAskAgainName, options);
        return Ok;
    case Error:
        errorWithList(dialog, text, QStringList(), title, options);
        return Ok;
    case QuestionTwoActionsCancel:
        return questionTwoActionsCancelOn(dialog, text, title, primaryAction, secondaryAction, cancelAction,
                                          dontShowAskAgainName, options);
    }
    // Reached only for a value outside the cases above, because each of them returns. The dialog
    // was created before the type was looked at, so it has to be freed here.
    delete dialog; // an unknown type shows nothing
    return Cancel;
}
}

// Widget-parented forms.

ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                              const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                              const QString &dontAskAgainName, Options options)
{
    // An empty list tells the engine to lay out the message alone, so the plain and the list forms
    // can share one function.
    return questionTwoActionsOn(createDialog(parent), text, QStringList(), title, primaryAction, secondaryAction,
                                dontAskAgainName, options);
}

ButtonCode questionTwoActionsList(QWidget *parent, const QString &text, const QStringList &strlist,
                                  const QString &title, const UxGuiItem &primaryAction,
                                  const UxGuiItem &secondaryAction, const QString &dontAskAgainName, Options options)
{
    return questionTwoActionsOn(createDialog(parent), text, strlist, title, primaryAction, secondaryAction,
                                dontAskAgainName, options);
}

ButtonCode questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                    const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                    const UxGuiItem &cancelAction, const QString &dontAskAgainName, Options options)
{
    return questionTwoActionsCancelOn(createDialog(parent), text, title, primaryAction, secondaryAction, cancelAction,
                                      dontAskAgainName, options);
}

ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title, const UxGuiItem &primaryAction,
                             const UxGuiItem &secondaryAction, const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsOn(createDialog(parent), text, QStringList(), title, primaryAction, secondaryAction,
                               dontAskAgainName, options);
}

ButtonCode warningTwoActionsList(QWidget *parent, const QString &text, const QStringList &strlist, const QString &title,
                                 const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                 const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsOn(createDialog(parent), text, strlist, title, primaryAction, secondaryAction,
                               dontAskAgainName, options);
}

ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title,
                                 const UxGuiItem &buttonContinue, const UxGuiItem &buttonCancel,
                                 const QString &dontAskAgainName, Options options)
{
    return continueCancel(createDialog(parent), text, QStringList(), title, buttonContinue, buttonCancel,
                          dontAskAgainName, options, QString());
}

ButtonCode warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &strlist,
                                     const QString &title, const UxGuiItem &buttonContinue,
                                     const UxGuiItem &buttonCancel, const QString &dontAskAgainName, Options options)
{
    return continueCancel(createDialog(parent), text, strlist, title, buttonContinue, buttonCancel, dontAskAgainName,
                          options, QString());
}

// The one continue/cancel form that passes on a details text; the others give an empty string, for
// which the engine leaves the details section out.
ButtonCode warningContinueCancelDetailed(QWidget *parent, const QString &text, const QString &title,
                                         const UxGuiItem &buttonContinue, const UxGuiItem &buttonCancel,
                                         const QString &dontAskAgainName, Options options, const QString &details)
{
    return continueCancel(createDialog(parent), text, QStringList(), title, buttonContinue, buttonCancel,
                          dontAskAgainName, options, details);
}

ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                   const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                   const UxGuiItem &cancelAction, const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsCancelOn(createDialog(parent), text, QStringList(), title, primaryAction, secondaryAction,
                                     cancelAction, dontAskAgainName, options);
}

ButtonCode warningTwoActionsCancelList(QWidget *parent, const QString &text, const QStringList &strlist,
                                       const QString &title, const UxGuiItem &primaryAction,
                                       const UxGuiItem &secondaryAction, const UxGuiItem &cancelAction,
                                       const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsCancelOn(createDialog(parent), text, strlist, title, primaryAction, secondaryAction,
                                     cancelAction, dontAskAgainName, options);
}

// Convenience overload: it dresses the button with the standard Ok item and otherwise behaves like
// the overload that takes a button.
void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    errorDressed(createDialog(parent), text, title, UxStandardGuiItem::ok(), options);
}

void error(QWidget *parent, const QString &text, const QString &title, const UxGuiItem &buttonOk, Options options)
{
    errorDressed(createDialog(parent), text, title, buttonOk, options);
}

void errorList(QWidget *parent, const QString &text, const QStringList &strlist, const QString &title, Options options)
{
    errorWithList(createDialog(parent), text, strlist, title, options);
}

void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title, Options options)
{
    errorDetailed(createDialog(parent), text, details, title, UxStandardGuiItem::ok(), options);
}

void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   const UxGuiItem &buttonOk, Options options)
{
    errorDetailed(createDialog(parent), text, details, title, buttonOk, options);
}

void information(QWidget *parent, const QString &text, const QString &title, const QString &dontShowAgainName,
                 Options options)
{
    informationWithList(createDialog(parent), text, QStringList(), title, dontShowAgainName, options);
}

void informationList(QWidget *parent, const QString &text, const QStringList &strlist, const QString &title,
                     const QString &dontShowAgainName, Options options)
{
    informationWithList(createDialog(parent), text, strlist, title, dontShowAgainName, options);
}

// The caller must be ready for every result the kinds can give: FirstAction, SecondAction,
// Continue, Cancel or Ok, depending on the type.
ButtonCode messageBox(QWidget *parent, DialogType type, const QString &text, const QString &title,
                      const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction, const UxGuiItem &cancelAction,
                      const QString &dontShowAskAgainName, Options options)
{
    return messageBoxOn(createDialog(parent), type, text, title, primaryAction, secondaryAction, cancelAction,
                        dontShowAskAgainName, options);
}

// Window-id forms.

ButtonCode questionTwoActionsWId(WId parentId, const QString &text, const QString &title,
                                 const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                 const QString &dontAskAgainName, Options options)
{
    // The window-id forms differ from the widget forms only in how the dialog gets its parent; the
    // remembered answers, buttons and results come from the same internal functions.
    return questionTwoActionsOn(createDialogForWindow(parentId), text, QStringList(), title, primaryAction,
                                secondaryAction, dontAskAgainName, options);
}

ButtonCode questionTwoActionsListWId(WId parentId, const QString &text, const QStringList &strlist,
                                     const QString &title, const UxGuiItem &primaryAction,
                                     const UxGuiItem &secondaryAction, const QString &dontAskAgainName, Options options)
{
    return questionTwoActionsOn(createDialogForWindow(parentId), text, strlist, title, primaryAction, secondaryAction,
                                dontAskAgainName, options);
}

ButtonCode questionTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                       const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                       const UxGuiItem &cancelAction, const QString &dontAskAgainName, Options options)
{
    return questionTwoActionsCancelOn(createDialogForWindow(parentId), text, title, primaryAction, secondaryAction,
                                      cancelAction, dontAskAgainName, options);
}

ButtonCode warningTwoActionsWId(WId parentId, const QString &text, const QString &title, const UxGuiItem &primaryAction,
                                const UxGuiItem &secondaryAction, const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsOn(createDialogForWindow(parentId), text, QStringList(), title, primaryAction,
                               secondaryAction, dontAskAgainName, options);
}

ButtonCode warningTwoActionsListWId(WId parentId, const QString &text, const QStringList &strlist, const QString &title,
                                    const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                    const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsOn(createDialogForWindow(parentId), text, strlist, title, primaryAction, secondaryAction,
                               dontAskAgainName, options);
}

ButtonCode warningContinueCancelWId(WId parentId, const QString &text, const QString &title,
                                    const UxGuiItem &buttonContinue, const UxGuiItem &buttonCancel,
                                    const QString &dontAskAgainName, Options options)
{
    return continueCancel(createDialogForWindow(parentId), text, QStringList(), title, buttonContinue, buttonCancel,
                          dontAskAgainName, options, QString());
}

ButtonCode warningContinueCancelListWId(WId parentId, const QString &text, const QStringList &strlist,
                                        const QString &title, const UxGuiItem &buttonContinue,
                                        const UxGuiItem &buttonCancel, const QString &dontAskAgainName, Options options)
{
    return continueCancel(createDialogForWindow(parentId), text, strlist, title, buttonContinue, buttonCancel,
                          dontAskAgainName, options, QString());
}

ButtonCode warningTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                      const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                      const UxGuiItem &cancelAction, const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsCancelOn(createDialogForWindow(parentId), text, QStringList(), title, primaryAction,
                                     secondaryAction, cancelAction, dontAskAgainName, options);
}

ButtonCode warningTwoActionsCancelListWId(WId parentId, const QString &text, const QStringList &strlist,
                                          const QString &title, const UxGuiItem &primaryAction,
                                          const UxGuiItem &secondaryAction, const UxGuiItem &cancelAction,
                                          const QString &dontAskAgainName, Options options)
{
    return warningTwoActionsCancelOn(createDialogForWindow(parentId), text, strlist, title, primaryAction,
                                     secondaryAction, cancelAction, dontAskAgainName, options);
}

void errorWId(WId parentId, const QString &text, const QString &title, Options options)
{
    // Uses the list function with an empty list, so the Ok button is not dressed with a gui item
    // here.
    errorWithList(createDialogForWindow(parentId), text, QStringList(), title, options);
}

void errorListWId(WId parentId, const QString &text, const QStringList &strlist, const QString &title, Options options)
{
    errorWithList(createDialogForWindow(parentId), text, strlist, title, options);
}

void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title, Options options)
{
    // The details variant does dress its button, with the standard Ok item, because
    // errorDetailed() requires one.
    errorDetailed(createDialogForWindow(parentId), text, details, title, UxStandardGuiItem::ok(), options);
}

void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title,
                      const UxGuiItem &buttonOk, Options options)
{
    errorDetailed(createDialogForWindow(parentId), text, details, title, buttonOk, options);
}

void informationWId(WId parentId, const QString &text, const QString &title, const QString &dontShowAgainName,
                    Options options)
{
    informationWithList(createDialogForWindow(parentId), text, QStringList(), title, dontShowAgainName, options);
}

void informationListWId(WId parentId, const QString &text, const QStringList &strlist, const QString &title,
                        const QString &dontShowAgainName, Options options)
{
    informationWithList(createDialogForWindow(parentId), text, strlist, title, dontShowAgainName, options);
}

ButtonCode messageBoxWId(WId parentId, DialogType type, const QString &text, const QString &title,
                         const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                         const UxGuiItem &cancelAction, const QString &dontShowAskAgainName, Options options)
{
    // The dialog is created before the type is examined, just as in messageBox(), and
    // messageBoxOn() disposes of it if the type is unknown.
    return messageBoxOn(createDialogForWindow(parentId), type, text, title, primaryAction, secondaryAction,
                        cancelAction, dontShowAskAgainName, options);
}
}
