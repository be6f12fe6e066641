/*
 * Runs tables of inputs through three text helpers: one removes accelerator ampersands from a
 * label, one cuts a bracketed accelerator letter out of a CJK label, and one returns a locale's
 * date format with a four-digit year. A slot with the _data suffix adds rows of input and expected
 * output, and the slot of the same name fetches one row and compares. Rows share no state. Around
 * each row, init turns warnings into failures and cleanup checks that no top-level widget is left
 * behind.
 */
#include "frame/uxtextfunctions.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

class TestUxTextFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The call is static, so it also works here, where the program runs without a QApplication
    // object.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    // Qt Test drops the pattern when a test function ends, so it has to be set again before the
    // next one.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void stripAcceleratorMarkers_data();
    void stripAcceleratorMarkers();
    void stripCjkAcceleratorMark_data();
    void stripCjkAcceleratorMark();
    void stripSurvivesAnyInput_data();
    void stripSurvivesAnyInput();
    void fourDigitYear_data();
    void fourDigitYear();
};

void TestUxTextFunctions::stripAcceleratorMarkers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    const QString cjk = QStringLiteral("\u6587\u4EF6");
    QTest::newRow("marker before letter") << QStringLiteral("&File") << QStringLiteral("File");
    // A doubled ampersand stands for one literal character, so the pair shrinks to one instead of
    // vanishing.
    QTest::newRow("escaped ampersand") << QStringLiteral("Save && Quit") << QStringLiteral("Save & Quit");
    // Only an ampersand with something markable behind it is a marker; before a blank it is plain
    // text and stays.
    QTest::newRow("marker before blank") << QStringLiteral("Fish & Chips") << QStringLiteral("Fish & Chips");
    QTest::newRow("trailing marker") << QStringLiteral("Trailing&") << QStringLiteral("Trailing&");
    QTest::newRow("marker before digit") << QStringLiteral("Level &2") << QStringLiteral("Level 2");
    QTest::newRow("marker before non-ASCII letter") << QStringLiteral("&\u00C9diter") << QStringLiteral("\u00C9diter");
    QTest::newRow("marker in the middle") << QStringLiteral("Sa&ve") << QStringLiteral("Save");
    QTest::newRow("cjk with marked reduced mark") << cjk + QStringLiteral("(&F)") << cjk;
    // Only the three characters "(F)" go; the colon behind them still counts as the end of the
    // label.
    QTest::newRow("cjk reduced mark and colon") << cjk + QStringLiteral("(F):") << cjk + QStringLiteral(":");
    QTest::newRow("cjk reduced mark then ellipsis")
        << cjk + QStringLiteral("(&O)\u2026") << cjk + QStringLiteral("\u2026");
    // The blank that separated the mark from the text has to go with it, or the label would start
    // with a space.
    QTest::newRow("cjk mark opening the label") << QStringLiteral("(&F) ") + cjk << cjk;
    // Text follows the mark, so the brackets stay and just the ampersand inside them is removed.
    QTest::newRow("cjk mark in the middle stays")
        << cjk + QStringLiteral("(&F)") + cjk << cjk + QStringLiteral("(F)") + cjk;
    // Without a CJK character in the label, "(F)" is ordinary text.
    QTest::newRow("ascii reduced mark stays") << QStringLiteral("Open (F)") << QStringLiteral("Open (F)");
    QTest::newRow("escaped pair does not count as accelerator") << cjk + QStringLiteral("&&(F)") << cjk;
}

void TestUxTextFunctions::stripAcceleratorMarkers()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::stripAcceleratorMarkers(label), expected);
}

