/*
 * Tests how a new password is scored, how the entry widget turns its two fields into a status, and
 * how the dialog acts on that status. The scoring function is checked against a slow, direct form
 * of its definition, referenceEffectiveLength(). Widget tests reach the inner fields through
 * Fields, which finds them by object name, then change texts or rules and read back status,
 * colours and signals. Dialog tests go on from there to the message, the OK button, the
 * confirmation of a weak password and the final say of checkPassword().
 */
#include "secrecy.h"

#include "passwords/uxpasswordstrength.h"

#include <UxMessageWidget>
#include <UxNewPasswordDialog>
#include <UxNewPasswordWidget>
#include <UxPasswordLineEdit>

#include <modalanswer.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using Status = UxNewPasswordWidget::PasswordStatus;

namespace
{
// The measure exactly as defined: a search of the prefix for every character.
int referenceEffectiveLength(const QString &password)
{
    // The classes do not overlap: an upper-case vowel is Upper, and a lower-case letter outside a,
    // e, i, o and u, such as é, is a Consonant. Whatever is neither a decimal digit nor an
    // upper-case or lower-case letter is Special, surrogates included, because the text is read in
    // UTF-16 units.
    enum Class { Digit, Upper, Vowel, Consonant, Special };
    // Starting from Vowel decides the first character: a leading vowel scores 1, a leading
    // consonant 0.
    Class previous = Vowel;
    int count = 0;
    for (int i = 0; i < password.size(); ++i) {
        const QChar c = password.at(i);
        // A repeated character neither scores nor updates previous, so the next new character is
        // compared with the last new one. The prefix of the first character is empty, so that one
        // always counts as new.
        if (password.left(i).contains(c))
            continue;
        Class current = Special;
        if (c.category() == QChar::Number_DecimalDigit)
            current = Digit;
        else if (c.category() == QChar::Letter_Uppercase)
            current = Upper;
        else if (c.category() == QChar::Letter_Lowercase)
            current = QStringView(u"aeiou").contains(c) ? Vowel : Consonant;
        // A step between consonant and vowel scores nothing, in either direction, while a run of
        // either class scores each time. In "banana" b, a and n give 0 and the rest are repeats;
        // in "bcdfg" b gives 0 and the other four give 1 each.
        if (current == Vowel)
            count += previous != Consonant;
        else if (current == Consonant)
            count += previous != Vowel;
        else
            count += current != previous;
        previous = current;
    }
    return count;
}

// Borrowed pointers to the named children of a password widget, null where none was found, which
// complete() detects. The widget owns them, so they must not be used after it is gone.
struct Fields
{
    explicit Fields(UxNewPasswordWidget *widget)
        : password(widget->findChild<UxPasswordLineEdit *>(u"linePassword"_s))
        , verify(widget->findChild<QLineEdit *>(u"lineVerifyPassword"_s))
        , verifyLabel(widget->findChild<QLabel *>(u"labelVerifyPassword"_s))
        , meterLabel(widget->findChild<QLabel *>(u"labelStrengthMeter"_s))
        , bar(widget->findChild<QProgressBar *>(u"strengthBar"_s))
    {
    }
    bool complete() const { return password && verify && verifyLabel && meterLabel && bar; }

    UxPasswordLineEdit *password;
    QLineEdit *verify;
    QLabel *verifyLabel;
    QLabel *meterLabel;
    QProgressBar *bar;
};

// A dialog whose verdict the test controls. checkPassword() records what it was asked and answers
// with accepting, so a test can see how often the dialog asks and change the answer midway.
class RefusingDialog : public UxNewPasswordDialog
{
public:
    bool checkPassword(const QString &password) override
    {
        checked << password;
        return accepting;
    }
    QStringList checked;
    bool accepting = false;
};
}

class TestUxNewPassword : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void effectiveLengthMatchesDefinition_data();
    void effectiveLengthMatchesDefinition();
    void strengthMeterShowsClampedScore_data();
    void strengthMeterShowsClampedScore();
    void newWidgetIsWeakAndBuilt();
    void statusFollowsFields_data();
    void statusFollowsFields();
    void verificationFieldFollowsLaterPalette_data();
    void verificationFieldFollowsLaterPalette();
    void statusSignalOnlyOnChange();
    void revealHidesVerification();
    void settersClamp();
    void meterVisibility();
    void badInputStaysInRange_data();
    void badInputStaysInRange();
    void widgetAccessibility();

    void newDialogStartsWithOkAndNoMessage();
    void dialogShowsStatus_data();
    void dialogShowsStatus();
    void weakPasswordNeedsConfirmation_data();
    void weakPasswordNeedsConfirmation();
    void strongPasswordRefusedByCheck();
    void dialogForwardsSettings();
};

