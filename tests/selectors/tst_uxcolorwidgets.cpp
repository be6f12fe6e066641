/*
 * Drives a colour button and a colour combo box through Qt Test and checks their stored colour,
 * signals, painted pixels, dialogs, clipboard and drag handling, and accessibility data. Rendering
 * is judged by grabbing widgets, or painting into an image, and reading pixels through the helpers
 * at the top. Dialog tests queue an answer before the event loop runs, then poll until the result
 * arrives. The clipboard and the set of top-level widgets are shared by the whole process, so the
 * first is cleared before a test and the second must be empty after it.
 */
#include <UxColorButton>
#include <UxColorCombo>

#include "modalanswer.h"
#include "selectors/uxcolorcombodelegate.h"
#include "selectors/uxcolormimedata.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

namespace
{
// The distinct colours inside the button's panel, 3 pixels in from the contents rectangle so that
// the panel's shade lines stay out.
QSet<QRgb> panelColors(QWidget *button)
{
    // The 32-bit format lets pixel() return plain RGB values. Its top byte is masked off below, so
    // that entries compare equal to a colour's rgb() masked the same way.
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colors;
    // For an 80 by 40 button this leaves x from 10 to 69 and y from 8 to 31. QRect's right() and
    // bottom() are the last pixels inside, which is why both loops use <=.
    const QRect area = QRect(QPoint(0, 0), button->size()).adjusted(10, 8, -10, -8);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            colors.insert(image.pixel(x, y) & 0xffffff);
    }
    return colors;
}

// Grabbing renders the widget even when it was never shown, so callers only have to give it a
// size.
QColor centrePixel(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(widget->width() / 2, widget->height() / 2);
}

// Compares the three colour channels separately and ignores alpha. The default tolerance of 1
// absorbs rounding differences between the painter's integer blending and blend().
bool closeTo(const QColor &a, const QColor &b, int tolerance = 1)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Source-over blending onto an opaque colour. For example, (200, 40, 90) with alpha 128 has a =
// 0.502, which gives (100, 20, 45) over black and (227, 147, 172) over white.
QColor blend(const QColor &over, const QColor &under)
{
    const double a = over.alphaF();
    return QColor(qRound(over.red() * a + under.red() * (1 - a)), qRound(over.green() * a + under.green() * (1 - a)),
                  qRound(over.blue() * a + under.blue() * (1 - a)));
}

// Relies on the button being an ancestor of its dialog. Returns null when no dialog exists, and
// that is how tests detect that a closed one has been deleted. A hidden dialog is still found.
QColorDialog *openDialogOf(UxColorButton *button)
{
    return button->findChild<QColorDialog *>();
}

