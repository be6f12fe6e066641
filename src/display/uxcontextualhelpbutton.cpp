/*
 * A tool button that shows a help text both as its tooltip and in a popup opened by a press.
 * init() builds the popup once from a label inside a widget action; after that
 * setContextualHelpText() keeps tooltip, label and accessible description in step. The label holds
 * the text that contextualHelpText() returns. An optional other widget lends its height to
 * sizeHint(), so that the button can match its neighbour.
 */
#include "uxcontextualhelpbutton.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QWidgetAction>

class UxContextualHelpButtonPrivate
{
    Q_DECLARE_PUBLIC(UxContextualHelpButton)
public:
    explicit UxContextualHelpButtonPrivate(UxContextualHelpButton *q)
        : q_ptr(q)
    {
    }

    void init(const QString &text, const QWidget *heightHint);

    UxContextualHelpButton *const q_ptr;
    QLabel *popupLabel = nullptr;
    // Not owned. It turns null when the widget is destroyed, and sizeHint() then falls back to the
    // button's own height.
    QPointer<const QWidget> heightHintWidget;
};

void UxContextualHelpButtonPrivate::init(const QString &text, const QWidget *heightHint)
{
    Q_Q(UxContextualHelpButton);
    heightHintWidget = heightHint;
    q->setIcon(QIcon::fromTheme(QStringLiteral("help-contextual")));
    q->setAutoRaise(true);
    q->setCursor(Qt::WhatsThisCursor);
    // The button has only an icon, so assistive tools need a name from here.
    q->setAccessibleName(QCoreApplication::translate("QObject", "Contextual Help", "@action:button accessible name"));
    q->setAttribute(Qt::WA_CustomWhatsThis);

    auto *action = new QWidgetAction(q);
    action->setObjectName(QStringLiteral("popupAction"));
    popupLabel = new QLabel(q);
    popupLabel->setObjectName(QStringLiteral("popupLabel"));
    popupLabel->setWordWrap(true);
    popupLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                        | Qt::LinksAccessibleByKeyboard);
    popupLabel->setOpenExternalLinks(true);
    // The action takes ownership of the label and is itself a child of the button, so popupLabel
    // needs no delete.
    action->setDefaultWidget(popupLabel);
    q->addAction(action);
    // With no menu set, QToolButton builds its popup from the actions added to it.
    q->setPopupMode(QToolButton::InstantPopup);
    // Has to come after popupLabel is created, since the setter reads and writes it.
    q->setContextualHelpText(text);
}

UxContextualHelpButton::UxContextualHelpButton(const QString &contextualHelpText, const QWidget *heightHintWidget,
                                               QWidget *parent)
    : QToolButton(parent)
    , d_ptr(new UxContextualHelpButtonPrivate(this))
{
    Q_D(UxContextualHelpButton);
    d->init(contextualHelpText, heightHintWidget);
}

UxContextualHelpButton::UxContextualHelpButton(QWidget *parent)
    : UxContextualHelpButton(QString(), nullptr, parent)
{
}

UxContextualHelpButton::~UxContextualHelpButton() = default;

void UxContextualHelpButton::setContextualHelpText(const QString &contextualHelpText)
{
    Q_D(UxContextualHelpButton);
    // The tooltip is compared as well because setToolTip() can change it separately; setting the
    // same help text again then restores it.
    if (contextualHelpText == toolTip() && contextualHelpText == d->popupLabel->text())
        return;
    setToolTip(contextualHelpText);
    // Markup is removed so that a screen reader gets only the words.
    setAccessibleDescription(QTextDocumentFragment::fromHtml(contextualHelpText).toPlainText());
    d->popupLabel->setText(contextualHelpText);
    // Emitted last, so receivers that call contextualHelpText() already get the new text.
    Q_EMIT contextualHelpTextChanged(contextualHelpText);
}

QString UxContextualHelpButton::contextualHelpText() const
{
    Q_D(const UxContextualHelpButton);
    return d->popupLabel->text();
}

void UxContextualHelpButton::setHeightHintWidget(const QWidget *widget)
{
    Q_D(UxContextualHelpButton);
    d->heightHintWidget = widget;
    // Layouts cache size hints and must be told to ask again.
    updateGeometry();
}

const QWidget *UxContextualHelpButton::heightHintWidget() const
{
    Q_D(const UxContextualHelpButton);
    return d->heightHintWidget.data();
}

QSize UxContextualHelpButton::sizeHint() const
{
    Q_D(const UxContextualHelpButton);
    QSize hint = QToolButton::sizeHint();
    if (const QWidget *widget = d->heightHintWidget.data())
        hint.setHeight(widget->sizeHint().height());
    return hint;
}
