#include "uxmessageboxsettingsstorage.h"

#include "frame/uxlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace UxMessageBox
{
namespace
{
// QSettings drops leading, trailing and doubled "/" from keys. Looking names up the same way
// makes an answer remembered under "/name" the same in memory as after the next start.
QString settingsKey(const QString &name)
{
    QString key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'/' && (key.isEmpty() || key.endsWith(u'/')))
            continue;
        key += c;
    }
    if (key.endsWith(u'/'))
        key.chop(1);
    return key;
}

// QSettings::remove() takes every key below "key/" with it; those are other answers or
// someone else's values and stay.
void removeValueOnly(QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return;
    settings.beginGroup(key);
    const QStringList below = settings.allKeys();
    QList<QVariant> values;
    values.reserve(below.size());
    for (const QString &child : below)
        values.append(settings.value(child));
    settings.endGroup();

    settings.remove(key);
    for (qsizetype i = 0; i < below.size(); ++i)
        settings.setValue(key + u'/' + below.at(i), values.at(i));
}
}

UxMessageBoxDontAskAgainQSettingsStorage::UxMessageBoxDontAskAgainQSettingsStorage()
    : UxMessageBoxDontAskAgainQSettingsStorage(defaultFilePath())
{
}

UxMessageBoxDontAskAgainQSettingsStorage::UxMessageBoxDontAskAgainQSettingsStorage(const QString &filePath)
    : m_filePath(filePath)
{
    read();
}

UxMessageBoxDontAskAgainQSettingsStorage::~UxMessageBoxDontAskAgainQSettingsStorage()
{
    write();
}

QString UxMessageBoxDontAskAgainQSettingsStorage::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + u'/' + QCoreApplication::applicationName()
        + QStringLiteral(".uxmessagebox");
}

void UxMessageBoxDontAskAgainQSettingsStorage::read()
{
    const QFileInfo info(m_filePath);
    if (!info.isFile() || !info.isReadable())
        return;
    const QSettings settings(m_filePath, QSettings::IniFormat);
    // QSettings parses the lines of a section only when asked for its keys; only then does
    // the status tell whether every line could be read.
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError) {
        // Rewriting it would drop the lines that could not be parsed.
        m_unparsable = true;
        qCWarning(tandrilLog, "Remembered answers in %ls cannot be read completely; the file will not be changed",
                  qUtf16Printable(m_filePath));
        return;
    }
    for (const QString &key : keys) {
        if (!key.isEmpty()) // a line "=3" yields an empty key, which QSettings cannot look up
            m_answers.insert(key, settings.value(key).toInt());
    }
}

void UxMessageBoxDontAskAgainQSettingsStorage::write()
{
    if (m_unparsable || (m_saved.isEmpty() && m_forgotten.isEmpty()))
        return;
    const QFileInfo info(m_filePath);
    // Replacing a file we could not read would throw away whatever is in it.
    if (info.exists() && (!info.isFile() || !info.isReadable())) {
        qCWarning(tandrilLog, "Remembered answers could not be written to %ls", qUtf16Printable(m_filePath));
        return;
    }
    QDir().mkpath(info.absolutePath());

    // QSettings merges with the file as it is now and replaces it through a temporary file.
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    for (const QString &key : std::as_const(m_forgotten))
        removeValueOnly(settings, key);
    for (const QString &key : std::as_const(m_saved)) {
        const auto it = m_answers.constFind(key);
        if (it != m_answers.constEnd())
            settings.setValue(key, it.value());
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(tandrilLog, "Remembered answers could not be written to %ls", qUtf16Printable(m_filePath));
}

void UxMessageBoxDontAskAgainQSettingsStorage::store(const QString &key, int value)
{
    m_answers.insert(key, value);
    if (key.isEmpty()) // names made only of "/" cannot be written to the file
        return;
    m_saved.insert(key);
    m_forgotten.remove(key);
}

bool UxMessageBoxDontAskAgainQSettingsStorage::shouldBeShownTwoActions(const QString &dontShowAgainName,
                                                                       UxMessageBox::ButtonCode &result)
{
    const auto it = m_answers.constFind(settingsKey(dontShowAgainName));
    if (it == m_answers.constEnd())
        return true;
    if (it.value() == FirstAction || it.value() == SecondAction) {
        result = UxMessageBox::ButtonCode(it.value());
        return false;
    }
    return true;
}

bool UxMessageBoxDontAskAgainQSettingsStorage::shouldBeShownContinue(const QString &dontShowAgainName)
{
    const auto it = m_answers.constFind(settingsKey(dontShowAgainName));
    return it == m_answers.constEnd() || it.value() == FirstAction;
}

void UxMessageBoxDontAskAgainQSettingsStorage::saveDontShowAgainTwoActions(const QString &dontShowAgainName,
                                                                           UxMessageBox::ButtonCode result)
{
    store(settingsKey(dontShowAgainName), result);
}

void UxMessageBoxDontAskAgainQSettingsStorage::saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    store(settingsKey(dontShowAgainName), SecondAction);
}

void UxMessageBoxDontAskAgainQSettingsStorage::enableAllMessages()
{
    // Only the answers this store writes itself leave the file; other values under other keys
    // may belong to someone else and stay.
    for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it) {
        if (!it.key().isEmpty() && (it.value() == FirstAction || it.value() == SecondAction))
            m_forgotten.insert(it.key());
    }
    m_answers.clear();
    m_saved.clear();
}

void UxMessageBoxDontAskAgainQSettingsStorage::enableMessage(const QString &dontShowAgainName)
{
    const QString key = settingsKey(dontShowAgainName);
    m_answers.remove(key);
    m_saved.remove(key);
    if (!key.isEmpty())
        m_forgotten.insert(key);
}

void UxMessageBoxDontAskAgainQSettingsStorage::setConfig(UxConfig *)
{
    qCWarning(tandrilLog,
              "Using QSettings based UxMessageBoxDontAskAgainInterface. "
              "UxMessageBox::setDontShowAgainConfig ignored");
}
}