// A drag enter event starts out ignored, so the result is true only if a handler accepted it. The
// mime data stays with the caller.
bool sendDragEnter(QWidget *widget, QMimeData *mime)
{
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// Reports nothing back, so callers judge the drop by the button's colour or its signal. Call it
// after sendDragEnter() has returned true for the same widget.
void sendDrop(QWidget *widget, QMimeData *mime)
{
    QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. A slot
// named with the suffix _data is not a test itself: it fills the table whose rows the slot of the
// same name fetches, and the test then runs once per row.
class TestUxColorWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Colour button
    void buttonEmitsChangedOnlyForANewColor();
    void buttonConstructorsStoreWithoutSignal();
    void buttonPaintsColorOverCheckerboard_data();
    void buttonPaintsColorOverCheckerboard();
    void invalidColorLeavesPanelEmpty();
    void disabledButtonShowsBackground();
    void dialogAcceptedTakesItsColor();
    void dialogRejectedKeepsColor();
    void secondClickRaisesTheOpenDialog();
    void dialogFollowsAlphaFlag();
    void copyPutsColorAndNameOnClipboard();
    void pasteTakesClipboardColor_data();
    void pasteTakesClipboardColor();
    void dragEnterAcceptsColorData_data();
    void dragEnterAcceptsColorData();
    void dropOfUndecodableDataKeepsColor();
    void colorDragCarriesSwatch();
    void draggingOutReleasesTheButton();
    void buttonIsAccessible();

    // Colour combo
    void newComboListsStandardColors();
    void setColorSelectsListedRowOrCustom_data();
    void setColorSelectsListedRowOrCustom();
    void invalidColorIsIgnoredByCombo();
    void setColorsReplacesTheList();
    void emptyListIsRefilledBySetColor();
    void choosingCustomRunsTheDialog_data();
    void choosingCustomRunsTheDialog();
    void highlightingFollowsTheRow();
    void closedComboPaintsCurrentSwatch_data();
    void closedComboPaintsCurrentSwatch();
    void delegatePaintsSwatchAndReadableText_data();
    void delegatePaintsSwatchAndReadableText();
    void comboIsAccessible();
};

void TestUxColorWidgets::init()
{
    // The negative lookahead matches each warning that does not begin with the quoted text, so
    // those fail the test while that one platform message is let through. Qt Test drops this
    // setting when a test function ends, so it has to be made again here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    // Without this, a colour copied by one test could still be there for the next.
    QGuiApplication::clipboard()->clear();
}

void TestUxColorWidgets::cleanup()
{
    // Widgets local to a test are gone by now, so whatever is left was leaked, such as a dialog
    // without a parent or a widget never deleted.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxColorWidgets::buttonEmitsChangedOnlyForANewColor()
{
    UxColorButton button;
    QSignalSpy spy(&button, &UxColorButton::changed);
    button.setColor(Qt::red);
    button.setColor(Qt::red);
    // Two identical calls give one signal: the second finds the colour already stored.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(Qt::red));
    // An invalid colour counts as a new value too. It is stored and announced, unlike in the
    // combo, which ignores it.
    button.setColor(QColor());
    QCOMPARE(spy.count(), 2);
    QVERIFY(!button.color().isValid());
    QCOMPARE(button.property("color").value<QColor>(), QColor());
}

void TestUxColorWidgets::buttonConstructorsStoreWithoutSignal()
{
    UxColorButton plain;
    QVERIFY(!plain.color().isValid());
    QVERIFY(!plain.defaultColor().isValid());
    QVERIFY(!plain.isAlphaChannelEnabled());
    QVERIFY(plain.acceptDrops());

    // Passing a current and a default colour must keep them apart: green is stored as the colour
    // and blue as the default.
    UxColorButton withDefault(Qt::green, Qt::blue);
    QCOMPARE(withDefault.color(), QColor(Qt::green));
    QCOMPARE(withDefault.defaultColor(), QColor(Qt::blue));
    QVERIFY(withDefault.text().isEmpty());

    // The user property is what Qt's item delegates and data mappers read and write by default, so
    // an editor built on this button exchanges its colour without extra code.
    const QMetaProperty user = UxColorButton::staticMetaObject.userProperty();
    QCOMPARE(user.name(), "color");
}

void TestUxColorWidgets::buttonPaintsColorOverCheckerboard_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("opaque") << 255 << Qt::LeftToRight;
    // The edge just below opaque. The two blends differ by a single step per channel, (199, 40,
    // 90) against (200, 41, 91), so it is the count of two colours that shows the checkerboard was
    // still painted.
    QTest::newRow("alpha 254") << 254 << Qt::LeftToRight;
    QTest::newRow("half") << 128 << Qt::LeftToRight;
    QTest::newRow("half, right to left") << 128 << Qt::RightToLeft;
}

void TestUxColorWidgets::buttonPaintsColorOverCheckerboard()
{
    QFETCH(int, alpha);
    QFETCH(Qt::LayoutDirection, direction);
    const QColor color(200, 40, 90, alpha);
    UxColorButton button(color);
    button.setLayoutDirection(direction);
    button.resize(80, 40);
    const QSet<QRgb> colors = panelColors(&button);
    // An opaque colour hides the squares completely, so the sampled area must hold exactly one
    // colour.
    if (alpha == 255) {
        QCOMPARE(colors, QSet<QRgb>{QColor(200, 40, 90).rgb() & 0xffffff});
        return;
    }
    // The colour blended over the black and over the white squares, nothing else.
    QCOMPARE(colors.size(), 2);
    // The painter may round differently from blend(), so the colours found are matched with a
    // tolerance instead of being looked up in the set.
    const QColor overBlack = blend(color, Qt::black);
    const QColor overWhite = blend(color, Qt::white);
    for (QRgb rgb : colors)
        QVERIFY2(closeTo(QColor(rgb), overBlack) || closeTo(QColor(rgb), overWhite), qPrintable(QColor(rgb).name()));
}

void TestUxColorWidgets::invalidColorLeavesPanelEmpty()
{
    // A plain push button of the same size supplies the expected pixel, which keeps the test
    // independent of the style and palette in use.
    QPushButton reference;
    reference.resize(80, 40);
    UxColorButton button(Qt::red);
    button.resize(80, 40);
    // Starting from red and then clearing shows that the old colour is no longer painted, not
    // merely that an unset button is empty.
    button.setColor(QColor());
    QCOMPARE(centrePixel(&button), centrePixel(&reference));
}

void TestUxColorWidgets::disabledButtonShowsBackground()
{
    UxColorButton button(Qt::red);
    button.resize(80, 40);
    button.setEnabled(false);
    // The stored red must not show through while the button is disabled. The expected colour comes
    // from the palette's disabled group.
    QCOMPARE(centrePixel(&button), button.palette().color(QPalette::Disabled, button.backgroundRole()));
}

void TestUxColorWidgets::dialogAcceptedTakesItsColor()
{
    UxColorButton button(Qt::red);
    QSignalSpy spy(&button, &UxColorButton::changed);
    QColor initial;
    // Queued before the click but run only once the event loop turns, here inside QTRY_COMPARE.
    // The lambda writes to a local by reference, which is sound because the test waits for its
    // effect before returning. Using the button as context drops the call if the button dies
    // first.
    QTimer::singleShot(0, &button, [&] {
        QColorDialog *dialog = openDialogOf(&button);
        QVERIFY(dialog);
        initial = dialog->currentColor();
        dialog->setCurrentColor(Qt::blue);
        dialog->accept();
    });
    button.click();
    QColorDialog *dialog = openDialogOf(&button);
    QVERIFY(dialog);
    // These checks run straight after click(), which must therefore return with the dialog still
    // open: it is modeless and does not block the caller.
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(initial, QColor(Qt::red));
    QCOMPARE(button.color(), QColor(Qt::blue));
    // The dialog deletes itself once closed.
    QTRY_VERIFY(!openDialogOf(&button));
}

void TestUxColorWidgets::dialogRejectedKeepsColor()
{
    UxColorButton button(Qt::red, Qt::yellow);
    QSignalSpy spy(&button, &UxColorButton::changed);
    button.click();
    // QPointer turns null when the dialog is destroyed, so the wait below ends at the actual
    // deletion and not merely when the dialog is hidden.
    QPointer<QColorDialog> dialog = openDialogOf(&button);
    QVERIFY(dialog);
    dialog->setCurrentColor(Qt::blue);
    QTimer::singleShot(0, dialog, &QDialog::reject);
    QTRY_VERIFY(!dialog);
    // The colour stays at red. Neither the blue chosen in the dialog nor the yellow default may
    // replace it.
    QCOMPARE(button.color(), QColor(Qt::red));
    QCOMPARE(spy.count(), 0);
}

void TestUxColorWidgets::secondClickRaisesTheOpenDialog()
{
    UxColorButton button(Qt::red);
    button.click();
    QColorDialog *first = openDialogOf(&button);
    QVERIFY(first);
    // Hiding is not closing: the dialog stays alive as the button's child, and the next click has
    // to show this one again instead of creating a second.
    first->hide();
    button.setColor(Qt::green);
    button.click();
    QCOMPARE(button.findChildren<QColorDialog *>().size(), 1);
    QVERIFY(first->isVisible());
    // Colour changes made meanwhile do not reach the open dialog.
    QCOMPARE(first->currentColor(), QColor(Qt::red));
    // Closing leads to deletion, so the following click builds a new dialog, and that one starts
    // from the green set in the meantime.
    first->close();
    QTRY_VERIFY(!openDialogOf(&button));
    button.click();
    QVERIFY(openDialogOf(&button));
    QCOMPARE(openDialogOf(&button)->currentColor(), QColor(Qt::green));
    openDialogOf(&button)->close();
    QTRY_VERIFY(!openDialogOf(&button));
}

void TestUxColorWidgets::dialogFollowsAlphaFlag()
{
    UxColorButton button(QColor(10, 20, 30, 40));
    button.click();
    QVERIFY(!openDialogOf(&button)->testOption(QColorDialog::ShowAlphaChannel));
    // The first dialog must be gone before the flag changes, otherwise the next click would bring
    // back the same dialog without its alpha option.
    openDialogOf(&button)->close();
    QTRY_VERIFY(!openDialogOf(&button));

    button.setAlphaChannelEnabled(true);
    QVERIFY(button.isAlphaChannelEnabled());
    button.click();
    QColorDialog *dialog = openDialogOf(&button);
    QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
    // With the option on, the alpha of 40 reaches the dialog, and an accepted colour brings its
    // own alpha of 4 back to the button.
    QCOMPARE(dialog->currentColor().alpha(), 40);
    dialog->setCurrentColor(QColor(1, 2, 3, 4));
    QTimer::singleShot(0, dialog, &QDialog::accept);
    QTRY_COMPARE(button.color(), QColor(1, 2, 3, 4));
}

void TestUxColorWidgets::copyPutsColorAndNameOnClipboard()
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Copy);
    QVERIFY(!bindings.isEmpty());
    // A platform can have several shortcuts for copying, and each must work. The clipboard is
    // cleared and the button created anew each time, so one binding cannot pass on the result of
    // another.
    for (const QKeySequence &binding : bindings) {
        QGuiApplication::clipboard()->clear();
        UxColorButton button(QColor(18, 52, 86, 120));
        QTest::keyClick(&button, binding[0].key(), binding[0].keyboardModifiers());
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY2(mime && mime->hasColor(), qPrintable(binding.toString()));
        QCOMPARE(mime->colorData().value<QColor>(), QColor(18, 52, 86, 120));
        // The name holds red, green and blue only: 18, 52 and 86 are 12, 34 and 56 in hexadecimal.
        // The alpha of 120 survives only in the colour data.
        QCOMPARE(mime->text(), QStringLiteral("#123456"));
    }
}