// The pattern uses a negative lookahead, so any warning fails the test unless its text begins with
// the words given. It is set before each test because Qt Test drops it when a test function ends.
void TestUxNewPassword::init()
{
    // The offscreen platform warns about window features it lacks.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support )"_s));
}

void TestUxNewPassword::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxNewPassword::effectiveLengthMatchesDefinition_data()
{
    QTest::addColumn<QString>("password");
    // A value of -1 means that the row gives no fixed number and is compared with the reference
    // alone.
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("four vowels") << u"aaaa"_s << 1;
    QTest::newRow("alternating") << u"banana"_s << 0;
    QTest::newRow("consonant run") << u"bcdfg"_s << 4;
    QTest::newRow("classes") << u"Ab1#Cd2$"_s << 8;
    QTest::newRow("nine, six effective") << u"Tr0ub4dor"_s << -1;
    QTest::newRow("repeats later") << u"abcabcXYZxyz123123"_s << -1;
    QTest::newRow("upper vowel") << u"AEIOUaeiou"_s << -1;
    QTest::newRow("non-ASCII letters") << u"ÄäßéÉ"_s << -1;
    QTest::newRow("non-BMP") << u"a\U0001F511b\U0001F512"_s << -1;
    QTest::newRow("lone surrogates") << (QString(QChar(0xD800)) + u'a' + QChar(0xDC00) + QChar(0xD800)) << -1;
    QTest::newRow("multi-line") << u"one\ntwo\r\nthree"_s << -1;
    QTest::newRow("digits only") << u"0123456789"_s << 1;
    // 7919 and 900 share no factor, so the first 900 characters are all different and the rest
    // repeat them. That exercises both the scoring and the skipping of repeats on a long text.
    QString mixed;
    for (int i = 0; i < 3000; ++i)
        mixed += QChar(u'!' + (i * 7919) % 900);
    QTest::newRow("3000 varied") << mixed << -1;
}

void TestUxNewPassword::effectiveLengthMatchesDefinition()
{
    QFETCH(QString, password);
    QFETCH(int, expected);
    const int reference = referenceEffectiveLength(password);
    if (expected >= 0)
        QCOMPARE(reference, expected);
    QCOMPARE(uxEffectivePasswordLength(password), reference);
}

void TestUxNewPassword::strengthMeterShowsClampedScore_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("reasonable");
    QTest::addColumn<int>("expected");
    // The rows fit 20 points for a character plus 80 for an effective one, divided by the
    // reasonable length and cut to 100. "aaaa" has 4 characters and effective length 1: (80 + 80)
    // / 8 = 20.
    QTest::newRow("four vowels") << u"aaaa"_s << 8 << 20;
    // Effective length 6: (180 + 480) / 8.
    QTest::newRow("nine characters") << u"Tr0ub4dor"_s << 8 << 82;
    // Ten characters, all effective: (200 + 800) / 8 = 125, shown as 100.
    QTest::newRow("above 100") << u"Ab1#Cd2$Ef"_s << 8 << 100;
    // Here the divisor is 2 although the reasonable length is 1: (20 + 80) / 2 = 50.
    QTest::newRow("reasonable 1 divides by 2") << u"a"_s << 1 << 50;
    QTest::newRow("empty") << QString() << 8 << 0;
}

void TestUxNewPassword::strengthMeterShowsClampedScore()
{
    QFETCH(QString, password);
    QFETCH(int, reasonable);
    QFETCH(int, expected);
    QCOMPARE(referenceEffectiveLength(u"Tr0ub4dor"_s), 6);
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    QVERIFY(fields.complete());
    widget.setReasonablePasswordLength(reasonable);
    fields.password->lineEdit()->setText(password);
    QCOMPARE(fields.bar->value(), expected);
    QCOMPARE(uxPasswordStrength(password, reasonable), expected);
}

