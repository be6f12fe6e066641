/*
 * Builds and runs a dialog that asks for a password and, depending on its flags, a username, a
 * domain, an anonymous login and whether to keep the password. The constructor runs init(), which
 * creates the form through buildForm() and then hides the parts the flags leave out, so later
 * calls can use the fields without checking them. OK leads to accept(), which queues
 * finishAccept(); that one asks checkPassword(), emits the results and closes the dialog.
 * setKnownLogins() can replace the username field, so code must read it through userEdit each time
 * rather than keep the pointer.
 */
#include "uxpassworddialog.h"

#include <uxpasswordlineedit.h>
#include <uxtitlewidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Holds the widgets and state behind the public class. The widgets are children of the dialog or
// of credentialsGroup, so Qt's parent ownership deletes them and nothing here has to.
class UxPasswordDialogPrivate
{
    Q_DECLARE_PUBLIC(UxPasswordDialog)
public:
    UxPasswordDialogPrivate(UxPasswordDialog *q, UxPasswordDialog::UxPasswordDialogFlags flags)
        : q_ptr(q)
        , flags(flags)
    {
    }

    void init();
    void buildForm();
    void fillPasswordForUser(const QString &username);
    void finishAccept();
    int messageBoxIconSize() const;

    UxPasswordDialog *const q_ptr;
    QLabel *pixmapLabel = nullptr;
    QLabel *prompt = nullptr;
    UxTitleWidget *errorMessage = nullptr;
    QRadioButton *anonymousRadioButton = nullptr;
    QRadioButton *usePasswordButton = nullptr;
    // Parent of the username, domain, password and keep widgets. Enabling or disabling it switches
    // them together when the radio buttons change, and its focus proxy decides which field gets
    // the focus.
    QWidget *credentialsGroup = nullptr;
    QFormLayout *formLayout = nullptr;
    QHBoxLayout *userLayout = nullptr;
    QLabel *userNameLabel = nullptr;
    // Either the plain line edit made by buildForm() or, once setKnownLogins() has been given
    // several logins, the line edit inside userEditCombo.
    QLineEdit *userEdit = nullptr;
    QPushButton *userEditContextHelpButton = nullptr;
    QLabel *domainLabel = nullptr;
    QLineEdit *domainEdit = nullptr;
    QLabel *passwordLabel = nullptr;
    UxPasswordLineEdit *passEdit = nullptr;
    QCheckBox *keepCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Passwords by username for fillPasswordForUser(). It is stored only when setKnownLogins()
    // receives two or more entries; a single login goes straight into the fields.
    QMap<QString, QString> knownLogins;
    // Null until setKnownLogins() first needs a list to choose from.
    QComboBox *userEditCombo = nullptr;
    QIcon icon;
    UxPasswordDialog::UxPasswordDialogFlags flags;
    // Form row at which the next comment goes. It counts the comments added so far, so they stay
    // above the username row in the order they were added.
    int commentRow = 0;
    // True from accept() until finishAccept() starts, so that repeated presses of OK in between
    // queue a single check.
    bool acceptPending = false;
};

