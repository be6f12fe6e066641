/*
 * Turns a page dialog into a step-by-step walk with Back, Next and Finish buttons. The walk is not
 * stored: nextPageIndex() and previousPageIndex() work it out from the page model, starting at the
 * current page and passing over pages marked as not appropriate, and updateButtons() derives the
 * button states from the result. Page changes, setAppropriate(), setValid() on the current page, a
 * new page widget and showing the dialog trigger that update. Without a page model the walk has no
 * pages.
 */
#include "uxassistantdialog.h"
#include "uxpagedialog_p.h"

#include "uxpagewidget.h"
#include "uxpagewidgetitem.h"
#include "uxpagewidgetmodel.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPushButton>

class UxAssistantDialogPrivate : public UxPageDialogPrivate
{
    Q_DECLARE_PUBLIC(UxAssistantDialog)

public:
    explicit UxAssistantDialogPrivate(UxAssistantDialog *q)
        : UxPageDialogPrivate(q)
    {
    }

    void initAssistant();
    // The walk follows the pages of a page widget set later on.
    void pageWidgetReplaced() override;
    QModelIndex currentIndex() const;
    QModelIndex nextPageIndex(QModelIndex index) const;
    QModelIndex previousPageIndex(QModelIndex index) const;
    bool appropriate(const QModelIndex &index) const;
    void updateButtons();

    // A page without an entry counts as valid, and in the next hash as appropriate, so just the
    // exceptions need to be set.
    QHash<UxPageWidgetItem *, bool> valid;
    QHash<UxPageWidgetItem *, bool> appropriateness;
    QPointer<UxPageWidgetModel> pageModel;
    // Guarded: they go with the button box if it is replaced.
    QPointer<QPushButton> backButton;
    QPointer<QPushButton> nextButton;
    QPointer<QPushButton> finishButton;
};

void UxAssistantDialogPrivate::initAssistant()
{
    Q_Q(UxAssistantDialog);
    // Replaces the Ok and Cancel buttons that init() has set; accepting is left to Finish.
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    const QString previousIcon = QStringLiteral("go-previous");
    const QString nextIcon = QStringLiteral("go-next");

    backButton = new QPushButton(buttonBox);
    backButton->setText(QCoreApplication::translate("UxAssistantDialog", "&Back", "@action:button go back"));
    // The arrows follow the reading direction: in a right-to-left layout Back takes go-next and
    // Next takes go-previous.
    backButton->setIcon(QIcon::fromTheme(rightToLeft ? nextIcon : previousIcon));
    backButton->setToolTip(QCoreApplication::translate("UxAssistantDialog", "Go back one step", "@info:tooltip"));
    QObject::connect(backButton, &QPushButton::clicked, q, &UxAssistantDialog::back);
    buttonBox->addButton(backButton, QDialogButtonBox::ActionRole);

    nextButton = new QPushButton(buttonBox);
    nextButton->setText(QCoreApplication::translate("UxAssistantDialog", "Next", "@action:button Opposite to Back"));
    nextButton->setIcon(QIcon::fromTheme(rightToLeft ? previousIcon : nextIcon));
    nextButton->setDefault(true);
    QObject::connect(nextButton, &QPushButton::clicked, q, &UxAssistantDialog::next);
    buttonBox->addButton(nextButton, QDialogButtonBox::ActionRole);

    finishButton = new QPushButton(buttonBox);
    finishButton->setText(QCoreApplication::translate("UxAssistantDialog", "Finish", "@action:button"));
    finishButton->setIcon(QIcon::fromTheme(QStringLiteral("dialog-ok-apply")));
    // AcceptRole makes a click emit the box's accepted(), which layOut() has connected to
    // accept(). Back and Next have ActionRole, which does not close the dialog by itself.
    buttonBox->addButton(finishButton, QDialogButtonBox::AcceptRole);

    q->setFaceType(UxPageDialog::Plain);
    QObject::connect(q, &UxPageDialog::currentPageChanged, q, [this] { updateButtons(); });
    if (pageWidget)
        pageModel = qobject_cast<UxPageWidgetModel *>(pageWidget->model());
}

void UxAssistantDialogPrivate::pageWidgetReplaced()
{
    // The model belongs to the page widget, so it has to be fetched again with each new one. A
    // model of another type gives null, and the walk is then empty.
    pageModel = pageWidget ? qobject_cast<UxPageWidgetModel *>(pageWidget->model()) : nullptr;
    updateButtons();
}

QModelIndex UxAssistantDialogPrivate::currentIndex() const
{
    if (!pageModel || !pageWidget)
        return QModelIndex();
    return pageModel->index(pageWidget->currentPage());
}

bool UxAssistantDialogPrivate::appropriate(const QModelIndex &index) const
{
    // pageModel must not be null here; both walks check it before they enter their loops.
    return appropriateness.value(pageModel->item(index), true);
}