void TestUxNewPassword::newWidgetIsWeakAndBuilt()
{
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    QVERIFY(fields.complete());
    QCOMPARE(widget.objectName(), u"UxNewPasswordWidget"_s);
    // The empty password is allowed but scores 0, below the default warning level of 1, which
    // makes it weak.
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::WeakPassword);
    QVERIFY(widget.allowEmptyPasswords());
    QCOMPARE(widget.minimumPasswordLength(), 0);
    QCOMPARE(widget.reasonablePasswordLength(), 8);
    QCOMPARE(widget.passwordStrengthWarningLevel(), 1);
    QCOMPARE(widget.maximumPasswordLength(), QLineEdit().maxLength());
    QCOMPARE(widget.backgroundWarningColor(), widget.palette().color(QPalette::Active, QPalette::Base));
    QCOMPARE(widget.revealPasswordMode(), UxPassword::RevealMode::OnlyNew);
    QVERIFY(widget.isRevealPasswordAvailable());
    QVERIFY(widget.isPasswordStrengthMeterVisible());
    QCOMPARE(fields.verify->echoMode(), QLineEdit::Password);
    QCOMPARE(fields.password->echoMode(), QLineEdit::Password);
    QVERIFY(!fields.bar->isTextVisible());
    QVERIFY(fields.bar->whatsThis().startsWith(u"The password strength meter"_s));
    QCOMPARE(fields.meterLabel->buddy(), fields.bar);
    QCOMPARE(fields.verifyLabel->buddy(), fields.verify);
}

void TestUxNewPassword::statusFollowsFields_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verification");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("warningColour");
    QTest::newRow("empty allowed") << 0 << 1 << QString() << QString() << UxNewPasswordWidget::WeakPassword << false;
    QTest::newRow("empty refused") << 1 << 1 << QString() << QString() << UxNewPasswordWidget::EmptyPasswordNotAllowed
                                   << false;
    QTest::newRow("too short") << 6 << 1 << u"abcde"_s << u"abcde"_s << UxNewPasswordWidget::PasswordTooShort << false;
    // A verification that is a prefix of the password may still be completed, so it gets the
    // status but not the colour. "abd" can no longer grow into "abcdef", and "abcd" is already
    // longer than "abc"; both are coloured.
    QTest::newRow("prefix") << 0 << 1 << u"abcdef"_s << u"abc"_s << UxNewPasswordWidget::PasswordNotVerified << false;
    QTest::newRow("mismatch") << 0 << 1 << u"abcdef"_s << u"abd"_s << UxNewPasswordWidget::PasswordNotVerified << true;
    QTest::newRow("longer verification") << 0 << 1 << u"abc"_s << u"abcd"_s << UxNewPasswordWidget::PasswordNotVerified
                                         << true;
    // "aaaa" scores 20 at the default reasonable length of 8. That is weak below level 50 and
    // strong at level 20, so reaching the level is enough.
    QTest::newRow("weak") << 0 << 50 << u"aaaa"_s << u"aaaa"_s << UxNewPasswordWidget::WeakPassword << false;
    QTest::newRow("at level") << 0 << 20 << u"aaaa"_s << u"aaaa"_s << UxNewPasswordWidget::StrongPassword << false;
}

void TestUxNewPassword::statusFollowsFields()
{
    QFETCH(int, minimum);
    QFETCH(int, level);
    QFETCH(QString, password);
    QFETCH(QString, verification);
    QFETCH(Status, status);
    QFETCH(bool, warningColour);
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    const QColor normal = widget.palette().color(QPalette::Active, QPalette::Base);
    widget.setBackgroundWarningColor(QColor(200, 40, 40));
    widget.setPasswordStrengthWarningLevel(level);
    // A minimum of 1 is set through the other setter. The two describe one rule: empty passwords
    // are allowed exactly when the minimum is 0, and the check below expects that whichever setter
    // was used.
    if (minimum == 1)
        widget.setAllowEmptyPasswords(false);
    else
        widget.setMinimumPasswordLength(minimum);
    QCOMPARE(widget.allowEmptyPasswords(), minimum == 0);
    fields.password->lineEdit()->setText(password);
    fields.verify->setText(verification);
    QCOMPARE(widget.passwordStatus(), status);
    QCOMPARE(widget.password(), password);
    QCOMPARE(fields.verify->palette().color(QPalette::Active, QPalette::Base),
             warningColour ? QColor(200, 40, 40) : normal);
    // The inactive group needs the colour too, or the field would lose it whenever its window is
    // not the active one.
    QCOMPARE(fields.verify->palette().color(QPalette::Inactive, QPalette::Base),
             warningColour ? QColor(200, 40, 40) : normal);
}