// Creates every widget regardless of the flags; init() does the hiding afterwards. This keeps the
// other methods free of null checks on the fields.
void UxPasswordDialogPrivate::buildForm()
{
    Q_Q(UxPasswordDialog);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("UxPasswordDialog"));
    q->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    auto *vBoxLayout = new QVBoxLayout(q);
    vBoxLayout->setObjectName(QStringLiteral("vBoxLayout"));
    // Ties the dialog's size to the layout's size hint, so it follows rows that are shown, hidden
    // or added, and the user cannot resize it.
    vBoxLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto *hboxLayout = new QHBoxLayout;
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    pixmapLabel = new QLabel(q);
    pixmapLabel->setObjectName(QStringLiteral("pixmapLabel"));
    pixmapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hboxLayout->addWidget(pixmapLabel);
    prompt = new QLabel(q);
    prompt->setObjectName(QStringLiteral("prompt"));
    // The prompt is always read as rich text, so a caller of setPrompt() has to escape characters
    // such as < and & if they are meant literally.
    prompt->setTextFormat(Qt::RichText);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    prompt->setWordWrap(true);
    prompt->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    QSizePolicy promptPolicy = prompt->sizePolicy();
    // The stretch hands spare width to the prompt instead of the icon label beside it.
    promptPolicy.setHorizontalStretch(10);
    prompt->setSizePolicy(promptPolicy);
    prompt->setText(QCoreApplication::translate("UxPasswordDialog", "Supply a username and password below.", nullptr));
    hboxLayout->addWidget(prompt);
    vBoxLayout->addLayout(hboxLayout);

    vBoxLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    errorMessage = new UxTitleWidget(q);
    errorMessage->setObjectName(QStringLiteral("errorMessage"));
    vBoxLayout->addWidget(errorMessage);

    anonymousRadioButton =
        new QRadioButton(QCoreApplication::translate("UxPasswordDialog", "No password, use anonymous (or &guest) login",
                                                     "@option:radio"),
                         q);
    anonymousRadioButton->setObjectName(QStringLiteral("anonymousRadioButton"));
    vBoxLayout->addWidget(anonymousRadioButton);
    usePasswordButton =
        new QRadioButton(QCoreApplication::translate("UxPasswordDialog", "Use this password:", "@option:radio"), q);
    usePasswordButton->setObjectName(QStringLiteral("usePasswordButton"));
    // Checked before toggled is connected further down, which does no harm because a new
    // credentialsGroup is enabled already.
    usePasswordButton->setChecked(true);
    vBoxLayout->addWidget(usePasswordButton);

    credentialsGroup = new QWidget(q);
    credentialsGroup->setObjectName(QStringLiteral("credentialsGroup"));
    formLayout = new QFormLayout(credentialsGroup);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setContentsMargins(1, 1, 1, 1);

    userNameLabel =
        new QLabel(QCoreApplication::translate("UxPasswordDialog", "Username:", "@label:textbox"), credentialsGroup);
    userNameLabel->setObjectName(QStringLiteral("userNameLabel"));
    // The username row holds a layout rather than a bare widget, so that the help button can sit
    // beside the field. Code walking the form's field column must therefore expect an item without
    // a widget here.
    userLayout = new QHBoxLayout;
    userLayout->setObjectName(QStringLiteral("horizontalLayout"));
    userEdit = new QLineEdit(credentialsGroup);
    userEdit->setObjectName(QStringLiteral("userEdit"));
    userEdit->setClearButtonEnabled(true);
    userLayout->addWidget(userEdit);
    userEditContextHelpButton = new QPushButton(credentialsGroup);
    userEditContextHelpButton->setObjectName(QStringLiteral("userEditContextHelpButton"));
    userLayout->addWidget(userEditContextHelpButton);
    userNameLabel->setBuddy(userEdit);
    formLayout->addRow(userNameLabel, userLayout);

    domainLabel =
        new QLabel(QCoreApplication::translate("UxPasswordDialog", "Domain:", "@label:textbox"), credentialsGroup);
    domainLabel->setObjectName(QStringLiteral("domainLabel"));
    domainEdit = new QLineEdit(credentialsGroup);
    domainEdit->setObjectName(QStringLiteral("domainEdit"));
    domainEdit->setClearButtonEnabled(true);
    domainLabel->setBuddy(domainEdit);
    formLayout->addRow(domainLabel, domainEdit);

    passwordLabel =
        new QLabel(QCoreApplication::translate("UxPasswordDialog", "Password:", "@label:textbox"), credentialsGroup);
    passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
    passEdit = new UxPasswordLineEdit(credentialsGroup);
    passEdit->setObjectName(QStringLiteral("passEdit"));
    passEdit->setClearButtonEnabled(true);
    passwordLabel->setBuddy(passEdit);
    formLayout->addRow(passwordLabel, passEdit);

    keepCheckBox = new QCheckBox(QCoreApplication::translate("UxPasswordDialog", "Remember password", "@option:check"),
                                 credentialsGroup);
    keepCheckBox->setObjectName(QStringLiteral("keepCheckBox"));
    formLayout->addRow(keepCheckBox);
    vBoxLayout->addWidget(credentialsGroup);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    vBoxLayout->addWidget(buttonBox);

    // Each call puts its second widget right after its first, so the pairs have to run in sequence
    // to form one chain.
    QWidget::setTabOrder(anonymousRadioButton, usePasswordButton);
    QWidget::setTabOrder(usePasswordButton, userEdit);
    QWidget::setTabOrder(userEdit, domainEdit);
    QWidget::setTabOrder(domainEdit, passEdit);
    QWidget::setTabOrder(passEdit, keepCheckBox);

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &UxPasswordDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &UxPasswordDialog::reject);
    // Choosing the anonymous button unchecks this one, and the resulting toggled(false) disables
    // all the credentials at once.
    QObject::connect(usePasswordButton, &QRadioButton::toggled, credentialsGroup, &QWidget::setEnabled);
    // clicked comes only from the user, so changing the mode in code does not move the focus. The
    // group passes the focus on to its proxy, which is the username or the password field.
    QObject::connect(usePasswordButton, &QRadioButton::clicked, credentialsGroup,
                     [this] { credentialsGroup->setFocus(Qt::OtherFocusReason); });
}