void TestUxColorWidgets::pasteTakesClipboardColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colorData");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("name of red") << QStringLiteral("#ff0000") << QColor() << QColor(Qt::red);
    QTest::newRow("short name") << QStringLiteral("#0f0") << QColor() << QColor(Qt::green);
    QTest::newRow("colour datum wins") << QStringLiteral("#ff0000") << QColor(1, 2, 3, 4) << QColor(1, 2, 3, 4);
    // In the rows without a usable colour the expected result is an invalid colour, not the old
    // blue: pasting clears the button. A drop of unreadable text behaves differently and keeps the
    // colour.
    QTest::newRow("no colour") << QStringLiteral("hello there") << QColor() << QColor();
    QTest::newRow("hash but no colour") << QStringLiteral("#nothing") << QColor() << QColor();
    QTest::newRow("empty clipboard") << QString() << QColor() << QColor();
}

void TestUxColorWidgets::pasteTakesClipboardColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, colorData);
    QFETCH(QColor, expected);
    auto *mime = new QMimeData;
    // A null string means the row offers no text at all, so the last row puts an empty QMimeData
    // on the clipboard.
    if (!text.isNull())
        mime->setText(text);
    if (colorData.isValid())
        mime->setColorData(colorData);
    // The clipboard takes ownership of the data, so it is allocated with new and not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);

    const QKeySequence paste = QKeySequence::keyBindings(QKeySequence::Paste).value(0);
    UxColorButton button(Qt::blue);
    QSignalSpy spy(&button, &UxColorButton::changed);
    QTest::keyClick(&button, paste[0].key(), paste[0].keyboardModifiers());
    QCOMPARE(button.color(), expected);
    // Each row's expected colour differs from the initial blue, so exactly one signal is due, also
    // where the result is invalid.
    QCOMPARE(spy.count(), 1);
}

