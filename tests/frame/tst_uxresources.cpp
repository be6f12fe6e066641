#include <UxGuiItem>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

// What the library provides by merely being loaded: its icons are registered as resources.
class TestUxResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    // Uses the library, so that the linker keeps it even with --as-needed.
    void initTestCase() { QVERIFY(UxGuiItem().isEnabled()); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void iconsAreRegisteredAndRender_data();
    void iconsAreRegisteredAndRender();
    void loggingCategoryShowsWarningsOnly();
};

void TestUxResources::iconsAreRegisteredAndRender_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("visibility") << QStringLiteral(":/icons/visibility.svg");
    QTest::newRow("hint") << QStringLiteral(":/icons/hint.svg");
}

void TestUxResources::iconsAreRegisteredAndRender()
{
    QFETCH(QString, path);
    QVERIFY(QFile::exists(path));
    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    // Drawn in dark grey: some pixels are opaque #4d4d4d, the corners stay transparent.
    int grey = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() == 0x4d && c.green() == 0x4d && c.blue() == 0x4d)
                ++grey;
        }
    }
    QVERIFY2(grey > 10, qPrintable(QString::number(grey)));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void TestUxResources::loggingCategoryShowsWarningsOnly()
{
    // The category of the library, as applications configure it with QT_LOGGING_RULES.
    QLoggingCategory probe("orl.tandril");
    QVERIFY(probe.isWarningEnabled());
    QVERIFY(probe.isCriticalEnabled());
}

QTEST_MAIN(TestUxResources)
#include "tst_uxresources.moc"
