// Runs with a German system locale (set through the environment): size texts use a decimal comma.
#include "fontfixture.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUxFontChooserLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void customSizeUsesSystemDecimalComma();
    void sizeRowsAreReadBackInSystemLocale();
    void bitmapSizesStayWholeNumbers();
};

void TestUxFontChooserLocale::initTestCase()
{
    // The comma expectations below hold only under this locale, so a run in another environment
    // stops here instead of failing check by check.
    QCOMPARE(QLocale::system().decimalPoint(), u","_s);
    QVERIFY(!loadBitmapFonts().isEmpty());
}

void TestUxFontChooserLocale::init()
{
    // The pattern matches any message, and the setting lasts for one test function, which is why
    // it is made here and not in initTestCase().
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestUxFontChooserLocale::cleanup()
{
    // QTRY_VERIFY keeps the event loop running, so a widget deletion still pending gets time to
    // finish.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxFontChooserLocale::customSizeUsesSystemDecimalComma()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QFont font(u"DejaVu Sans"_s);
    font.setPointSizeF(10.5);
    chooser.setFont(font);
    QCOMPARE(parts.currentText(parts.size), u"10,5"_s);
    QVERIFY(!parts.texts(parts.size).contains(u"10.5"_s));
    QCOMPARE(parts.spin->value(), 10.5);
    QCOMPARE(chooser.font().pointSizeF(), 10.5);
}

void TestUxFontChooserLocale::sizeRowsAreReadBackInSystemLocale()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QFont font(u"DejaVu Serif"_s);
    font.setPointSizeF(12.5);
    chooser.setFont(font);
    // The row number is kept because the custom size borrows an existing row: 12,5 stands where 12
    // belongs, and the text returns to 12 once 20 is chosen.
    const int custom = parts.size->currentRow();
    QCOMPARE(parts.size->item(custom)->text(), u"12,5"_s);

    QSignalSpy selected(&chooser, &UxFontChooser::fontSelected);
    parts.size->setCurrentRow(parts.texts(parts.size).indexOf(u"20"_s));
    QCOMPARE(chooser.font().pointSizeF(), 20.0);
    QCOMPARE(parts.size->item(custom)->text(), u"12"_s);
    // A custom size typed into the spin box is shown with a comma as well.
    parts.spin->setValue(17.5);
    QCOMPARE(parts.currentText(parts.size), u"17,5"_s);
    QCOMPARE(chooser.font().pointSizeF(), 17.5);
    // One signal belongs to the row change to 20 and one to the spin box; the setFont() call
    // happened before the spy existed.
    QCOMPARE(selected.size(), 2);
}

void TestUxFontChooserLocale::bitmapSizesStayWholeNumbers()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    chooser.setFont(QFont(u"Fixed"_s, 10));
    // An empty list would let the loop below pass without checking a single row.
    QVERIFY(!parts.texts(parts.size).isEmpty());
    for (const QString &text : parts.texts(parts.size))
        QVERIFY2(!text.contains(u',') && !text.contains(u'.'), qPrintable(text));
}

QTEST_MAIN(TestUxFontChooserLocale)
#include "tst_uxfontchooser_locale.moc"
