/*
 * Builds a dialog from a page widget and a button box and forwards the page calls to that widget.
 * The constructors all end in init(), which sets up both parts and calls layOut(); replacing
 * either part later runs layOut() again. The button box normally sits inside the page widget as
 * its footer, so the two have to be separated before the page widget is deleted. Either part can
 * be missing, in which case the calls that need it do nothing or return null.
 */
#include "uxpagedialog.h"
#include "uxpagedialog_p.h"

#include "uxpagewidget.h"
#include "uxpagewidgetitem.h"

#include <QPushButton>
#include <QVBoxLayout>

void UxPageDialogPrivate::init(UxPageWidget *widget)
{
    Q_Q(UxPageDialog);
    // A widget passed in becomes a child of the dialog, which then deletes it along with itself.
    if (widget)
        widget->setParent(q);
    else
        widget = new UxPageWidget(q);
    pageWidget = widget;

    buttonBox = new QDialogButtonBox(q);
    buttonBox->setObjectName(QStringLiteral("buttonbox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    layOut();
}

void UxPageDialogPrivate::layOut()
{
    Q_Q(UxPageDialog);
    // A widget accepts a new layout only when it has none, so the old one goes first. Deleting a
    // layout leaves the widgets in it alive.
    delete q->layout();
    auto *layout = new QVBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);

    // Unique connections: laying out again never doubles a signal.
    if (pageWidget) {
        // Qt::UniqueConnection works with pointers to member functions but not with lambdas, so
        // these connections have to keep this form.
        QObject::connect(pageWidget, &UxPageWidget::currentPageChanged, q, &UxPageDialog::currentPageChanged,
                         Qt::UniqueConnection);
        QObject::connect(pageWidget, &UxPageWidget::pageRemoved, q, &UxPageDialog::pageRemoved, Qt::UniqueConnection);
        layout->addWidget(pageWidget);
    } else {
        // Takes up the free space, so that the button box stays at the bottom of a dialog without
        // pages.
        layout->addStretch();
    }

    if (buttonBox) {
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &QDialog::accept, Qt::UniqueConnection);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject, Qt::UniqueConnection);
        if (pageWidget)
            pageWidget->setPageFooter(buttonBox);
        else
            layout->addWidget(buttonBox);
    }
}

UxPageDialog::UxPageDialog(QWidget *parent, Qt::WindowFlags flags)
    : UxPageDialog(*new UxPageDialogPrivate(this), nullptr, parent, flags)
{
}

UxPageDialog::UxPageDialog(UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : UxPageDialog(*new UxPageDialogPrivate(this), widget, parent, flags)
{
}

// Lets a subclass bring its own private object, which is created before the QDialog base, so that
// its constructor must not use the dialog yet. While init() runs, the subclass part of the dialog
// does not exist either; further setup belongs in the subclass constructor.
UxPageDialog::UxPageDialog(UxPageDialogPrivate &dd, UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(&dd)
{
    Q_D(UxPageDialog);
    d->init(widget);
}

UxPageDialog::~UxPageDialog() = default;

void UxPageDialog::setFaceType(FaceType faceType)
{
    Q_D(UxPageDialog);
    // The cast keeps the number, so both FaceType enums have to give the same face the same value.
    if (d->pageWidget)
        d->pageWidget->setFaceType(UxPageView::FaceType(faceType));
    if (layout())
        layout()->setContentsMargins(0, 0, 0, 0);
}

UxPageWidgetItem *UxPageDialog::addPage(QWidget *widget, const QString &name)
{
    Q_D(UxPageDialog);
    // Null means that there is no page widget, as after setPageWidget(nullptr), and that the page
    // was not added.
    return d->pageWidget ? d->pageWidget->addPage(widget, name) : nullptr;
}

void UxPageDialog::addPage(UxPageWidgetItem *item)
{
    Q_D(UxPageDialog);
    if (d->pageWidget)
        d->pageWidget->addPage(item);
}

UxPageWidgetItem *UxPageDialog::insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name)
{
    Q_D(UxPageDialog);
    return d->pageWidget ? d->pageWidget->insertPage(before, widget, name) : nullptr;
}

void UxPageDialog::insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item)
{
    Q_D(UxPageDialog);
    if (d->pageWidget)
        d->pageWidget->insertPage(before, item);
}

