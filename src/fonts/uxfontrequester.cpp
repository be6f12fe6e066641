/*
 * Shows a font preview next to a button that opens the font dialog. The private object holds the
 * font, which setFont() and an accepted dialog change; both paths then refresh the label and emit
 * fontSelected. A click on the button and a left click on the label lead to the same dialog call.
 * The label and button must exist before the text and tool tip updates run, since these use them
 * without a null test.
 */
#include "uxfontrequester.h"

#include "fonts/uxfonthelpers.h"

#include <UxFontChooserDialog>

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

class UxFontRequesterPrivate
{
    Q_DECLARE_PUBLIC(UxFontRequester)
public:
    UxFontRequesterPrivate(UxFontRequester *q, bool onlyFixed)
        : q_ptr(q)
        , fixedOnly(onlyFixed)
    {
    }

    void init();
    void displaySampleText();
    void setToolTip();
    void openDialog();

    UxFontRequester *const q_ptr;
    // Restricts the dialog to fixed-width fonts; setFont() replaces the value given to the
    // constructor.
    bool fixedOnly = false;
    // While this is empty, the label shows the font's name and size instead.
    QString sampleText;
    QString title;
    QFont font;
    // Both widgets are children of the requester, which deletes them; init() sets the pointers
    // once.
    QLabel *label = nullptr;
    QPushButton *button = nullptr;
};

void UxFontRequesterPrivate::init()
{
    Q_Q(UxFontRequester);
    auto *layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(q);
    label->setObjectName(QStringLiteral("sampleLabel"));
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The stretch factor of 1 gives the label the spare width, while the button keeps its
    // preferred width.
    layout->addWidget(label, 1);
    // Without that theme icon the text-less button would be blank: the style's icon stands in.
    const QIcon icon = QIcon::fromTheme(QStringLiteral("document-edit"),
                                        q->style()->standardIcon(QStyle::SP_FileDialogDetailedView, nullptr, q));
    button = new QPushButton(icon, QString(), q);
    button->setObjectName(QStringLiteral("chooseButton"));
    // The button shows no text: a screen reader reads its tool tip as its name.
    button->setAccessibleName(UxFontRequester::tr("Choose font…", "@info:tooltip"));
    layout->addWidget(button);
    // Focus given to the requester goes on to the button. The policy is copied so that tabbing and
    // clicking treat the requester as they would the button.
    q->setFocusProxy(button);
    q->setFocusPolicy(button->focusPolicy());
    QObject::connect(button, &QPushButton::clicked, q, [this] { openDialog(); });
    displaySampleText();
    setToolTip();
    // QLabel has no clicked signal, so the requester watches the label's mouse events in
    // eventFilter().
    label->installEventFilter(q);
}

void UxFontRequesterPrivate::displaySampleText()
{
    label->setFont(font);
    if (!sampleText.isEmpty()) {
        label->setText(sampleText);
        return;
    }
    // A font sized in pixels reports a point size of -1, so its pixel size is shown instead,
    // without a unit. Untranslated, "Fixed [Misc]" at 10.5 points reads "Fixed [Misc] 10.5".
    const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : qreal(font.pixelSize());
    label->setText(QStringLiteral("%1 %2").arg(displayFontName(font.family()),
                                               QString::number(size, 'g', QLocale::FloatingPointShortest)));
}

void UxFontRequesterPrivate::setToolTip()
{
    button->setToolTip(UxFontRequester::tr("Choose font…", "@info:tooltip"));
    label->setToolTip(QString());
    label->setWhatsThis(QString());
    // The title only changes the wording for the label; the button's tool tip is the same in both
    // cases.
    if (title.isEmpty()) {
        label->setToolTip(UxFontRequester::tr("Preview of the selected font", "@info:tooltip"));
        label->setWhatsThis(UxFontRequester::tr("This is a preview of the selected font. You can change it by clicking "
                                                "the \"Choose Font...\" button.",
                                                "@info:whatsthis"));
    } else {
        label->setToolTip(UxFontRequester::tr("Preview of the \"%1\" font", "@info:tooltip").arg(title));
        label->setWhatsThis(UxFontRequester::tr("This is a preview of the \"%1\" font. You can change it by clicking "
                                                "the \"Choose Font...\" button.",
                                                "@info:whatsthis")
                                .arg(title));
    }
}

void UxFontRequesterPrivate::openDialog()
{
    Q_Q(UxFontRequester);
    QPointer<UxFontRequester> guard(q);
    const int result = UxFontChooserDialog::getFont(
        font, fixedOnly ? UxFontChooser::OnlyFixedFonts : UxFontChooser::DisplayFlags(), q->parentWidget());
    // A null guard means the requester was destroyed while the dialog ran, so this return comes
    // before the label and the signal. After a cancel the font is unchanged and nothing is
    // announced.
    if (!guard || result != QDialog::Accepted)
        return;
    displaySampleText();
    Q_EMIT q->fontSelected(font);
}

UxFontRequester::UxFontRequester(QWidget *parent, bool onlyFixed)
    : QWidget(parent)
    , d_ptr(new UxFontRequesterPrivate(this, onlyFixed))
{
    Q_D(UxFontRequester);
    d->init();
}

UxFontRequester::~UxFontRequester() = default;

void UxFontRequester::setFont(const QFont &font, bool onlyFixed)
{
    Q_D(UxFontRequester);
    d->font = font;
    d->fixedOnly = onlyFixed;
    d->displaySampleText();
    // The signal is sent for changes made by the program too, even when the font is the same. A
    // directly connected slot that calls setFont() on this requester without a condition would
    // recurse.
    Q_EMIT fontSelected(d->font);
}

QFont UxFontRequester::font() const
{
    Q_D(const UxFontRequester);
    return d->font;
}

bool UxFontRequester::isFixedOnly() const
{
    Q_D(const UxFontRequester);
    return d->fixedOnly;
}

void UxFontRequester::setSampleText(const QString &text)
{
    Q_D(UxFontRequester);
    d->sampleText = text;
    // The label is refreshed at once; an empty text brings back the name and size.
    d->displaySampleText();
}

QString UxFontRequester::sampleText() const
{
    Q_D(const UxFontRequester);
    return d->sampleText;
}

void UxFontRequester::setTitle(const QString &title)
{
    Q_D(UxFontRequester);
    d->title = title;
    d->setToolTip();
}

QString UxFontRequester::title() const
{
    Q_D(const UxFontRequester);
    return d->title;
}

QLabel *UxFontRequester::label() const
{
    Q_D(const UxFontRequester);
    return d->label;
}

QPushButton *UxFontRequester::button() const
{
    Q_D(const UxFontRequester);
    return d->button;
}

bool UxFontRequester::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxFontRequester);
    // The test of the event type is what makes the cast to QMouseEvent below valid.
    if (watched == d->label
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        if (mouseEvent->button() == Qt::LeftButton && rect().contains(mouseEvent->position().toPoint())) {
            // The press is consumed as well, but the dialog opens on release only. Other mouse
            // buttons and other events go on to the base class.
            if (event->type() == QEvent::MouseButtonRelease)
                d->openDialog();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