// Down into sub-pages, then along siblings; the walk does not climb back up, so the last
// sub-page of a page ends it.
QModelIndex UxAssistantDialogPrivate::nextPageIndex(QModelIndex index) const
{
    if (!pageModel)
        return QModelIndex();
    QModelIndex candidate;
    do {
        // With page A holding A1 and A2, followed by B, the walk from A gives A1, then A2, then
        // ends without reaching B. If A1 is not appropriate, the loop goes on from A1 and returns
        // A2. A page that is not appropriate is still searched for sub-pages. An invalid start
        // index gives the first top-level page, as its children are the top level.
        candidate = pageModel->index(0, 0, index);
        if (!candidate.isValid())
            candidate = index.sibling(index.row() + 1, 0);
        index = candidate;
    } while (candidate.isValid() && !appropriate(candidate));
    return candidate;
}

QModelIndex UxAssistantDialogPrivate::previousPageIndex(QModelIndex index) const
{
    if (!pageModel)
        return QModelIndex();
    QModelIndex candidate;
    do {
        // Takes the previous sibling itself, not its last sub-page, and goes from a first sub-page
        // up to the parent. With A holding A1 and A2, followed by B, Back leads from A2 to A1 to
        // A, but from B straight to A.
        candidate = index.sibling(index.row() - 1, 0);
        if (!candidate.isValid())
            candidate = index.parent();
        index = candidate;
    } while (candidate.isValid() && !appropriate(candidate));
    return candidate;
}

void UxAssistantDialogPrivate::updateButtons()
{
    Q_Q(UxAssistantDialog);
    const QModelIndex current = currentIndex();
    const QModelIndex next = nextPageIndex(current);
    // Without a model the page is null, which has no entry by default and so counts as valid.
    const bool currentValid = q->isValid(pageModel ? pageModel->item(current) : nullptr);
    if (!backButton || !nextButton || !finishButton)
        return;
    // Next and Finish exclude each other: a following page enables Next, the end of the walk
    // enables Finish, and an invalid current page disables both. Back ignores validity, so the
    // user can leave a page that is not filled in properly.
    finishButton->setEnabled(!next.isValid() && currentValid);
    nextButton->setEnabled(next.isValid() && currentValid);
    finishButton->setDefault(!next.isValid());
    nextButton->setDefault(next.isValid());
    backButton->setEnabled(previousPageIndex(current).isValid());
}

UxAssistantDialog::UxAssistantDialog(QWidget *parent, Qt::WindowFlags flags)
    : UxPageDialog(*new UxAssistantDialogPrivate(this), nullptr, parent, flags)
{
    // Has to wait for the base constructor, whose init() creates the button box and sets the page
    // widget that initAssistant() works on.
    d_func()->initAssistant();
}

UxAssistantDialog::UxAssistantDialog(UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags)
    : UxPageDialog(*new UxAssistantDialogPrivate(this), widget, parent, flags)
{
    d_func()->initAssistant();
}

UxAssistantDialog::~UxAssistantDialog() = default;

void UxAssistantDialog::back()
{
    Q_D(UxAssistantDialog);
    const QModelIndex previous = d->previousPageIndex(d->currentIndex());
    // A valid index can come only from an existing model, so pageModel needs no check of its own
    // here.
    if (previous.isValid())
        setCurrentPage(d->pageModel->item(previous));
}

void UxAssistantDialog::next()
{
    Q_D(UxAssistantDialog);
    const QModelIndex current = d->currentIndex();
    const QModelIndex next = d->nextPageIndex(current);
    // At the end of the walk this accepts the dialog instead, provided the current page is valid.
    // For moving on, validity is enforced by the disabled Next button, not here.
    if (next.isValid())
        setCurrentPage(d->pageModel->item(next));
    else if (isValid(d->pageModel ? d->pageModel->item(current) : nullptr))
        accept();
}

void UxAssistantDialog::setValid(UxPageWidgetItem *page, bool valid)
{
    Q_D(UxAssistantDialog);
    d->valid.insert(page, valid);
    // Button states depend on the validity of the current page alone, so a change to another page
    // can wait until that page is shown.
    if (page && page == currentPage())
        d->updateButtons();
}

bool UxAssistantDialog::isValid(UxPageWidgetItem *page) const
{
    return d_func()->valid.value(page, true);
}

void UxAssistantDialog::setAppropriate(UxPageWidgetItem *page, bool appropriate)
{
    Q_D(UxAssistantDialog);
    d->appropriateness.insert(page, appropriate);
    // Unlike validity, this matters for pages other than the current one: hiding the last page,
    // for instance, turns the page before it into the end of the walk and moves the default from
    // Next to Finish.
    d->updateButtons();
}

bool UxAssistantDialog::isAppropriate(UxPageWidgetItem *page) const
{
    return d_func()->appropriateness.value(page, true);
}

QPushButton *UxAssistantDialog::backButton() const
{
    // Null once the button box holding the button has been deleted, as setButtonBox() does; the
    // same goes for the other two buttons.
    return d_func()->backButton.data();
}

QPushButton *UxAssistantDialog::nextButton() const
{
    return d_func()->nextButton.data();
}

QPushButton *UxAssistantDialog::finishButton() const
{
    return d_func()->finishButton.data();
}

void UxAssistantDialog::showEvent(QShowEvent *event)
{
    // Adding pages does not refresh the buttons in this class, so their states are worked out here
    // for the pages present when the dialog appears.
    d_func()->updateButtons();
    UxPageDialog::showEvent(event);
}
