/*
 * Builds a gallery page of small behaviours added to ordinary Qt widgets: catching Return, taking
 * URL drops, dragging from a label and hiding the mouse cursor. The swatch and the line edit below
 * it work as a pair: the dragger turns the colour into text, and the line edit takes it as a plain
 * text drop. The page function returns a widget without a parent, so its caller has to take
 * ownership.
 */
#include "gallerypage.h"

#include <UxCursor>
#include <UxDragWidgetDecoratorBase>
#include <UxLineEditEventHandler>

#include <QDrag>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{
// Drags the colour of a swatch as text ("#rrggbb"), with a small picture of it.
class SwatchDragger : public UxDragWidgetDecoratorBase
{
public:
    SwatchDragger(QWidget *swatch, const QColor &colour)
        : UxDragWidgetDecoratorBase(swatch)
        , m_colour(colour)
    {
    }

protected:
    // The drag takes ownership of the MIME data. The page's swatch yields "#2e6db4"; name() leaves
    // out alpha, so a translucent colour would arrive opaque.
    QDrag *dragObject() override
    {
        auto *drag = new QDrag(decoratedWidget());
        auto *data = new QMimeData;
        data->setText(m_colour.name());
        drag->setMimeData(data);
        QPixmap picture(24, 24);
        picture.fill(m_colour);
        drag->setPixmap(picture);
        return drag;
    }

private:
    const QColor m_colour;
};

QWidget *createSwatch(const QColor &colour)
{
    auto *swatch = new QLabel(QStringLiteral("Drag this colour"));
    swatch->setAutoFillBackground(true);
    // Changes a copy of the palette, so the other roles stay as they were; the Window colour shows
    // because the label fills its own background.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    swatch->setPalette(palette);
    swatch->setMargin(8);
    swatch->setAccessibleName(QStringLiteral("Colour swatch %1").arg(colour.name()));
    new SwatchDragger(swatch, colour);
    return swatch;
}

QWidget *createHelpersPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;

    auto *search = new QLineEdit;
    search->setPlaceholderText(QStringLiteral("Type and press Return"));
    UxLineEditEventHandler::catchReturnKey(search);
    auto *returned = new QLabel(QStringLiteral("Return not pressed yet"));
    QObject::connect(search, &QLineEdit::returnPressed, returned, [returned, search] {
        returned->setText(QStringLiteral("Return pressed with \"%1\"").arg(search->text()));
    });
    form->addRow(QStringLiteral("Catches Return:"), search);
    form->addRow(QString(), returned);

    auto *path = new QLineEdit;
    path->setPlaceholderText(QStringLiteral("Drop files or links here"));
    UxLineEditEventHandler::handleUrlDrops(path);
    form->addRow(QStringLiteral("Takes URL drops:"), path);
    auto *dropTarget = new QLineEdit;
    dropTarget->setPlaceholderText(QStringLiteral("Drop the colour here"));
    form->addRow(QStringLiteral("Drag source:"), createSwatch(QColor(0x2e, 0x6d, 0xb4)));
    form->addRow(QStringLiteral("Colour dropped:"), dropTarget);
    layout->addLayout(form);

    auto *notes = new QPlainTextEdit;
    notes->setPlainText(
        QStringLiteral("The mouse cursor hides while you type here and comes back when the mouse moves. "
                       "Left alone with the keyboard focus, it hides again after a second."));
    // In milliseconds, and set for the class rather than for this editor; keep it in step with
    // "after a second" in the text above.
    UxCursor::setHideCursorDelay(1000);
    UxCursor::setAutoHideCursor(notes, true);
    layout->addWidget(new QLabel(QStringLiteral("<b>Cursor auto-hide</b>")));
    layout->addWidget(notes);
    return page;
}

// Constructed during static initialisation, when no widget can exist yet, so it gets the function
// and not a finished page.
const GalleryPageRegistration registration(180, "Event helpers", createHelpersPage);
}
