#pragma once

#include <tandril_export.h>
#include <uxmessagebox.h>

#include <QMetaType>

class QString;
// The configuration object of a sibling configuration library; only passed on, never used here.
class UxConfig;

// Keeps the answers that the user asked not to be asked again. Install one with
// UxMessageBox::setDontShowAgainInterface(); an integration plug-in may supply one through its
// property "UxMessageBoxDontAskAgain". Without either, answers go to a settings file of the
// application.
class TANDRIL_EXPORT UxMessageBoxDontAskAgainInterface
{
public:
    UxMessageBoxDontAskAgainInterface();
    virtual ~UxMessageBoxDontAskAgainInterface();

    // False means: do not show the box and use result as its answer.
    virtual bool shouldBeShownTwoActions(const QString &dontShowAgainName, UxMessageBox::ButtonCode &result) = 0;
    virtual bool shouldBeShownContinue(const QString &dontShowAgainName) = 0;
    virtual void saveDontShowAgainTwoActions(const QString &dontShowAgainName, UxMessageBox::ButtonCode result) = 0;
    virtual void saveDontShowAgainContinue(const QString &dontShowAgainName) = 0;
    virtual void enableAllMessages() = 0;
    virtual void enableMessage(const QString &dontShowAgainName) = 0;
    virtual void setConfig(UxConfig *config) = 0;

private:
    Q_DISABLE_COPY(UxMessageBoxDontAskAgainInterface)
};

Q_DECLARE_METATYPE(UxMessageBoxDontAskAgainInterface *)