void TestUxColorWidgets::dragEnterAcceptsColorData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withColor");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QColor>("afterDrop");
    QTest::newRow("colour datum") << QString() << true << true << true << QColor(Qt::magenta);
    // These rows fix the limits of the text check: "#0f0" with four characters passes, "#0f" with
    // three does not, and the hash has to come first.
    QTest::newRow("four characters") << QStringLiteral("#0f0") << false << true << true << QColor(Qt::green);
    QTest::newRow("three characters") << QStringLiteral("#0f") << false << true << false << QColor(Qt::blue);
    QTest::newRow("no leading hash") << QStringLiteral("ff0000#") << false << true << false << QColor(Qt::blue);
    QTest::newRow("only urls") << QString() << false << true << false << QColor(Qt::blue);
    QTest::newRow("disabled button") << QString() << true << false << false << QColor(Qt::blue);
}

void TestUxColorWidgets::dragEnterAcceptsColorData()
{
    QFETCH(QString, text);
    QFETCH(bool, withColor);
    QFETCH(bool, enabled);
    QFETCH(bool, accepted);
    QFETCH(QColor, afterDrop);
    QMimeData mime;
    if (!text.isNull())
        mime.setText(text);
    if (withColor)
        mime.setColorData(QColor(Qt::magenta));
    // The row with neither text nor colour gets a URL instead. QMimeData can offer URLs as plain
    // text, so this also covers text that lacks a leading hash.
    if (text.isNull() && !withColor)
        mime.setUrls({QUrl(QStringLiteral("file:///tmp/palette.txt"))});

    UxColorButton button(Qt::blue);
    button.setEnabled(enabled);
    QCOMPARE(sendDragEnter(&button, &mime), accepted);
    // Qt delivers a drop only after an accepted enter.
    if (accepted)
        sendDrop(&button, &mime);
    // Refused rows never receive a drop, so for them this confirms that the enter event alone left
    // the blue untouched.
    QCOMPARE(button.color(), afterDrop);
}