void UxPasswordDialogPrivate::init()
{
    Q_Q(UxPasswordDialog);
    q->setWindowTitle(QCoreApplication::translate("UxPasswordDialog", "Password", "@title:window"));
    q->setWindowIcon(QIcon::fromTheme(QStringLiteral("dialog-password"), q->windowIcon()));

    // Must come before everything below, which uses the widgets it creates.
    buildForm();
    errorMessage->hide();

    userEditContextHelpButton->hide();
    userEditContextHelpButton->setFlat(true);
    userEditContextHelpButton->setIcon(QIcon::fromTheme(QStringLiteral("help-contextual")));
    userEditContextHelpButton->setText(QString());
    const QString helpText = QCoreApplication::translate("UxPasswordDialog", "Show Contextual Help", nullptr);
    userEditContextHelpButton->setAccessibleName(helpText);
    userEditContextHelpButton->setToolTip(helpText);
    // Sends the field the same event that a "What's This?" request would, so Qt shows the text set
    // by setUsernameContextHelp(). The lambda reads userEdit when the button is released, so it
    // still finds the right field after setKnownLogins() has replaced it.
    QObject::connect(userEditContextHelpButton, &QPushButton::released, q, [this] {
        QHelpEvent event(QEvent::WhatsThis, QPoint(0, 0), userEdit->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::sendEvent(userEdit, &event);
    });

    if (flags & UxPasswordDialog::WithUsernameLine) {
        userEdit->setFocus();
        credentialsGroup->setFocusProxy(userEdit);
        // Return in the username field moves on to the password. setKnownLogins() has to make this
        // connection again, as it is lost with the old field.
        QObject::connect(userEdit, &QLineEdit::returnPressed, passEdit, [this] { passEdit->setFocus(); });
    } else {
        // Without a username line the domain goes too, even if WithDomainLine is set, and the
        // prompt asks for a password only.
        userNameLabel->hide();
        userEdit->hide();
        domainLabel->hide();
        domainEdit->hide();
        passEdit->setFocus();
        credentialsGroup->setFocusProxy(passEdit);
        prompt->setText(QCoreApplication::translate("UxPasswordDialog", "Supply a password below.", nullptr));
    }

    if (!(flags & UxPasswordDialog::WithAnonymousLogin)) {
        anonymousRadioButton->hide();
        usePasswordButton->hide();
    }
    if (!(flags & UxPasswordDialog::WithDomainLine)) {
        domainLabel->hide();
        domainEdit->hide();
    }
    if (!(flags & UxPasswordDialog::WithKeepPassword))
        keepCheckBox->hide();

    if (flags & UxPasswordDialog::UsernameFixed) {
        userEdit->setReadOnly(true);
        // A fixed username needs no typing, so the focus given to the group goes to the password
        // instead.
        credentialsGroup->setFocusProxy(passEdit);
    }
    domainEdit->setReadOnly(flags & UxPasswordDialog::DomainFixed);
    credentialsGroup->setEnabled(!anonymousRadioButton->isChecked());

    int screenWidth = 0;
    if (const QScreen *screen = q->screen())
        screenWidth = screen->geometry().width();
    // Asks for a quarter of the screen's width, but at least the width the content needs and at
    // most 1000. With a hint of 350, a screen 1920 wide gives 480, and one 5120 wide gives 1280,
    // which is cut to 1000. Without a screen the hint alone counts.
    q->setMinimumWidth(std::min(1000, std::max(screenWidth / 4, q->sizeHint().width())));

    q->setIcon(QIcon::fromTheme(QStringLiteral("dialog-password")));
}

int UxPasswordDialogPrivate::messageBoxIconSize() const
{
    Q_Q(const UxPasswordDialog);
    QStyleOption option;
    option.initFrom(q);
    return q->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, q);
}

