#pragma once

#include <tandril_export.h>
#include <uxmessagebox.h>

#include <QMetaType>

class QString;
/// The configuration object of a sibling configuration library; only passed on, never used here.
class UxConfig;

/**
 * Keeps the answers that the user asked not to be asked again. Install one with
 * UxMessageBox::setDontShowAgainInterface(); an integration plug-in may supply one through its
 * property "UxMessageBoxDontAskAgain". Without either, answers go to a settings file of the
 * application. The library never deletes an installed interface.
 *
 * @code
 * class SessionAnswers : public UxMessageBoxDontAskAgainInterface
 * {
 *     // keep the answers in memory only, for this session
 * };
 * @endcode
 */
class TANDRIL_EXPORT UxMessageBoxDontAskAgainInterface
{
public:
    /// Constructs the interface.
    UxMessageBoxDontAskAgainInterface();
    /// Destroys the interface; uninstall it first.
    virtual ~UxMessageBoxDontAskAgainInterface();

    /// False means: do not show the box and use result as its answer.
    virtual bool shouldBeShownTwoActions(const QString &dontShowAgainName, UxMessageBox::ButtonCode &result) = 0;
    /// False means: do not show the Continue box of that name; its answer is Continue.
    virtual bool shouldBeShownContinue(const QString &dontShowAgainName) = 0;
    /// Remembers the answer given to the box of that name.
    virtual void saveDontShowAgainTwoActions(const QString &dontShowAgainName, UxMessageBox::ButtonCode result) = 0;
    /// Remembers that the Continue box of that name is not to be shown again.
    virtual void saveDontShowAgainContinue(const QString &dontShowAgainName) = 0;
    /// Forgets every remembered answer.
    virtual void enableAllMessages() = 0;
    /// Forgets the answer of that name.
    virtual void enableMessage(const QString &dontShowAgainName) = 0;
    /// Receives the object given to UxMessageBox::setDontShowAgainConfig().
    virtual void setConfig(UxConfig *config) = 0;

private:
    Q_DISABLE_COPY(UxMessageBoxDontAskAgainInterface)
};

Q_DECLARE_METATYPE(UxMessageBoxDontAskAgainInterface *)