void TestUxNewPassword::verificationFieldFollowsLaterPalette_data()
{
    QTest::addColumn<bool>("warningColourSet");
    QTest::addColumn<QString>("verification");
    QTest::addColumn<bool>("tinted");
    QTest::newRow("prefix, tint set") << true << u"Ab"_s << false;
    QTest::newRow("mismatch, tint set") << true << u"Xy"_s << true;
    QTest::newRow("mismatch, no tint") << false << u"Xy"_s << false;
}

void TestUxNewPassword::verificationFieldFollowsLaterPalette()
{
    QFETCH(bool, warningColourSet);
    QFETCH(QString, verification);
    QFETCH(bool, tinted);
    const QColor warning(200, 40, 40);
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    QVERIFY(fields.complete());
    if (warningColourSet)
        widget.setBackgroundWarningColor(warning);
    fields.password->lineEdit()->setText(u"Ab1"_s);
    fields.verify->setText(verification);
    // A dark palette arriving after the fields were filled, as when the desktop switches.
    QPalette dark = widget.palette();
    dark.setColor(QPalette::Base, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    widget.setPalette(dark);
    // Wide enough that the centre of the field, sampled below, lies beyond the two characters at
    // its left end.
    widget.resize(320, widget.sizeHint().height());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QImage image = fields.verify->grab().toImage();
    const QColor pixel = image.pixelColor(image.width() / 2, image.height() / 2);
    QCOMPARE(pixel, tinted ? warning : QColor(35, 38, 41));
    QCOMPARE(widget.backgroundWarningColor(), warningColourSet ? warning : QColor(35, 38, 41));
}

void TestUxNewPassword::statusSignalOnlyOnChange()
{
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    QSignalSpy spy(&widget, &UxNewPasswordWidget::passwordStatusChanged);
    // The keys arrive one at a time. "A" turns the status from weak to not verified and signals
    // once; "b" and "1" leave it there and add nothing.
    QTest::keyClicks(fields.password->lineEdit(), u"Ab1"_s);
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::PasswordNotVerified);
    QCOMPARE(spy.size(), 1);
    QTest::keyClicks(fields.verify, u"Ab"_s);
    QCOMPARE(spy.size(), 1);
    // The last key completes the match. "Ab1" scores (60 + 240) / 8 = 37, above the default level
    // of 1, so the status is strong.
    QTest::keyClicks(fields.verify, u"1"_s);
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::StrongPassword);
    QCOMPARE(spy.size(), 2);
    // Rules that change the outcome signal, others do not.
    widget.setMinimumPasswordLength(2);
    QCOMPARE(spy.size(), 2);
    widget.setMinimumPasswordLength(5);
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::PasswordTooShort);
    QCOMPARE(spy.size(), 3);
}

void TestUxNewPassword::revealHidesVerification()
{
    UxNewPasswordWidget widget;
    widget.show();
    Fields fields(&widget);
    QTest::keyClicks(fields.password->lineEdit(), u"Ab1"_s);
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::PasswordNotVerified);
    // While the password can be read, the verification field is hidden and no longer counts: its
    // being empty stops mattering and the status becomes strong. The second trigger brings the
    // field and its requirement back.
    fields.password->toggleEchoModeAction()->trigger();
    QVERIFY(!fields.verify->isVisible());
    QVERIFY(!fields.verifyLabel->isVisible());
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::StrongPassword);
    fields.password->toggleEchoModeAction()->trigger();
    QVERIFY(fields.verify->isVisible());
    QCOMPARE(widget.passwordStatus(), UxNewPasswordWidget::PasswordNotVerified);

    widget.setRevealPasswordAvailable(false);
    QCOMPARE(widget.revealPasswordMode(), UxPassword::RevealMode::Never);
    QVERIFY(!fields.password->toggleEchoModeAction()->isVisible());
    widget.setRevealPasswordMode(UxPassword::RevealMode::Always);
    QVERIFY(fields.password->toggleEchoModeAction()->isVisible());
}