// Leaves the password field as it is when the name is not among the known logins, so something
// already typed is not wiped by an unknown username.
void UxPasswordDialogPrivate::fillPasswordForUser(const QString &username)
{
    const auto it = knownLogins.constFind(username);
    if (it != knownLogins.constEnd())
        passEdit->setPassword(it.value());
}

// Second half of accept(), run from the event loop. It either stops at a failed check with the
// dialog still open, or emits the results and closes it.
void UxPasswordDialogPrivate::finishAccept()
{
    Q_Q(UxPasswordDialog);
    // Reset before the check, so that after a refusal the next press of OK can queue another one.
    acceptPending = false;
    if (!q->checkPassword())
        return;
    // A hidden check box counts as unchecked, whatever setKeepPassword() put in it, so receivers
    // are not told to keep a password when the user had no such choice. isVisibleTo() asks whether
    // the box would show along with the dialog.
    const bool keep = keepCheckBox->isChecked() && keepCheckBox->isVisibleTo(q);
    // The values are copied before the first signal, because a receiver may change the fields or
    // delete the dialog.
    const QString password = passEdit->password();
    const bool withUsername = userEdit->isVisibleTo(q);
    const QString username = userEdit->text();
    // A receiver may delete the dialog while handling a signal. The guard then turns null, and the
    // function returns without touching the dialog or this private object again.
    QPointer<UxPasswordDialog> guard(q);
    Q_EMIT q->gotPassword(password, keep);
    if (!guard)
        return;
    if (withUsername) {
        Q_EMIT q->gotUsernameAndPassword(username, password, keep);
        if (!guard)
            return;
    }
    // Calls the base class by name; the dialog's own accept() would only queue another check.
    q->QDialog::accept();
}

UxPasswordDialog::UxPasswordDialog(QWidget *parent, const QFlags<UxPasswordDialogFlag> &flags)
    : QDialog(parent)
    , d_ptr(new UxPasswordDialogPrivate(this, flags))
{
    Q_D(UxPasswordDialog);
    d->init();
}

UxPasswordDialog::~UxPasswordDialog() = default;

void UxPasswordDialog::setPrompt(const QString &prompt)
{
    Q_D(UxPasswordDialog);
    d->prompt->setText(prompt);
    d->prompt->setWordWrap(true);
    QStyleOption option;
    option.initFrom(this);
    const int margins = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, &option, this)
        + style()->pixelMetric(QStyle::PM_LayoutRightMargin, &option, this);
    // A word-wrapped label needs a height that depends on its width, so it is worked out from the
    // dialog's width less the side margins: a width of 400 with margins of 11 and 11 leaves 378.
    // The lower bound of 1 keeps the width positive for a very narrow dialog.
    d->prompt->setMinimumHeight(d->prompt->heightForWidth(std::max(1, width() - margins)));
}

QString UxPasswordDialog::prompt() const
{
    Q_D(const UxPasswordDialog);
    return d->prompt->text();
}