void TestUxColorWidgets::dropOfUndecodableDataKeepsColor()
{
    QMimeData mime;
    mime.setText(QStringLiteral("#zzzzzz"));
    UxColorButton button(Qt::blue);
    QSignalSpy spy(&button, &UxColorButton::changed);
    // The text starts with a hash and is long enough, so the enter is accepted without being
    // decoded. Decoding fails only at the drop, which then changes nothing and emits nothing.
    QVERIFY(sendDragEnter(&button, &mime));
    sendDrop(&button, &mime);
    QCOMPARE(button.color(), QColor(Qt::blue));
    QCOMPARE(spy.count(), 0);
}

void TestUxColorWidgets::colorDragCarriesSwatch()
{
    QObject owner;
    // The owner becomes the drag's parent and deletes it at the end of the test, since the drag is
    // never executed here.
    QDrag *drag = createColorDrag(QColor(0, 128, 255), &owner);
    QCOMPARE(drag->parent(), &owner);
    // Qt places the pixmap at the cursor position minus the hot spot, so these negative values put
    // the swatch 5 pixels right of and 7 pixels below the cursor.
    QCOMPARE(drag->hotSpot(), QPoint(-5, -7));
    QVERIFY(drag->mimeData()->hasColor());
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("#0080ff"));
    QCOMPARE(readColorMimeData(drag->mimeData()), QColor(0, 128, 255));

    const QImage image = drag->pixmap().toImage();
    QCOMPARE(image.size(), QSize(25, 20));
    const QColor black(Qt::black);
    // The outline runs along all four edges; the inside is the colour.
    for (int x = 0; x < 25; ++x) {
        QCOMPARE(image.pixelColor(x, 0), black);
        QCOMPARE(image.pixelColor(x, 19), black);
    }
    for (int y = 0; y < 20; ++y) {
        QCOMPARE(image.pixelColor(0, y), black);
        QCOMPARE(image.pixelColor(24, y), black);
    }
    // The corners just inside the one-pixel outline: with 25 by 20 pixels, the interior runs from
    // 1 to 23 across and from 1 to 18 down.
    QCOMPARE(image.pixelColor(1, 1), QColor(0, 128, 255));
    QCOMPARE(image.pixelColor(23, 18), QColor(0, 128, 255));
}