void TestUxNewPassword::settersClamp()
{
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    // The lower bound is 1: 0 and -5 are both stored as 1. The upper bound, the maximum password
    // length, is tested at the end, where 40 becomes 10.
    for (const auto &[given, stored] : {std::pair{0, 1}, {1, 1}, {2, 2}, {-5, 1}, {12, 12}}) {
        widget.setReasonablePasswordLength(given);
        QCOMPARE(widget.reasonablePasswordLength(), stored);
    }
    for (const auto &[given, stored] : {std::pair{-5, 0}, {0, 0}, {99, 99}, {150, 99}}) {
        widget.setPasswordStrengthWarningLevel(given);
        QCOMPARE(widget.passwordStrengthWarningLevel(), stored);
    }
    widget.setMinimumPasswordLength(-3);
    QCOMPARE(widget.minimumPasswordLength(), 0);
    widget.setMinimumPasswordLength(6);
    // The maximum yields to the minimum: 4 is below 6 and is raised to 6. The fields take the
    // result over as their own limit.
    widget.setMaximumPasswordLength(4);
    QCOMPARE(widget.maximumPasswordLength(), 6);
    QCOMPARE(fields.verify->maxLength(), 6);
    widget.setMaximumPasswordLength(10);
    QCOMPARE(fields.password->lineEdit()->maxLength(), 10);
    widget.setReasonablePasswordLength(40);
    QCOMPARE(widget.reasonablePasswordLength(), 10);
}

void TestUxNewPassword::meterVisibility()
{
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    widget.setPasswordStrengthMeterVisible(false);
    QVERIFY(!widget.isPasswordStrengthMeterVisible());
    // The window is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells that the bar itself was hidden. The widget's getter likewise reports the setting and
    // not what is on screen.
    QVERIFY(fields.bar->isHidden());
    QVERIFY(fields.meterLabel->isHidden());
    widget.setPasswordStrengthMeterVisible(true);
    QVERIFY(widget.isPasswordStrengthMeterVisible());
}

void TestUxNewPassword::badInputStaysInRange_data()
{
    QTest::addColumn<QString>("password");
    // 31 and 0x5000 share no factor, so the first 20480 characters differ and the remaining 9520
    // repeat. The highest possible one is 0x5020, below the surrogate range.
    QString varied;
    for (int i = 0; i < 30000; ++i)
        varied += QChar(0x21 + (i * 31) % 0x5000);
    QTest::newRow("30000 repeated") << QString(30000, u'x');
    QTest::newRow("30000 varied") << varied;
    QTest::newRow("multi-line") << u"line one\nline two"_s;
    QTest::newRow("non-BMP") << u"\U0001F511\U0001F512\U0001F513"_s;
}

void TestUxNewPassword::badInputStaysInRange()
{
    QFETCH(QString, password);
    UxNewPasswordWidget widget;
    Fields fields(&widget);
    widget.setPasswordStrengthWarningLevel(99);
    // A paste of the whole text, then the same into the verification.
    fields.password->lineEdit()->setText(password);
    // Copies what the field kept and not the raw row, as a line edit may alter or cut a text. The
    // two fields then agree, and with no minimum length set only weak and strong are left as
    // outcomes.
    fields.verify->setText(fields.password->password());
    QVERIFY(fields.bar->value() >= 0 && fields.bar->value() <= 100);
    QVERIFY(widget.passwordStatus() == UxNewPasswordWidget::WeakPassword
            || widget.passwordStatus() == UxNewPasswordWidget::StrongPassword);
}

