/*
 * A select action that offers the standard font sizes as choices, each held as decimal text.
 * setFontSize checks the choice for a size and, when there is none yet, rebuilds the list in
 * ascending order with the new size in it. A triggered choice passes through slotActionTriggered,
 * which reports the size as a number before the base class emits its own signals.
 */
#include "uxfontsizeaction.h"

#include "actions/uxselectaction_p.h"
#include "frame/uxlogging.h"

#include <QFontDatabase>
#include <QPointer>

class UxFontSizeActionPrivate : public UxSelectActionPrivate
{
    Q_DECLARE_PUBLIC(UxFontSizeAction)
public:
    explicit UxFontSizeActionPrivate(UxFontSizeAction *q)
        : UxSelectActionPrivate(q)
    {
    }

    void initSizes();
};

void UxFontSizeActionPrivate::initSizes()
{
    Q_Q(UxFontSizeAction);
    // Set first, because setItems leaves an editable action enabled even when there are no
    // standard sizes.
    q->setEditable(true);
    const QList<int> sizes = QFontDatabase::standardSizes();
    QStringList texts;
    texts.reserve(sizes.size());
    for (int size : sizes)
        texts.append(QString::number(size));
    q->setItems(texts);
}

UxFontSizeAction::UxFontSizeAction(QObject *parent)
    : UxSelectAction(*new UxFontSizeActionPrivate(this), parent)
{
    Q_D(UxFontSizeAction);
    d->initSizes();
}

UxFontSizeAction::UxFontSizeAction(const QString &text, QObject *parent)
    : UxSelectAction(*new UxFontSizeActionPrivate(this), parent)
{
    Q_D(UxFontSizeAction);
    setText(text);
    d->initSizes();
}

UxFontSizeAction::UxFontSizeAction(const QIcon &icon, const QString &text, QObject *parent)
    : UxSelectAction(*new UxFontSizeActionPrivate(this), parent)
{
    Q_D(UxFontSizeAction);
    setIcon(icon);
    setText(text);
    d->initSizes();
}

UxFontSizeAction::~UxFontSizeAction() = default;

int UxFontSizeAction::fontSize() const
{
    // Gives 0 when nothing is chosen or when the text is not a number.
    return currentText().toInt();
}

void UxFontSizeAction::setFontSize(int size)
{
    const QString text = QString::number(size);
    if (size == fontSize()) {
        const QList<QAction *> all = actions();
        for (QAction *each : all) {
            if (each->text() == text) {
                setCurrentAction(each);
                return;
            }
        }
    }
    if (size <= 0) {
        qCWarning(tandrilLog) << "UxFontSizeAction: Size " << size << " is out of range";
        return;
    }
    if (QAction *existing = action(text, Qt::CaseSensitive)) {
        setCurrentAction(existing);
        return;
    }

    QList<int> sizes;
    const QStringList texts = items();
    sizes.reserve(texts.size() + 1);
    for (const QString &each : texts)
        sizes.append(each.toInt());
    sizes.append(size);
    std::sort(sizes.begin(), sizes.end());
    Q_D(UxFontSizeAction);
    // Clearing and adding count as one change, so each combo box is refilled once. With 10 and 12
    // listed, size 11 gives 10, 12, 11 before the sort and 10, 11, 12 after it.
    UxSelectActionBatch batch(d);
    clear();
    for (int each : std::as_const(sizes)) {
        QAction *added = addAction(QString::number(each));
        if (each == size)
            setCurrentAction(added);
    }
}

void UxFontSizeAction::slotActionTriggered(QAction *action)
{
    // A slot may delete this select action. The triggered choice itself outlives a rebuild by
    // setFontSize, since clear() uses deleteLater.
    QPointer<UxFontSizeAction> guard(this);
    Q_EMIT fontSizeChanged(action->text().toInt());
    if (guard)
        UxSelectAction::slotActionTriggered(action);
}
