/*
 * Wraps a QLineEdit that hides its text and adds a button inside it to show or hide the password.
 * Whether that button is offered depends on revealMode and revealPossible together; the second is
 * withdrawn when a program fills in a password under OnlyNew, so that a stored secret cannot be
 * uncovered. Each text change and each change of mode goes through updateRevealAction(), which is
 * where the button's visibility is worked out. When the offer ends while the text is readable,
 * hideTextUnlessOffered() masks it again.
 */
#include "uxpasswordlineedit.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPointer>

class UxPasswordLineEditPrivate
{
    Q_DECLARE_PUBLIC(UxPasswordLineEdit)
public:
    explicit UxPasswordLineEditPrivate(UxPasswordLineEdit *q)
        : q_ptr(q)
    {
    }

    void init();
    bool revealOffered() const;
    void updateRevealAction(const QString &text);
    void updateActionText();
    void hideTextUnlessOffered();
    void toggleEchoMode();
    void showContextMenu(const QPoint &pos);

    UxPasswordLineEdit *const q_ptr;
    // Both icons are loaded the first time toggleEchoMode() needs them and then kept.
    QIcon hideIcon;
    QIcon showIcon;
    QLineEdit *lineEdit = nullptr;
    QAction *revealAction = nullptr;
    // False while the current content must not be revealed, whatever the button's state was
    // before. It matters only together with revealMode; see revealOffered().
    bool revealPossible = true;
    // Whether the text came from setPassword() (not empty); kept in every mode, so that
    // switching to OnlyNew later still protects it.
    bool programPassword = false;
    UxPassword::RevealMode revealMode = UxPassword::RevealMode::OnlyNew;
};

// Prefers the icon of the desktop theme and falls back to the one at the given resource path when
// the theme has none.
static QIcon themeIcon(const QString &name, const QString &fallback)
{
    return QIcon::fromTheme(name, QIcon(fallback));
}

