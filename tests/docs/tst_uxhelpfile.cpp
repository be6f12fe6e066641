// The generated Qt help file as Qt Creator and Assistant read it: it registers with the help
// engine, and every public class and namespace of include/ has a page with its description.
#include <QDir>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Public classes ("class TANDRIL_EXPORT UxFoo") and namespaces ("namespace UxFoo") of the headers.
QStringList publicNames()
{
    QStringList names;
    const QRegularExpression declaration(u"^(?:class TANDRIL_EXPORT|namespace) (Ux\\w+)\\b(?!;)"_s,
                                         QRegularExpression::MultilineOption);
    const QDir include(QStringLiteral(TANDRIL_INCLUDE_DIR));
    const QStringList headers = include.entryList({u"ux*.h"_s}, QDir::Files, QDir::Name);
    for (const QString &header : headers) {
        QFile file(include.filePath(header));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : declaration.globalMatch(text))
            names.append(match.captured(1));
    }
    names.removeDuplicates();
    return names;
}
}

class TestUxHelpFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // A QCoreApplication program: no widget can be made here, so there is no top-level widget
    // to look for in a cleanup().
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void everyPublicClassHasAPage_data();
    void everyPublicClassHasAPage();

private:
    QTemporaryDir dir;
    std::unique_ptr<QHelpEngineCore> engine;
};

void TestUxHelpFile::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(QFile::exists(QStringLiteral(TANDRIL_DOCS_QCH)), TANDRIL_DOCS_QCH);
    engine = std::make_unique<QHelpEngineCore>(dir.filePath(u"collection.qhc"_s));
    // Read-only by default: registering writes to the collection file.
    engine->setReadOnly(false);
    QVERIFY2(engine->setupData(), qPrintable(engine->error()));
    const QString qch = QStringLiteral(TANDRIL_DOCS_QCH);
    QVERIFY2(engine->registerDocumentation(qch), qPrintable(engine->error()));
    QVERIFY(QHelpEngineCore::namespaceName(qch).startsWith(u"org.tandril.tandril6."_s));
    QVERIFY(engine->registeredDocumentations().contains(QHelpEngineCore::namespaceName(qch)));
}

void TestUxHelpFile::everyPublicClassHasAPage_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = publicNames();
    QVERIFY(names.contains(u"UxGuiItem"_s));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestUxHelpFile::everyPublicClassHasAPage()
{
    QFETCH(QString, name);
    const QList<QHelpLink> links = engine->documentsForKeyword(name);
    QVERIFY2(!links.isEmpty(), "no index entry");
    const QByteArray page = engine->fileData(links.constFirst().url);
    QVERIFY2(!page.isEmpty(), qPrintable(links.constFirst().url.toString()));
    const QString html = QString::fromUtf8(page);
    QVERIFY(html.contains(name));
    // The page carries the class comment, not only the member list.
    QVERIFY2(html.contains(u"Detailed Description"_s), "no description");
}

QTEST_GUILESS_MAIN(TestUxHelpFile)
#include "tst_uxhelpfile.moc"
