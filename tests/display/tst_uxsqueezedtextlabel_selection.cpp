/*
 * Checks that a selection in a squeezed label copies the text the ellipsis stands for. Each data
 * row names a span around or beside the ellipsis and a mouse button; the test squeezes a label to
 * about half its text, works out from the shown text which part is hidden, selects the span and
 * releases the button. The selection clipboard must then hold the expanded text, or still the
 * earlier sentinel if the button copies nothing.
 */
#include <UxSqueezedTextLabel>

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

// Runs on a platform whose clipboard has a selection mode (X11); the offscreen one has none.
class TestUxSqueezedTextLabelSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void initTestCase() { QVERIFY(QGuiApplication::clipboard()->supportsSelection()); }
    // QTest keeps this setting only for the current test function, so it is made again before each
    // one.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void selectionCopiesWhatTheEllipsisHides_data();
    void selectionCopiesWhatTheEllipsisHides();
};

namespace
{
enum class Span { AroundEllipsis, EllipsisOnly, StartThroughEllipsis, BeforeEllipsis };
}
Q_DECLARE_METATYPE(Span)

void TestUxSqueezedTextLabelSelection::selectionCopiesWhatTheEllipsisHides_data()
{
    QTest::addColumn<Span>("span");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("copies");
    QTest::newRow("ellipsis and its neighbours") << Span::AroundEllipsis << Qt::LeftButton << true;
    QTest::newRow("the ellipsis alone") << Span::EllipsisOnly << Qt::LeftButton << true;
    QTest::newRow("from the start through the ellipsis") << Span::StartThroughEllipsis << Qt::LeftButton << true;
    QTest::newRow("shown text only") << Span::BeforeEllipsis << Qt::LeftButton << true;
    QTest::newRow("right button copies nothing") << Span::AroundEllipsis << Qt::RightButton << false;
}

void TestUxSqueezedTextLabelSelection::selectionCopiesWhatTheEllipsisHides()
{
    QFETCH(Span, span);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, copies);

    const QString full = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QWidget host;
    host.resize(400, 100);
    auto *label = new UxSqueezedTextLabel(full, &host);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setGeometry(0, 0, label->fontMetrics().horizontalAdvance(full) / 2, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QString shown = label->text();
    const qsizetype e = shown.indexOf(QChar(0x2026));
    // At least two characters stay on either side, so the indexes e - 1 and e + 1 used below are
    // valid.
    QVERIFY(e > 1);
    QVERIFY(e < shown.size() - 2);
    // Middle elision keeps a prefix and a suffix of the full text; the rest is hidden.
    const qsizetype suffixLength = shown.size() - e - 1;
    QCOMPARE(shown.left(e), full.left(e));
    QCOMPARE(shown.right(suffixLength), full.right(suffixLength));
    // For example, with e = 15 and a suffix of 16, the 62 characters leave 62 - 15 - 16 = 31
    // hidden ones, starting at index 15.
    const QString hidden = full.mid(e, full.size() - e - suffixLength);

    int start = 0;
    int length = 0;
    QString expected;
    switch (span) {
    case Span::AroundEllipsis:
        start = int(e) - 1;
        length = 3;
        expected = shown.at(e - 1) + hidden + shown.at(e + 1);
        break;
    case Span::EllipsisOnly:
        start = int(e);
        length = 1;
        expected = hidden;
        break;
    case Span::StartThroughEllipsis:
        start = 0;
        length = int(e) + 1;
        expected = full.left(e) + hidden;
        break;
    case Span::BeforeEllipsis:
        start = 1;
        length = 2;
        expected = shown.mid(1, 2);
        break;
    }

    // A known value tells a release that copies nothing from one that copies the wrong text.
    const QString sentinel = QStringLiteral("selection before");
    QGuiApplication::clipboard()->setText(sentinel, QClipboard::Selection);
    // Positions count in the shown text, where the ellipsis is one character; selectedText()
    // therefore still contains the ellipsis, and only the clipboard has the hidden part.
    label->setSelection(start, length);
    QCOMPARE(label->selectedText(), shown.mid(start, length));
    QTest::mouseRelease(label, button, {}, QPoint(5, 5));

    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), copies ? expected : sentinel);
}

QTEST_MAIN(TestUxSqueezedTextLabelSelection)
#include "tst_uxsqueezedtextlabel_selection.moc"
