/*
 * A label that shortens each line too wide for it and offers the complete text as a tool tip,
 * through a context menu and when a selection is copied. The complete text lives in fullText,
 * while QLabel holds only what is shown, and a difference between the two is what counts as
 * squeezed. squeezeTextToLabel() rebuilds the shown text from fullText and runs after changes of
 * text, size, margin, indent or elide mode. It relies on line widths cached by measureLines(), so
 * code that replaces fullText later on has to reset linesMeasured.
 */
#include "uxsqueezedtextlabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTextDocument>

class UxSqueezedTextLabelPrivate
{
    Q_DECLARE_PUBLIC(UxSqueezedTextLabel)
public:
    explicit UxSqueezedTextLabelPrivate(UxSqueezedTextLabel *q)
        : q_ptr(q)
    {
    }

    // The lines of the full text and their widths, kept until the text or the font changes:
    // a resize then costs no text layout for the lines that fit.
    void measureLines(const QFont &font, const QFontMetrics &metrics);

    UxSqueezedTextLabel *const q_ptr;
    QString fullText;
    Qt::TextElideMode elideMode = Qt::ElideMiddle;
    bool linesMeasured = false;
    QFont measuredFont;
    QStringList lines;
    QList<int> lineWidths;
};

// Splits and measures the text once per text and font. Empty text still yields one empty line of
// width 0.
void UxSqueezedTextLabelPrivate::measureLines(const QFont &font, const QFontMetrics &metrics)
{
    if (linesMeasured && font == measuredFont) {
        return;
    }
    lines = fullText.split(QLatin1Char('\n'));
    lineWidths.clear();
    lineWidths.reserve(lines.size());
    for (const QString &line : std::as_const(lines)) {
        lineWidths.append(metrics.boundingRect(line).width());
    }
    measuredFont = font;
    linesMeasured = true;
}