void TestUxColorWidgets::draggingOutReleasesTheButton()
{
    UxColorButton button(Qt::red);
    button.resize(80, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(button.isDown());
    // A short move stays a press.
    QMouseEvent shortMove(QEvent::MouseMove, QPointF(11, 10), button.mapToGlobal(QPointF(11, 10)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &shortMove);
    QVERIFY(button.isDown());
    // Five pixels past the platform's drag threshold, so the move counts as a drag whatever that
    // distance is set to.
    const QPointF far(10 + QApplication::startDragDistance() + 5, 10);
    QMouseEvent longMove(QEvent::MouseMove, far, button.mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &longMove);
    QVERIFY(!button.isDown());
    // The long move already took the button out of its pressed state, so this release must not
    // complete a click, which would open the colour dialog.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, far.toPoint());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(button.color(), QColor(Qt::red));
}

void TestUxColorWidgets::buttonIsAccessible()
{
    UxColorButton button(QColor(255, 0, 0));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The interface is fetched once and read again after each change, so its value has to be taken
    // from the button's current colour.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Color"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("#ff0000"));
    QVERIFY(iface->state().focusable);
    button.setColor(QColor(0, 0, 255, 128));
    // A translucent colour is reported with alpha first: 128 is hexadecimal 80, followed by 0000ff
    // for blue. An opaque colour is reported without the alpha digits.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("#800000ff"));
    button.setColor(QColor());
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("No color"));
    button.setAccessibleName(QStringLiteral("Background"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Background"));

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The accessible press must have the same effect as a mouse click, that is, open the dialog.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(openDialogOf(&button));
    openDialogOf(&button)->close();
    QTRY_VERIFY(!openDialogOf(&button));
}

void TestUxColorWidgets::newComboListsStandardColors()
{
    UxColorCombo combo;
    QCOMPARE(combo.color(), QColor(Qt::white));
    // Row 0 is the custom entry and the 26 standard colours follow, so colour i of colors() sits
    // in row i + 1. White is colour 0, hence the current index of 1.
    QCOMPARE(combo.count(), 27);
    QCOMPARE(combo.maxVisibleItems(), 13);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("Custom\u2026"));
    QVERIFY(!combo.itemData(0, Qt::UserRole + 1).isValid());
    QVERIFY(qobject_cast<UxColorComboDelegate *>(combo.itemDelegate()));
    const QList<QColor> colors = combo.colors();
    QCOMPARE(colors.size(), 26);
    QCOMPARE(colors.at(0), QColor(255, 255, 255));
    QCOMPARE(colors.at(12), QColor(255, 0, 0));
    QCOMPARE(colors.at(20), QColor(128, 64, 0));
    QCOMPARE(colors.at(25), QColor(128, 0, 128));
    for (int row = 1; row < combo.count(); ++row) {
        // Colour rows carry no text; their colour is stored as item data for the delegate to
        // paint.
        QVERIFY(combo.itemText(row).isEmpty());
        QCOMPARE(combo.itemData(row, Qt::UserRole + 1).value<QColor>(), colors.at(row - 1));
    }
}

void TestUxColorWidgets::setColorSelectsListedRowOrCustom_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("custom");
    // Red is entry 12 of the standard list, so it sits in row 13.
    QTest::newRow("standard red") << QColor(255, 0, 0) << 13 << false;
    QTest::newRow("last standard") << QColor(128, 0, 128) << 26 << false;
    // For an unlisted colour the expected index is 1, the same as in a new combo. It is
    // isCustomColor(), not the index, that tells such a colour from a listed one.
    QTest::newRow("not listed") << QColor(1, 2, 3) << 1 << true;
    // Alpha takes part in the comparison, so a translucent red does not match the opaque red in
    // the list.
    QTest::newRow("listed rgb with alpha") << QColor(255, 0, 0, 100) << 1 << true;
}

void TestUxColorWidgets::setColorSelectsListedRowOrCustom()
{
    QFETCH(QColor, color);
    QFETCH(int, row);
    QFETCH(bool, custom);
    UxColorCombo combo;
    // The combo has an activated signal taking a colour next to QComboBox's own one taking an
    // index, so the overload has to be named.
    QSignalSpy activated(&combo, qOverload<const QColor &>(&UxColorCombo::activated));
    combo.setColor(color);
    QCOMPARE(combo.color(), color);
    QCOMPARE(combo.currentIndex(), row);
    QCOMPARE(combo.isCustomColor(), custom);
    // Row 0 remembers a custom colour only once one has been set. Choosing a listed colour leaves
    // it without data.
    QCOMPARE(combo.itemData(0, Qt::UserRole + 1).value<QColor>(), custom ? color : QColor());
    QCOMPARE(activated.count(), 0);
}

void TestUxColorWidgets::invalidColorIsIgnoredByCombo()
{
    UxColorCombo combo;
    combo.setColor(Qt::red);
    combo.setColor(QColor());
    QCOMPARE(combo.color(), QColor(Qt::red));
    combo.showEmptyList();
    // A valid colour would refill an empty list; an invalid one must return before that happens.
    combo.setColor(QColor());
    QCOMPARE(combo.count(), 0);
}

void TestUxColorWidgets::setColorsReplacesTheList()
{
    UxColorCombo combo;
    const QList<QColor> palette = {QColor(10, 10, 10), QColor(20, 30, 40), QColor(200, 100, 50)};
    combo.setColors(palette);
    QCOMPARE(combo.count(), 4);
    QCOMPARE(combo.colors(), palette);
    // Replacing the list keeps the current colour, even though white is not among the new entries.
    QCOMPARE(combo.color(), QColor(Qt::white));
    combo.setColor(QColor(20, 30, 40));
    QCOMPARE(combo.currentIndex(), 2);
    QVERIFY(!combo.isCustomColor());
    // Red is a standard colour, but the list now holds only the three given ones, so it counts as
    // custom.
    combo.setColor(QColor(255, 0, 0));
    QVERIFY(combo.isCustomColor());

    // An empty list does not mean an empty combo: it brings back the standard colours.
    combo.setColors({});
    QCOMPARE(combo.count(), 27);
    QCOMPARE(combo.colors().size(), 26);
    QCOMPARE(combo.colors().constFirst(), QColor(255, 255, 255));
}

void TestUxColorWidgets::emptyListIsRefilledBySetColor()
{
    UxColorCombo combo;
    combo.showEmptyList();
    QCOMPARE(combo.count(), 0);
    combo.setColor(QColor(0, 0, 128));
    QCOMPARE(combo.count(), 27);
    QCOMPARE(combo.currentIndex(), 25);
    QCOMPARE(combo.color(), QColor(0, 0, 128));
}

void TestUxColorWidgets::choosingCustomRunsTheDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestUxColorWidgets::choosingCustomRunsTheDialog()
{
    QFETCH(bool, accept);
    UxColorCombo combo;
    const QColor custom(1, 2, 3);
    // Setting a custom colour and then a listed one leaves the first stored in row 0 while the
    // second is current. The dialog should then start from the stored colour and not from green.
    combo.setColor(custom);
    combo.setColor(QColor(0, 255, 0));
    QVERIFY(!combo.isCustomColor());
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy activated(&combo, qOverload<const QColor &>(&UxColorCombo::activated));
    QColor initial;
    // Registered before the popup opens, because the dialog is answered from this callback while
    // the choice is still being handled.
    ModalAnswer::when([&](QWidget *dialog) {
        auto *colorDialog = qobject_cast<QColorDialog *>(dialog);
        QVERIFY(colorDialog);
        initial = colorDialog->currentColor();
        colorDialog->setCurrentColor(QColor(12, 34, 56));
        if (accept)
            colorDialog->accept();
        else
            colorDialog->reject();
    });
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(combo.model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // One activation is due in both rows: cancelling the dialog still counts as having chosen the
    // custom entry.
    QTRY_COMPARE(activated.count(), 1);
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(initial, custom);
    // Highlighting the custom row made its colour current; a cancelled dialog leaves it so.
    const QColor expected = accept ? QColor(12, 34, 56) : custom;
    QCOMPARE(activated.at(0).at(0).value<QColor>(), expected);
    QCOMPARE(combo.color(), expected);
    QVERIFY(combo.isCustomColor());
    QCOMPARE(combo.itemData(0, Qt::UserRole + 1).value<QColor>(), expected);
}

void TestUxColorWidgets::highlightingFollowsTheRow()
{
    UxColorCombo combo;
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy highlighted(&combo, qOverload<const QColor &>(&UxColorCombo::highlighted));
    QSignalSpy activated(&combo, qOverload<const QColor &>(&UxColorCombo::activated));
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    QTRY_VERIFY(view->isVisible());
    // The popup opens on the current row 1, white, so one step down reaches row 2, whose light
    // grey is (192, 192, 192).
    QTest::keyClick(view, Qt::Key_Down);
    QTRY_VERIFY(!highlighted.isEmpty());
    QCOMPARE(highlighted.last().at(0).value<QColor>(), QColor(192, 192, 192));
    // Moving the highlight already changes color(), before anything is activated. Return then only
    // confirms it.
    QCOMPARE(combo.color(), QColor(192, 192, 192));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(combo.currentIndex(), 2);
}

void TestUxColorWidgets::closedComboPaintsCurrentSwatch_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestUxColorWidgets::closedComboPaintsCurrentSwatch()
{
    QFETCH(Qt::LayoutDirection, direction);
    UxColorCombo combo;
    combo.setLayoutDirection(direction);
    combo.resize(120, 30);
    combo.setColor(QColor(0, 0, 255));
    // Two different colours are painted in turn, so the second check fails if the closed combo
    // keeps showing an earlier swatch. The centre lies inside the swatch in both layout
    // directions.
    QCOMPARE(centrePixel(&combo), QColor(0, 0, 255));
    combo.setColor(QColor(1, 200, 3));
    QCOMPARE(centrePixel(&combo), QColor(1, 200, 3));
}

void TestUxColorWidgets::delegatePaintsSwatchAndReadableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QColor>("textColor");
    QTest::newRow("colour row") << QString() << QColor(200, 10, 10) << QColor();
    // Text over a swatch is black on a light colour and white on a dark one. An invalid textColor
    // in this table stands for the palette's normal text colour.
    QTest::newRow("custom over light") << QStringLiteral("Custom\u2026") << QColor(240, 240, 100) << QColor(Qt::black);
    QTest::newRow("custom over dark") << QStringLiteral("Custom\u2026") << QColor(20, 20, 90) << QColor(Qt::white);
    QTest::newRow("custom without colour") << QStringLiteral("Custom\u2026") << QColor() << QColor();
}

void TestUxColorWidgets::delegatePaintsSwatchAndReadableText()
{
    QFETCH(QString, text);
    QFETCH(QColor, swatch);
    QFETCH(QColor, textColor);
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, text);
    if (swatch.isValid())
        model.setData(index, swatch, UxColorComboDelegate::ColorRole);

    UxColorComboDelegate delegate;
    QStyleOptionViewItem option;
    // No view is there to fill in the option, so the test supplies the rectangle, palette and font
    // metrics the delegate needs.
    option.rect = QRect(0, 0, 120, 30);
    option.palette = QApplication::palette();
    option.fontMetrics = QFontMetrics(QApplication::font());
    QCOMPARE(delegate.sizeHint(option, index), QSize(100, option.fontMetrics.height() + 6));

    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    // Painting has to be finished before the image is read.
    painter.end();

    const QColor base = option.palette.color(QPalette::Base);
    if (swatch.isValid()) {
        // The point (110, 15) lies near the right end, clear of the text, so it shows the pure
        // swatch. The corner at (1, 1) must differ, since the swatch keeps a margin around it.
        QCOMPARE(image.pixelColor(110, 15), swatch);
        QVERIFY(image.pixelColor(1, 1) != swatch);
    } else {
        // Without a colour there must be no swatch, so a point where it would be equals one near
        // the item's corner.
        QCOMPARE(image.pixelColor(110, 15), image.pixelColor(118, 28));
    }
    if (text.isEmpty())
        return;
    // The text's pixels, darkest or lightest in the text area, are of the chosen colour.
    const QColor expected = textColor.isValid() ? textColor : option.palette.color(QPalette::Text);
    // Antialiased glyph edges mix with the background, so pixels within 8 steps per channel are
    // counted, and more than five of them suffice as proof of text in that colour, whatever the
    // font.
    int matching = 0;
    for (int y = 4; y < 26; ++y) {
        for (int x = 4; x < 60; ++x)
            matching += closeTo(image.pixelColor(x, y), expected, 8) ? 1 : 0;
    }
    QVERIFY2(matching > 5, qPrintable(QString::number(matching)));
    Q_UNUSED(base)
}

void TestUxColorWidgets::comboIsAccessible()
{
    UxColorCombo combo;
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setColor(QColor(255, 0, 0));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&combo);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Color"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("#ff0000"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo.view()->isVisible());
    // The popup was opened through the accessibility action, so it is closed here before the combo
    // is destroyed.
    combo.hidePopup();
}

// The macro supplies main() with a QApplication, which widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUxColorWidgets)
#include "tst_uxcolorwidgets.moc"