void TestUxNewPassword::widgetAccessibility()
{
    UxNewPasswordWidget widget;
    widget.show();
    Fields fields(&widget);
    QTest::keyClicks(fields.password->lineEdit(), u"Walrus99"_s);
    QTest::keyClicks(fields.verify, u"Walrus99"_s);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(fields.bar);
    QCOMPARE(bar->role(), QAccessible::ProgressBar);
    // Qt takes the accessible name of a widget from the label it is the buddy of, so this check
    // and the one for "Verify:" depend on those links.
    QCOMPARE(bar->text(QAccessible::Name), u"Password strength meter:"_s);
    QVERIFY(bar->valueInterface());
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), fields.bar->value());
    QAccessibleInterface *verify = QAccessible::queryAccessibleInterface(fields.verify);
    QCOMPARE(verify->role(), QAccessible::EditableText);
    QCOMPARE(verify->text(QAccessible::Name), u"Verify:"_s);
    QVERIFY(verify->state().passwordEdit);
    QAccessibleInterface *password = QAccessible::queryAccessibleInterface(fields.password->lineEdit());
    QVERIFY(password->state().passwordEdit);
    // Looks for a part of the password, so a text that shows it cut short is found as well. The
    // expected list is empty.
    QCOMPARE(leaking(exposedTexts(&widget), u"Walrus"_s), QStringList());
}

void TestUxNewPassword::newDialogStartsWithOkAndNoMessage()
{
    UxNewPasswordDialog dialog;
    QCOMPARE(dialog.objectName(), u"UxNewPasswordDialog"_s);
    auto *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
    QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.findChild<UxMessageWidget *>(u"statusMsgWidget"_s)->isHidden());
    QCOMPARE(dialog.password(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
    dialog.setPrompt(u"Choose a password for the vault."_s);
    QCOMPARE(dialog.prompt(), u"Choose a password for the vault."_s);
    auto *icon = dialog.findChild<QLabel *>(u"labelIcon"_s);
    QCOMPARE(icon->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    const QIcon vault(u":/icons/hint.svg"_s);
    dialog.setIcon(vault);
    QCOMPARE(dialog.icon().cacheKey(), vault.cacheKey());
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(size, size));
    QCOMPARE(icon->minimumSize(), icon->sizeHint());
}

void TestUxNewPassword::dialogShowsStatus_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verification");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<UxMessageWidget::MessageType>("type");
    // An empty or mismatched password gives a warning, one that is too short an error. In these
    // cases OK is off; the match in the last row turns it on.
    QTest::newRow("empty") << 1 << QString() << QString() << false << u"Password is empty."_s
                           << UxMessageWidget::Warning;
    QTest::newRow("too short") << 6 << u"abcde"_s << u"abcde"_s << false
                               << u"Password must be at least 6 character(s) long."_s << UxMessageWidget::Error;
    QTest::newRow("one character") << 2 << u"a"_s << u"a"_s << false
                                   << u"Password must be at least 2 character(s) long."_s << UxMessageWidget::Error;
    QTest::newRow("not verified") << 0 << u"abc"_s << u"abd"_s << false << u"Passwords do not match."_s
                                  << UxMessageWidget::Warning;
    QTest::newRow("match") << 0 << u"Ab1#"_s << u"Ab1#"_s << true << u"Passwords match."_s << UxMessageWidget::Positive;
}

void TestUxNewPassword::dialogShowsStatus()
{
    QFETCH(int, minimum);
    QFETCH(QString, password);
    QFETCH(QString, verification);
    QFETCH(bool, okEnabled);
    QFETCH(QString, text);
    QFETCH(UxMessageWidget::MessageType, type);
    UxNewPasswordDialog dialog;
    dialog.show();
    Fields fields(dialog.findChild<UxNewPasswordWidget *>(u"pwdWidget"_s));
    // Start from a mismatch, so that every row ends with a change of status.
    fields.password->lineEdit()->setText(u"zz"_s);
    dialog.setMinimumPasswordLength(minimum);
    fields.password->lineEdit()->setText(password);
    fields.verify->setText(verification);
    auto *message = dialog.findChild<UxMessageWidget *>(u"statusMsgWidget"_s);
    QCOMPARE(message->text(), text);
    QCOMPARE(message->messageType(), type);
    // Waits with a timeout, because the message need not be on screen as soon as its text is set.
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled(), okEnabled);
}