void UxPasswordLineEditPrivate::init()
{
    Q_Q(UxPasswordLineEdit);
    auto *layout = new QHBoxLayout(q);
    layout->setObjectName(QStringLiteral("mainlayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    lineEdit = new QLineEdit(q);
    lineEdit->setObjectName(QStringLiteral("passwordlineedit"));
    lineEdit->setEchoMode(QLineEdit::Password);
    // Routes the menu request to showContextMenu(), which can then add the reveal action to the
    // standard entries.
    lineEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    lineEdit->setAccessibleName(QCoreApplication::translate("UxPasswordLineEdit", "Password", "@info:accessible"));
    layout->addWidget(lineEdit);
    // Focus given to the wrapper lands in the line edit, so a caller can treat this widget like a
    // plain field.
    q->setFocusProxy(lineEdit);
    q->setFocusPolicy(lineEdit->focusPolicy());
    q->setSizePolicy(lineEdit->sizePolicy());

    QObject::connect(lineEdit, &QLineEdit::customContextMenuRequested, q,
                     [this](const QPoint &pos) { showContextMenu(pos); });
    QObject::connect(lineEdit, &QLineEdit::textChanged, q, &UxPasswordLineEdit::passwordChanged);

    revealAction =
        new QAction(themeIcon(QStringLiteral("visibility"), QStringLiteral(":/icons/visibility.svg")), QString(), q);
    revealAction->setObjectName(QStringLiteral("visibilityAction"));
    revealAction->setToolTip(
        QCoreApplication::translate("QObject", "Change the visibility of the password", "@info:tooltip"));
    updateActionText();
    lineEdit->addAction(revealAction, QLineEdit::TrailingPosition);
    // Hidden only once added: the line edit shows the button of an action added while hidden.
    revealAction->setVisible(false);
    QObject::connect(revealAction, &QAction::triggered, q, [this] { toggleEchoMode(); });
    QObject::connect(lineEdit, &QLineEdit::textChanged, q, [this](const QString &text) { updateRevealAction(text); });
}

bool UxPasswordLineEditPrivate::revealOffered() const
{
    return revealMode != UxPassword::RevealMode::Never && revealPossible;
}

// A masked field needs some text before the button makes sense, so it appears with the first
// character typed. In clear mode it stays even when the text is emptied; otherwise the user could
// not get back to masked input.
void UxPasswordLineEditPrivate::updateRevealAction(const QString &text)
{
    revealAction->setVisible(revealOffered() && (lineEdit->echoMode() == QLineEdit::Normal || !text.isEmpty()));
}

// The text doubles as the accessible name of the action's button.
void UxPasswordLineEditPrivate::updateActionText()
{
    revealAction->setText(lineEdit->echoMode() == QLineEdit::Password
                              ? QCoreApplication::translate("QObject", "Show Password", "@action:inmenu")
                              : QCoreApplication::translate("QObject", "Hide Password", "@action:inmenu"));
}

// A shown text whose reveal is no longer offered would stay in the clear with no way to hide it.
void UxPasswordLineEditPrivate::hideTextUnlessOffered()
{
    if (!revealOffered() && lineEdit->echoMode() == QLineEdit::Normal)
        toggleEchoMode();
}

// Switches between masked and clear text. Only the way to clear text is checked against
// revealOffered(); masking is always allowed, which hideTextUnlessOffered() relies on. Other echo
// modes are left as they are, though the signal is still emitted.
void UxPasswordLineEditPrivate::toggleEchoMode()
{
    Q_Q(UxPasswordLineEdit);
    if (lineEdit->echoMode() == QLineEdit::Password) {
        // The action may be triggered while hidden (by its shortcut or by code).
        if (!revealOffered())
            return;
        lineEdit->setEchoMode(QLineEdit::Normal);
        if (hideIcon.isNull())
            hideIcon = themeIcon(QStringLiteral("hint"), QStringLiteral(":/icons/hint.svg"));
        revealAction->setIcon(hideIcon);
    } else if (lineEdit->echoMode() == QLineEdit::Normal) {
        if (showIcon.isNull())
            showIcon = themeIcon(QStringLiteral("visibility"), QStringLiteral(":/icons/visibility.svg"));
        revealAction->setIcon(showIcon);
        lineEdit->setEchoMode(QLineEdit::Password);
    }
    updateActionText();
    Q_EMIT q->echoModeChanged(lineEdit->echoMode());
}

void UxPasswordLineEditPrivate::showContextMenu(const QPoint &pos)
{
    // exec() runs its own event loop, in which this widget may be destroyed along with the menu,
    // its child. The pointer is then null and the delete below does nothing; no member is used
    // after exec() for the same reason.
    QPointer<QMenu> menu = lineEdit->createStandardContextMenu();
    if (!menu)
        return;
    if (revealAction->isVisible()) {
        menu->addSeparator();
        updateActionText();
        // The menu does not take ownership of the action, so deleting the menu leaves the button's
        // action intact.
        menu->addAction(revealAction);
    }
    menu->exec(lineEdit->mapToGlobal(pos));
    delete menu;
}

UxPasswordLineEdit::UxPasswordLineEdit(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxPasswordLineEditPrivate(this))
{
    Q_D(UxPasswordLineEdit);
    d->init();
}

UxPasswordLineEdit::~UxPasswordLineEdit() = default;

void UxPasswordLineEdit::setPassword(const QString &password)
{
    Q_D(UxPasswordLineEdit);
    // Setting the text that is already there changes nothing, so a password the user typed is not
    // reclassified as one filled in by the program.
    if (password == d->lineEdit->text())
        return;
    d->programPassword = !password.isEmpty();
    if (d->revealMode == UxPassword::RevealMode::OnlyNew) {
        d->revealPossible = password.isEmpty();
        // Runs before the new text is set, so a field in clear mode is masked first and the new
        // password is never shown.
        d->hideTextUnlessOffered();
    }
    // If the text changes, textChanged triggers updateRevealAction(), so revealPossible has to be
    // up to date by this point.
    d->lineEdit->setText(password);
}

QString UxPasswordLineEdit::password() const
{
    Q_D(const UxPasswordLineEdit);
    return d->lineEdit->text();
}

void UxPasswordLineEdit::clear()
{
    Q_D(UxPasswordLineEdit);
    d->lineEdit->clear();
}

void UxPasswordLineEdit::setClearButtonEnabled(bool enabled)
{
    Q_D(UxPasswordLineEdit);
    d->lineEdit->setClearButtonEnabled(enabled);
}

bool UxPasswordLineEdit::isClearButtonEnabled() const
{
    Q_D(const UxPasswordLineEdit);
    return d->lineEdit->isClearButtonEnabled();
}

void UxPasswordLineEdit::setEchoMode(QLineEdit::EchoMode mode)
{
    Q_D(UxPasswordLineEdit);
    d->lineEdit->setEchoMode(mode);
    d->updateActionText();
    d->updateRevealAction(d->lineEdit->text());
}

QLineEdit::EchoMode UxPasswordLineEdit::echoMode() const
{
    Q_D(const UxPasswordLineEdit);
    return d->lineEdit->echoMode();
}

void UxPasswordLineEdit::setReadOnly(bool readOnly)
{
    Q_D(UxPasswordLineEdit);
    d->lineEdit->setReadOnly(readOnly);
}

bool UxPasswordLineEdit::isReadOnly() const
{
    Q_D(const UxPasswordLineEdit);
    return d->lineEdit->isReadOnly();
}

QLineEdit *UxPasswordLineEdit::lineEdit() const
{
    Q_D(const UxPasswordLineEdit);
    return d->lineEdit;
}

void UxPasswordLineEdit::setRevealPasswordAvailable(bool reveal)
{
    // True selects OnlyNew, so this replaces any other mode chosen earlier.
    setRevealPasswordMode(reveal ? UxPassword::RevealMode::OnlyNew : UxPassword::RevealMode::Never);
}

bool UxPasswordLineEdit::isRevealPasswordAvailable() const
{
    Q_D(const UxPasswordLineEdit);
    // Reports the mode alone. It can be true while the button is hidden, for instance when the
    // field is empty.
    return d->revealMode != UxPassword::RevealMode::Never;
}

void UxPasswordLineEdit::setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode)
{
    Q_D(UxPasswordLineEdit);
    d->revealMode = revealPasswordMode;
    // A password filled in under another mode was recorded but not protected; switching to OnlyNew
    // withdraws the reveal for it now.
    if (revealPasswordMode == UxPassword::RevealMode::OnlyNew && d->programPassword)
        d->revealPossible = false;
    // Masks the text first if the new mode no longer offers the reveal, then the button is updated
    // to match the resulting echo mode.
    d->hideTextUnlessOffered();
    d->updateRevealAction(d->lineEdit->text());
}

UxPassword::RevealMode UxPasswordLineEdit::revealPasswordMode() const
{
    Q_D(const UxPasswordLineEdit);
    return d->revealMode;
}

QAction *UxPasswordLineEdit::toggleEchoModeAction() const
{
    Q_D(const UxPasswordLineEdit);
    return d->revealAction;
}