UxSqueezedTextLabel::UxSqueezedTextLabel(QWidget *parent)
    : QLabel(parent)
    , d_ptr(new UxSqueezedTextLabelPrivate(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

UxSqueezedTextLabel::UxSqueezedTextLabel(const QString &text, QWidget *parent)
    : UxSqueezedTextLabel(parent)
{
    Q_D(UxSqueezedTextLabel);
    d->fullText = text;
    squeezeTextToLabel();
}

UxSqueezedTextLabel::~UxSqueezedTextLabel() = default;

// A width of -1 means no minimum, so a layout may shrink the label below its text; otherwise there
// would be nothing to squeeze.
QSize UxSqueezedTextLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    hint.setWidth(-1);
    return hint;
}

// While squeezed, asks for the width of the full text so that a layout can give the space back.
// The request is capped at three quarters of the screen, 1440 on a screen 1920 wide, and then
// grows by frame, margin and indent.
QSize UxSqueezedTextLabel::sizeHint() const
{
    Q_D(const UxSqueezedTextLabel);
    if (!isSqueezed()) {
        return QLabel::sizeHint();
    }
    const QRect textRect = fontMetrics().boundingRect(
        QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextExpandTabs, d->fullText);
    int textWidth = textRect.width();
    if (const QScreen *labelScreen = screen()) {
        textWidth = qMin(textWidth, labelScreen->geometry().width() * 3 / 4);
    }
    return QSize(textWidth + width() - contentsRect().width(), QLabel::sizeHint().height());
}

void UxSqueezedTextLabel::setAlignment(Qt::Alignment alignment)
{
    // QLabel::setAlignment() does not touch the text; the full text lives here and stays as it is.
    QLabel::setAlignment(alignment);
}

Qt::TextElideMode UxSqueezedTextLabel::textElideMode() const
{
    Q_D(const UxSqueezedTextLabel);
    return d->elideMode;
}

void UxSqueezedTextLabel::setTextElideMode(Qt::TextElideMode mode)
{
    Q_D(UxSqueezedTextLabel);
    d->elideMode = mode;
    squeezeTextToLabel();
}

QString UxSqueezedTextLabel::fullText() const
{
    Q_D(const UxSqueezedTextLabel);
    return d->fullText;
}

bool UxSqueezedTextLabel::isSqueezed() const
{
    Q_D(const UxSqueezedTextLabel);
    return d->fullText != text();
}

// The area left for text, narrower than QLabel's own contentsRect() by indent and margin. The
// indent is taken only from sides the text is aligned to, so centred text loses none. With an "x"
// 8 wide, a frame and margin 1, the default indent is 8 / 2 - 1 = 3.
QRect UxSqueezedTextLabel::contentsRect() const
{
    const int m = margin();
    int i = indent();
    if (i < 0) {
        // The same default as QLabel: no indent without a frame, else half an "x" inside the margin.
        i = frameWidth() == 0 ? 0 : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    }
    QRect rect = QLabel::contentsRect();
    if (i > 0) {
        const Qt::Alignment align = alignment();
        if (align & Qt::AlignLeft) {
            rect.setLeft(rect.left() + i);
        }
        if (align & Qt::AlignTop) {
            rect.setTop(rect.top() + i);
        }
        if (align & Qt::AlignRight) {
            rect.setRight(rect.right() - i);
        }
        if (align & Qt::AlignBottom) {
            rect.setBottom(rect.bottom() - i);
        }
    }
    return rect.adjusted(m, m, -m, -m);
}

void UxSqueezedTextLabel::setIndent(int indent)
{
    QLabel::setIndent(indent);
    // The indent narrows contentsRect(), so the lines have to be fitted again; the same goes for
    // the margin below.
    squeezeTextToLabel();
}

void UxSqueezedTextLabel::setMargin(int margin)
{
    QLabel::setMargin(margin);
    squeezeTextToLabel();
}

void UxSqueezedTextLabel::setText(const QString &text)
{
    Q_D(UxSqueezedTextLabel);
    d->fullText = text;
    d->linesMeasured = false;
    squeezeTextToLabel();
}

void UxSqueezedTextLabel::clear()
{
    Q_D(UxSqueezedTextLabel);
    d->fullText.clear();
    d->linesMeasured = false;
    QLabel::clear();
    // QLabel::clear() leaves the tool tip alone; an empty label must not offer the old text.
    setToolTip(QString());
}

// Fills the selection clipboard with the text behind the ellipsis. The release goes to QLabel when
// the platform has no such clipboard, another button was used or nothing is selected.
void UxSqueezedTextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(UxSqueezedTextLabel);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || textInteractionFlags() == Qt::NoTextInteraction
        || event->button() != Qt::LeftButton || d->fullText.isEmpty() || !hasSelectedText()) {
        QLabel::mouseReleaseEvent(event);
        return;
    }

    QString selection = selectedText();
    if (selection.contains(QChar(0x2026))) {
        // The ellipsis stands for the hidden part: copy the same span of the full text instead,
        // counting the characters after the selection from the end so that the span covers
        // everything the ellipsis hides.
        const int start = selectionStart();
        // Full text "abcdefghij" shown as "abc…ij" with "c…i" selected: start is 2, after is 6 - 2
        // - 3 = 1, and the copy is 10 - 2 - 1 = 7 characters from index 2, "cdefghi".
        int after = text().length() - start - selection.length();
        QString full = d->fullText;
        const Qt::TextFormat format = textFormat();
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(full))) {
            static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
            const qsizetype before = full.length();
            full.remove(tag);
            // text() counts tags while selection positions count visible characters, so the
            // removed length also comes off after. This takes the shown text to hold the same tags
            // as the full one.
            after -= int(before - full.length());
        }
        selection = full.mid(start, full.length() - start - after);
    }
    clipboard->setText(selection, QClipboard::Selection);
}

void UxSqueezedTextLabel::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    squeezeTextToLabel();
}

// The copy entry appears only while text is hidden; otherwise QLabel's own menu applies. exec()
// blocks until the menu closes, so the menu can live on the stack.
void UxSqueezedTextLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!isSqueezed()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    QAction *copyAction =
        menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("&Copy Full Text", "@action:inmenu"));
    connect(copyAction, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(fullText(), QClipboard::Clipboard); });
    event->accept();
    menu.exec(event->globalPos());
}

// Elides each line on its own and keeps the line breaks. A line exactly as wide as the label still
// fits.
void UxSqueezedTextLabel::squeezeTextToLabel()
{
    Q_D(UxSqueezedTextLabel);
    const QFontMetrics metrics = fontMetrics();
    d->measureLines(font(), metrics);
    const int labelWidth = contentsRect().width();
    QStringList shown;
    bool squeezed = false;
    for (qsizetype i = 0; i < d->lines.size(); ++i) {
        if (d->lineWidths.at(i) > labelWidth) {
            if (!squeezed) {
                shown = d->lines.mid(0, i);
                squeezed = true;
            }
            shown.append(metrics.elidedText(d->lines.at(i), d->elideMode, labelWidth));
        } else if (squeezed) {
            shown.append(d->lines.at(i));
        }
    }
    if (squeezed) {
        // Calls QLabel's version on purpose: this class's setText() would overwrite fullText with
        // the shortened text and call back into this method.
        QLabel::setText(shown.join(QLatin1Char('\n')));
        setToolTip(d->fullText);
    } else {
        QLabel::setText(d->fullText);
        setToolTip(QString());
    }
}