void UxPasswordDialog::setIcon(const QIcon &icon)
{
    Q_D(UxPasswordDialog);
    // The icon itself is kept besides the pixmap, so that icon() returns the full icon and not one
    // rendered size.
    d->icon = icon;
    const int size = d->messageBoxIconSize();
    // Passing the device pixel ratio lets the icon supply a pixmap with enough pixels for a
    // high-density screen.
    d->pixmapLabel->setPixmap(icon.pixmap(QSize(size, size), devicePixelRatioF(), QIcon::Normal, QIcon::Off));
}

QIcon UxPasswordDialog::icon() const
{
    Q_D(const UxPasswordDialog);
    return d->icon;
}

// Also looks up the password of a known login. An empty name just clears the field: there is no
// lookup, and the focus stays where it is.
void UxPasswordDialog::setUsername(const QString &username)
{
    Q_D(UxPasswordDialog);
    d->userEdit->setText(username);
    if (username.isEmpty())
        return;
    d->fillPasswordForUser(username);
    if (d->userEdit->isVisibleTo(this))
        d->passEdit->setFocus();
}

QString UxPasswordDialog::username() const
{
    Q_D(const UxPasswordDialog);
    return d->userEdit->text();
}

void UxPasswordDialog::setPassword(const QString &password)
{
    Q_D(UxPasswordDialog);
    d->passEdit->setPassword(password);
}

QString UxPasswordDialog::password() const
{
    Q_D(const UxPasswordDialog);
    return d->passEdit->password();
}

void UxPasswordDialog::setDomain(const QString &domain)
{
    Q_D(UxPasswordDialog);
    d->domainEdit->setText(domain);
}

QString UxPasswordDialog::domain() const
{
    Q_D(const UxPasswordDialog);
    return d->domainEdit->text();
}

void UxPasswordDialog::setAnonymousMode(bool anonymous)
{
    Q_D(UxPasswordDialog);
    if (anonymous && !(d->flags & WithAnonymousLogin)) {
        // Anonymous mode was not offered by the flags, so its buttons are still hidden. They are
        // shown now, but with the password choice disabled, so the user sees the mode without
        // being able to leave it.
        d->anonymousRadioButton->setVisible(true);
        d->usePasswordButton->setVisible(true);
        d->usePasswordButton->setEnabled(false);
    }
    // Exclusive radio buttons do not uncheck themselves: check the other one instead.
    if (anonymous)
        d->anonymousRadioButton->setChecked(true);
    else
        d->usePasswordButton->setChecked(true);
}

bool UxPasswordDialog::anonymousMode() const
{
    Q_D(const UxPasswordDialog);
    return d->anonymousRadioButton->isChecked();
}

void UxPasswordDialog::setKeepPassword(bool keep)
{
    Q_D(UxPasswordDialog);
    d->keepCheckBox->setChecked(keep);
}

bool UxPasswordDialog::keepPassword() const
{
    Q_D(const UxPasswordDialog);
    return d->keepCheckBox->isChecked();
}

void UxPasswordDialog::setUsernameReadOnly(bool readOnly)
{
    Q_D(UxPasswordDialog);
    d->userEdit->setReadOnly(readOnly);
    // A field that can no longer be edited gives up the focus to the password, where typing still
    // has an effect.
    if (readOnly && d->userEdit->hasFocus())
        d->passEdit->setFocus();
}