void TestUxNewPassword::weakPasswordNeedsConfirmation_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestUxNewPassword::weakPasswordNeedsConfirmation()
{
    QFETCH(bool, accepted);
    UxNewPasswordDialog dialog;
    // "aaaa" scores 20, far below 99, so accept() has to ask.
    dialog.setPasswordStrengthWarningLevel(99);
    dialog.show();
    Fields fields(dialog.findChild<UxNewPasswordWidget *>());
    fields.password->lineEdit()->setText(u"aaaa"_s);
    fields.verify->setText(u"aaaa"_s);
    QSignalSpy spy(&dialog, &UxNewPasswordDialog::newPassword);
    QString title;
    QStringList buttons;
    // Has to be registered before accept(), which returns only after the question is answered. The
    // handler runs while accept() is still on the stack, so the locals it captures by reference
    // are alive.
    ModalAnswer::when([&](QWidget *box) {
        title = box->windowTitle();
        auto *messageBox = qobject_cast<QMessageBox *>(box);
        const auto all = messageBox->buttons();
        for (QAbstractButton *button : all)
            buttons << button->text().remove(u'&');
        messageBox->button(accepted ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    dialog.accept();
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(title, u"Low Password Strength"_s);
    // The order of the buttons in a box depends on the platform, so they are sorted before the
    // comparison.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"No"_s, u"Yes"_s}));
    // "No" leaves the dialog open, sends no signal and keeps password() empty; "Yes" closes it and
    // hands out the password both ways.
    QCOMPARE(spy.size(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.password(), accepted ? u"aaaa"_s : QString());
    if (accepted)
        QCOMPARE(spy.at(0).at(0).toString(), u"aaaa"_s);
}

void TestUxNewPassword::strongPasswordRefusedByCheck()
{
    RefusingDialog dialog;
    dialog.show();
    Fields fields(dialog.findChild<UxNewPasswordWidget *>());
    // Eight characters, all effective, give (160 + 640) / 8 = 100. The password is strong, so the
    // decision is left to checkPassword().
    fields.password->lineEdit()->setText(u"Ab1#Cd2$"_s);
    fields.verify->setText(u"Ab1#Cd2$"_s);
    QSignalSpy spy(&dialog, &UxNewPasswordDialog::newPassword);
    dialog.accept();
    QCOMPARE(dialog.checked, QStringList{u"Ab1#Cd2$"_s});
    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.size(), 0);
    // A leftover value shows that a refusal clears the output and does not just leave it alone. A
    // null pointer is accepted as well and still gets the verdict.
    QString out = u"stale"_s;
    QVERIFY(!dialog.checkAndGetPassword(&out));
    QCOMPARE(out, QString());
    QVERIFY(!dialog.checkAndGetPassword(nullptr));
    dialog.accepting = true;
    QVERIFY(dialog.checkAndGetPassword(&out));
    QCOMPARE(out, u"Ab1#Cd2$"_s);
    dialog.accept();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(dialog.password(), u"Ab1#Cd2$"_s);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestUxNewPassword::dialogForwardsSettings()
{
    UxNewPasswordDialog dialog;
    auto *widget = dialog.findChild<UxNewPasswordWidget *>();
    // Settings are written on the dialog. Those read back from the inner widget show that they are
    // passed on and not kept in the dialog alone.
    dialog.setAllowEmptyPasswords(false);
    QVERIFY(!widget->allowEmptyPasswords() && !dialog.allowEmptyPasswords());
    dialog.setMinimumPasswordLength(3);
    dialog.setMaximumPasswordLength(20);
    dialog.setReasonablePasswordLength(10);
    dialog.setPasswordStrengthWarningLevel(40);
    dialog.setBackgroundWarningColor(Qt::red);
    dialog.setPasswordStrengthMeterVisible(false);
    dialog.setRevealPasswordMode(UxPassword::RevealMode::Always);
    QCOMPARE(widget->minimumPasswordLength(), 3);
    QCOMPARE(dialog.maximumPasswordLength(), 20);
    QCOMPARE(dialog.reasonablePasswordLength(), 10);
    QCOMPARE(dialog.passwordStrengthWarningLevel(), 40);
    QCOMPARE(dialog.backgroundWarningColor(), QColor(Qt::red));
    QVERIFY(!dialog.isPasswordStrengthMeterVisible());
    QCOMPARE(dialog.revealPasswordMode(), UxPassword::RevealMode::Always);
    QCOMPARE(dialog.property("revealPasswordMode").value<UxPassword::RevealMode>(), UxPassword::RevealMode::Always);
    dialog.setRevealPasswordAvailable(false);
    QVERIFY(!dialog.isRevealPasswordAvailable());
}

QTEST_MAIN(TestUxNewPassword)
#include "tst_uxnewpassword.moc"
