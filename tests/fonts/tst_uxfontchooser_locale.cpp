// Runs with a German system locale (set through the environment): size texts use a decimal comma.
#include "fontfixture.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_UxFontChooserLocale : public QObject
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

void tst_UxFontChooserLocale::initTestCase()
{
    QCOMPARE(QLocale::system().decimalPoint(), u","_s);
    QVERIFY(!loadBitmapFonts().isEmpty());
}

void tst_UxFontChooserLocale::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void tst_UxFontChooserLocale::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_UxFontChooserLocale::customSizeUsesSystemDecimalComma()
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

void tst_UxFontChooserLocale::sizeRowsAreReadBackInSystemLocale()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QFont font(u"DejaVu Serif"_s);
    font.setPointSizeF(12.5);
    chooser.setFont(font);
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
    QCOMPARE(selected.size(), 2);
}

void tst_UxFontChooserLocale::bitmapSizesStayWholeNumbers()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    chooser.setFont(QFont(u"Fixed"_s, 10));
    QVERIFY(!parts.texts(parts.size).isEmpty());
    for (const QString &text : parts.texts(parts.size))
        QVERIFY2(!text.contains(u',') && !text.contains(u'.'), qPrintable(text));
}

QTEST_MAIN(tst_UxFontChooserLocale)
#include "tst_uxfontchooser_locale.moc"