// Offers stored logins. An empty map changes nothing, a single entry fills both fields directly,
// and two or more turn the username field into an editable combo box whose choice fills in the
// password.
void UxPasswordDialog::setKnownLogins(const QMap<QString, QString> &knownLogins)
{
    Q_D(UxPasswordDialog);
    if (knownLogins.isEmpty())
        return;
    if (knownLogins.size() == 1) {
        d->userEdit->setText(knownLogins.firstKey());
        d->passEdit->setPassword(knownLogins.first());
        return;
    }
    if (!d->userEditCombo) {
        // The line edit sits in the user row's own layout, beside the help button.
        const int index = std::max(0, d->userLayout->indexOf(d->userEdit));
        // The state of the old field is saved here and given to the combo box's own line edit, so
        // calls such as setUsernameReadOnly() made earlier keep their effect.
        const bool readOnly = d->userEdit->isReadOnly();
        const bool hidden = d->userEdit->isHidden();
        const QString whatsThis = d->userEdit->whatsThis();
        const bool wasFocusProxy = d->credentialsGroup->focusProxy() == d->userEdit;
        // The proxy is taken off the field before the field is deleted, and the flag lets the
        // combo box take over the same role afterwards.
        if (wasFocusProxy)
            d->credentialsGroup->setFocusProxy(nullptr);
        delete d->userEdit;
        d->userEditCombo = new QComboBox(d->credentialsGroup);
        d->userEditCombo->setObjectName(QStringLiteral("userEditCombo"));
        d->userEditCombo->setEditable(true);
        d->userLayout->insertWidget(index, d->userEditCombo);
        // Shown at once rather than from the layout's queued call, so that it can take the focus.
        d->userEditCombo->setHidden(hidden);
        // The combo box creates and owns this line edit. Everything that works through userEdit
        // goes on unchanged from here.
        d->userEdit = d->userEditCombo->lineEdit();
        d->userEdit->setReadOnly(readOnly);
        d->userEdit->setWhatsThis(whatsThis);
        d->userNameLabel->setBuddy(d->userEditCombo);
        setTabOrder(d->userEdit, d->anonymousRadioButton);
        setTabOrder(d->anonymousRadioButton, d->domainEdit);
        setTabOrder(d->domainEdit, d->passEdit);
        setTabOrder(d->passEdit, d->keepCheckBox);
        connect(d->userEdit, &QLineEdit::returnPressed, d->passEdit, [d] { d->passEdit->setFocus(); });
        // textActivated comes from a choice made by the user, so filling the list in code does not
        // overwrite the password field.
        connect(d->userEditCombo, &QComboBox::textActivated, this,
                [d](const QString &text) { d->fillPasswordForUser(text); });
        if (wasFocusProxy)
            d->credentialsGroup->setFocusProxy(d->userEditCombo);
    }
    d->knownLogins = knownLogins;
    // QMap returns its keys in ascending order, so the names are listed sorted.
    d->userEditCombo->addItems(knownLogins.keys());
    d->userEditCombo->setFocus();
}

void UxPasswordDialog::setUsernameContextHelp(const QString &help)
{
    Q_D(UxPasswordDialog);
    d->userEditContextHelpButton->setVisible(true);
    d->userEdit->setWhatsThis(help);
}

// Inserts a read-only line above the input fields, then gives all wrapped labels in the field
// column a new size, because a long label text can narrow the room left for earlier comments too.
void UxPasswordDialog::addCommentLine(const QString &label, const QString &comment)
{
    Q_D(UxPasswordDialog);
    int spacing = d->formLayout->horizontalSpacing();
    // The form reports a negative spacing when it has no single value for it; the style is then
    // asked for the gap between a label and a line edit.
    if (spacing < 0)
        spacing =
            style()->combinedLayoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit, Qt::Horizontal, nullptr, this);

    auto *commentLabel = new QLabel(comment, d->credentialsGroup);
    commentLabel->setWordWrap(true);
    commentLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    d->formLayout->insertRow(d->commentRow, label, commentLabel);
    ++d->commentRow;

    int labelWidth = 0;
    for (int row = 0; row < d->formLayout->rowCount(); ++row) {
        QLayoutItem *item = d->formLayout->itemAt(row, QFormLayout::LabelRole);
        // Rows without a label item, such as the keep check box, are skipped, and so are hidden
        // labels, which take no room in the column.
        if (item && item->widget() && item->widget()->isVisibleTo(this))
            labelWidth = std::max(labelWidth, item->widget()->sizeHint().width());
    }

    QStyleOption option;
    option.initFrom(this);
    const QMargins formMargins = d->formLayout->contentsMargins();
    // What remains for the field column. With a hint of 400, dialog margins of 11 on each side, a
    // spacing of 6, a widest label of 80 and form margins of 1 on each side, this gives 400 - 11 -
    // 86 - 11 - 2 = 290.
    const int width = sizeHint().width() - style()->pixelMetric(QStyle::PM_LayoutLeftMargin, &option, this)
        - (spacing + labelWidth) - style()->pixelMetric(QStyle::PM_LayoutRightMargin, &option, this)
        - formMargins.left() - formMargins.right();
    for (int row = 0; row < d->formLayout->rowCount(); ++row) {
        QLayoutItem *item = d->formLayout->itemAt(row, QFormLayout::FieldRole);
        // The cast yields null for the input fields and for the username row, whose item is a
        // layout, so only text labels are resized.
        auto *fieldLabel = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        if (fieldLabel && fieldLabel->wordWrap())
            fieldLabel->setMinimumSize(width, fieldLabel->heightForWidth(width));
    }
}

