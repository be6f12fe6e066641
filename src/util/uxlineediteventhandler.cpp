/*
 * Adds two optional behaviours to a line edit through event filters. One keeps Return and Enter
 * from travelling on to the surrounding dialog, the other lets URLs be dropped as text. Each
 * filter is a child of the line edit it serves and is deleted with it, so callers keep no handle.
 */
#include "uxlineediteventhandler.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace
{
const QString legacyUriListFormat()
{
    return QStringLiteral("application/x-tessary4-urilist");
}

// The text a URL drop should leave in the field: the dragged plain text, or else the URLs.
QString droppedText(const QMimeData *data)
{
    // Only text that was dragged as such: text() also makes some up from the URLs.
    if (data->hasFormat(QStringLiteral("text/plain")) && !data->text().isEmpty())
        return data->text();
    // The legacy format is read only when the standard one yields no URLs.
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty() && data->hasFormat(legacyUriListFormat())) {
        const QList<QByteArray> lines = data->data(legacyUriListFormat()).split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (!line.isEmpty() && !line.startsWith('#'))
                urls.append(QUrl::fromEncoded(line));
        }
    }
    QStringList texts;
    for (const QUrl &url : std::as_const(urls)) {
        if (url.isValid())
            texts.append(url.toDisplayString(QUrl::PreferLocalFile));
    }
    return texts.join(u' ');
}
}

class LineEditCatchReturnKey : public QObject
{
    Q_OBJECT
public:
    explicit LineEditCatchReturnKey(QLineEdit *lineEdit)
        : QObject(lineEdit)
        , m_lineEdit(lineEdit)
    {
        lineEdit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_lineEdit && event->type() == QEvent::KeyPress) {
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
                const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
                // The keypad's Enter carries KeypadModifier and counts as unmodified. With Shift
                // or Ctrl the key is swallowed without a signal.
                if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier)
                    Q_EMIT m_lineEdit->returnPressed();
                // Stops the event here, so a dialog's default button is not triggered. The line
                // edit does not see the key either, which is why the signal is emitted above.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *const m_lineEdit;
};

class UxLineEditUrlDropEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Also makes the cast below valid: the enter and move events derive from QDropEvent.
        if (type != QEvent::Drop && type != QEvent::DragEnter && type != QEvent::DragMove)
            return false;
        auto *dropEvent = static_cast<QDropEvent *>(event);
        const QMimeData *data = dropEvent->mimeData();
        if (!data || !(data->hasUrls() || data->hasFormat(legacyUriListFormat())))
            return false;
        auto *lineEdit = qobject_cast<QLineEdit *>(watched);
        if (!lineEdit || lineEdit->isReadOnly())
            return false;
        // A line edit only takes drags that carry plain text; URLs without it would never be
        // dropped here.
        if (type != QEvent::Drop) {
            // Asks the same function as the drop does, so a drag is accepted only if it has text
            // to leave in the field.
            if (droppedText(data).isEmpty())
                return false;
            dropEvent->acceptProposedAction();
            return true;
        }
        const QString text = droppedText(data);
        if (text.isEmpty())
            return false;
        // Replaces the whole content instead of inserting at the cursor.
        lineEdit->setText(text);
        lineEdit->setCursorPosition(text.length());
        dropEvent->accept();
        return true;
    }
};

namespace UxLineEditEventHandler
{
void catchReturnKey(QObject *lineEdit)
{
    // Anything but a line edit, null included, is ignored.
    if (auto *edit = qobject_cast<QLineEdit *>(lineEdit))
        new LineEditCatchReturnKey(edit);
}

void handleUrlDrops(QObject *lineEdit)
{
    if (!lineEdit)
        return;
    // Any object is taken here; the filter checks for a writable line edit when an event arrives.
    lineEdit->installEventFilter(new UxLineEditUrlDropEventFilter(lineEdit));
}
}

#include "uxlineediteventhandler.moc"