void TestUxTextFunctions::stripCjkAcceleratorMark_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("expected");

    const QString cjk = QStringLiteral("\u6587\u4EF6");
    // The position is that of the letter, not of the bracket: in this label 2 is the blank, 3 the
    // bracket and 4 the F. The blank before the bracket goes too.
    QTest::newRow("closing mark") << cjk + QStringLiteral(" (F)") << 4 << cjk;
    QTest::newRow("position zero") << QStringLiteral("(F)") << 0 << QStringLiteral("(F)");
    // Position 3 is the last character, so there is no closing bracket to look at behind it.
    QTest::newRow("position at the end") << QStringLiteral("ab(F") << 3 << QStringLiteral("ab(F");
    QTest::newRow("not a bracket") << cjk + QStringLiteral("[F]") << 3 << cjk + QStringLiteral("[F]");
    QTest::newRow("bracketed symbol") << cjk + QStringLiteral("(-)") << 3 << cjk + QStringLiteral("(-)");
    QTest::newRow("negative position") << QStringLiteral("(F)") << -5 << QStringLiteral("(F)");
    QTest::newRow("far past the end") << QStringLiteral("(F)") << 1000 << QStringLiteral("(F)");
}

void TestUxTextFunctions::stripCjkAcceleratorMark()
{
    QFETCH(QString, label);
    QFETCH(int, pos);
    QFETCH(QString, expected);
    QCOMPARE(::stripCjkAcceleratorMark(label, pos), expected);
}

// Strange input must never read out of range (the sanitizer build proves it) and must give
// a sensible result.
void TestUxTextFunctions::stripSurvivesAnyInput_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    // QString compares null and empty as equal, so this row and the next accept either as the
    // result.
    QTest::newRow("null") << QString() << QString();
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("lone ampersand") << QStringLiteral("&") << QStringLiteral("&");
    // 1001 is odd on purpose: 500 pairs become 500 characters, and the last ampersand has no
    // partner and stays, which makes 501.
    QTest::newRow("run of 1001 ampersands") << QString(1001, u'&') << QString(500, u'&') + u'&';
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << QString(QChar(0xD800));
    // Half a surrogate pair is no letter, so the ampersand before it is not taken for a marker.
    QTest::newRow("marker before lone surrogate")
        << QStringLiteral("&") + QChar(0xDC00) << QStringLiteral("&") + QChar(0xDC00);
    QTest::newRow("cjk with unbalanced open bracket") << QStringLiteral("\u6587((((") << QStringLiteral("\u6587((((");
    QTest::newRow("cjk with unbalanced close bracket")
        << QStringLiteral("\u6587)))(F") << QStringLiteral("\u6587)))(F");
    QTest::newRow("cjk bracket at the very end") << QStringLiteral("\u6587(") << QStringLiteral("\u6587(");
    QTest::newRow("cjk ends in marker and bracket") << QStringLiteral("\u6587(&") << QStringLiteral("\u6587(&");
}

void TestUxTextFunctions::stripSurvivesAnyInput()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(::stripAcceleratorMarkers(label), expected);
}

void TestUxTextFunctions::fourDigitYear_data()
{
    QTest::addColumn<QLocale>("locale");
    // The format travels through the table as an int and is cast back to QLocale::FormatType for
    // the call.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    // German short format is "dd.MM.yy"; ISO-like Swedish short format already has four digits.
    QTest::newRow("de short") << QLocale(QLocale::German, QLocale::Germany) << int(QLocale::ShortFormat)
                              << QStringLiteral("dd.MM.yyyy");
    QTest::newRow("sv short") << QLocale(QLocale::Swedish, QLocale::Sweden) << int(QLocale::ShortFormat)
                              << QStringLiteral("yyyy-MM-dd");
    QTest::newRow("en_US short") << QLocale(QLocale::English, QLocale::UnitedStates) << int(QLocale::ShortFormat)
                                 << QStringLiteral("M/d/yyyy");
}

void TestUxTextFunctions::fourDigitYear()
{
    QFETCH(QLocale, locale);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QCOMPARE(::fourDigitYearDateFormat(locale, QLocale::FormatType(format)), expected);
    // The long formats already have a four-digit year. Replacing each "yy" blindly would turn
    // "yyyy" into eight letters, which the search for five in a row catches.
    const QString longFormat = ::fourDigitYearDateFormat(locale, QLocale::LongFormat);
    QVERIFY(!longFormat.contains(QLatin1String("yyyyy")));
}

QTEST_GUILESS_MAIN(TestUxTextFunctions)
#include "tst_uxtextfunctions.moc"
