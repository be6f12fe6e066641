#pragma once

#include <uxmessageboxdontaskagaininterface.h>

#include <QHash>
#include <QSet>
#include <QString>

namespace UxMessageBox
{
// The default store of remembered answers: an INI file "<application name>.uxmessagebox" in the
// configuration location, one integer per name. The file is read once at construction; changes
// are kept in memory and written when the store is destroyed (at process exit).
//
// Only the names saved or forgotten in this process are written, into the file as it is on disk
// at that moment, and the file is replaced atomically: keys that other code keeps in the same
// file survive, and a crash during the write leaves the old file intact.
class UxMessageBoxDontAskAgainQSettingsStorage : public UxMessageBoxDontAskAgainInterface
{
public:
    UxMessageBoxDontAskAgainQSettingsStorage();
    explicit UxMessageBoxDontAskAgainQSettingsStorage(const QString &filePath);
    ~UxMessageBoxDontAskAgainQSettingsStorage() override;

    bool shouldBeShownTwoActions(const QString &dontShowAgainName, UxMessageBox::ButtonCode &result) override;
    bool shouldBeShownContinue(const QString &dontShowAgainName) override;
    void saveDontShowAgainTwoActions(const QString &dontShowAgainName, UxMessageBox::ButtonCode result) override;
    void saveDontShowAgainContinue(const QString &dontShowAgainName) override;
    void enableAllMessages() override;
    void enableMessage(const QString &dontShowAgainName) override;
    void setConfig(UxConfig *config) override;

    QString filePath() const { return m_filePath; }

    static QString defaultFilePath();

private:
    void read();
    void write();
    void store(const QString &key, int value);

    QString m_filePath;
    QHash<QString, int> m_answers;
    QSet<QString> m_saved;
    QSet<QString> m_forgotten;
    bool m_unparsable = false;
};
}