UxPageWidgetItem *UxPageDialog::addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    Q_D(UxPageDialog);
    return d->pageWidget ? d->pageWidget->addSubPage(parent, widget, name) : nullptr;
}

void UxPageDialog::addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item)
{
    Q_D(UxPageDialog);
    if (d->pageWidget)
        d->pageWidget->addSubPage(parent, item);
}

void UxPageDialog::removePage(UxPageWidgetItem *item)
{
    Q_D(UxPageDialog);
    if (d->pageWidget)
        d->pageWidget->removePage(item);
}

void UxPageDialog::setCurrentPage(UxPageWidgetItem *item)
{
    Q_D(UxPageDialog);
    if (d->pageWidget)
        d->pageWidget->setCurrentPage(item);
}

UxPageWidgetItem *UxPageDialog::currentPage() const
{
    Q_D(const UxPageDialog);
    return d->pageWidget ? d->pageWidget->currentPage() : nullptr;
}

void UxPageDialog::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    Q_D(UxPageDialog);
    if (d->buttonBox)
        d->buttonBox->setStandardButtons(buttons);
}

QPushButton *UxPageDialog::button(QDialogButtonBox::StandardButton which) const
{
    Q_D(const UxPageDialog);
    // Null without a button box, and also when the box has no such standard button, so callers
    // have to check the result.
    return d->buttonBox ? d->buttonBox->button(which) : nullptr;
}

void UxPageDialog::addActionButton(QAbstractButton *button)
{
    Q_D(UxPageDialog);
    if (d->buttonBox)
        d->buttonBox->addButton(button, QDialogButtonBox::ActionRole);
}

UxPageWidget *UxPageDialog::pageWidget()
{
    Q_D(UxPageDialog);
    return d->pageWidget;
}

const UxPageWidget *UxPageDialog::pageWidget() const
{
    Q_D(const UxPageDialog);
    return d->pageWidget;
}

void UxPageDialog::setPageWidget(UxPageWidget *widget)
{
    Q_D(UxPageDialog);
    // Without this return, the widget would be deleted below and then used again.
    if (widget == d->pageWidget)
        return;
    // The button box lives inside the old page widget as its footer.
    if (d->buttonBox && d->pageWidget && d->buttonBox->parentWidget() == d->pageWidget) {
        // Deleting the page widget deletes its children too, so the box is taken out first and
        // parked under the dialog. layOut() then makes it the footer of the new page widget, or
        // adds it to the layout if there is none.
        d->pageWidget->setPageFooter(nullptr);
        d->buttonBox->setParent(this);
    }
    delete d->pageWidget.data();
    d->pageWidget = widget;
    if (widget)
        widget->setParent(this);
    d->layOut();
    // Comes last, so that a subclass finds the new page widget in place and connected. The
    // assistant dialog fetches its page model in this call.
    d->pageWidgetReplaced();
}

QDialogButtonBox *UxPageDialog::buttonBox()
{
    Q_D(UxPageDialog);
    return d->buttonBox;
}

const QDialogButtonBox *UxPageDialog::buttonBox() const
{
    Q_D(const UxPageDialog);
    return d->buttonBox;
}

void UxPageDialog::setButtonBox(QDialogButtonBox *box)
{
    Q_D(UxPageDialog);
    if (box == d->buttonBox)
        return;
    // The old box takes its buttons with it, including ones added through addActionButton(). In an
    // assistant dialog, Back, Next and Finish become null, and updateButtons() then leaves early.
    delete d->buttonBox.data();
    d->buttonBox = box;
    // Connects the new box to accept() and reject() and makes it the page footer. With a null box
    // the dialog is laid out without buttons.
    d->layOut();
}