// Shows the message and points the user to the field at fault with a bold label and the focus.
// accept() sets the username and password labels back to the normal font on the next try.
void UxPasswordDialog::showErrorMessage(const QString &message, ErrorType type)
{
    Q_D(UxPasswordDialog);
    d->errorMessage->setText(message, UxTitleWidget::ErrorKind);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    switch (type) {
    case UsernameFieldError:
        // With the username line hidden there is nothing to point at, and focusing a hidden field
        // would leave the user nowhere to type.
        if (d->userEdit->isVisibleTo(this)) {
            d->userNameLabel->setFont(bold);
            d->userEdit->setFocus();
        }
        break;
    case PasswordFieldError:
        d->passwordLabel->setFont(bold);
        // The rejected password is removed, so the user starts again from an empty field.
        d->passEdit->clear();
        d->passEdit->setFocus();
        break;
    case DomainFieldError:
        if (d->domainEdit->isVisibleTo(this)) {
            d->domainLabel->setFont(bold);
            d->domainEdit->setFocus();
        }
        break;
    // No further try is possible: the login fields and OK are disabled, while Cancel still works.
    case BlockingError:
        d->userNameLabel->setEnabled(false);
        d->userEdit->setEnabled(false);
        d->passwordLabel->setEnabled(false);
        d->passEdit->setEnabled(false);
        d->keepCheckBox->setEnabled(false);
        // button() returns null if a caller has taken OK out of the box it got from buttonBox().
        if (QPushButton *ok = d->buttonBox->button(QDialogButtonBox::Ok))
            ok->setEnabled(false);
        break;
    case GenericError:
    default:
        break;
    }
    // The message changes the height the dialog needs.
    adjustSize();
}

void UxPasswordDialog::setRevealPasswordAvailable(bool reveal)
{
    Q_D(UxPasswordDialog);
    d->passEdit->setRevealPasswordAvailable(reveal);
}

bool UxPasswordDialog::isRevealPasswordAvailable() const
{
    Q_D(const UxPasswordDialog);
    return d->passEdit->isRevealPasswordAvailable();
}

void UxPasswordDialog::setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode)
{
    Q_D(UxPasswordDialog);
    d->passEdit->setRevealPasswordMode(revealPasswordMode);
}

UxPassword::RevealMode UxPasswordDialog::revealPasswordMode() const
{
    Q_D(const UxPasswordDialog);
    return d->passEdit->revealPasswordMode();
}

QDialogButtonBox *UxPasswordDialog::buttonBox() const
{
    Q_D(const UxPasswordDialog);
    return d->buttonBox;
}

// Decides whether finishAccept() may go on. This implementation agrees to every input; a false
// result leaves the dialog open with no result signal emitted.
bool UxPasswordDialog::checkPassword()
{
    return true;
}

// Only clears the marks of the last error and queues the check, so the dialog is still open when
// this returns. The delay lets the event loop repaint the cleared state before the check runs.
void UxPasswordDialog::accept()
{
    Q_D(UxPasswordDialog);
    if (!d->errorMessage->isHidden())
        d->errorMessage->setText(QString(), Qt::AlignLeft | Qt::AlignVCenter);
    if (!d->passwordLabel->isHidden()) {
        d->passwordLabel->setFont(font());
        d->userNameLabel->setFont(font());
    }
    if (d->acceptPending)
        return;
    d->acceptPending = true;
    // The check runs in the next event-loop pass; the timer belongs to the dialog, so deleting
    // the dialog first cancels it.
    QTimer::singleShot(0, this, [d] { d->finishAccept(); });
}
