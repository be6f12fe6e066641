/*
 * Collects small display widgets in titled groups: ratings, LEDs, capacity bars, rulers,
 * animations, and hints with links. One builder function makes each group and connects its
 * widgets, and the page function places the groups in a grid. Two drawing helpers supply star and
 * spinner images, so the widgets that use them do not depend on an icon theme. Builders whose
 * objects must live as long as the page, or use its palette, receive the page as an argument.
 * Widgets start without a parent and are adopted when their layout is installed on a group box.
 */
#include "gallerypage.h"

#include <UxAnimatedButton>
#include <UxBusyIndicatorWidget>
#include <UxCapacityBar>
#include <UxContextualHelpButton>
#include <UxLed>
#include <UxPixmapSequence>
#include <UxPixmapSequenceOverlayPainter>
#include <UxPixmapSequenceWidget>
#include <UxRatingPainter>
#include <UxRatingWidget>
#include <UxRuler>
#include <UxToolTipWidget>
#include <UxUrlLabel>

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtMath>

namespace
{
// Gallery machines may have no icon theme: stars and spinner frames are drawn here.
QPixmap starPixmap(int side, const QColor &colour)
{
    QPixmap pixmap(side, side);
    // A new QPixmap has undefined contents, so it must be cleared before the star is painted onto
    // it.
    pixmap.fill(Qt::transparent);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners alternate between an outer and an inner radius, which gives five points. For
        // a side of 40 the radii are 19.2 and 8, so the tips stay just inside the pixmap.
        const qreal radius = (i % 2 == 0 ? 0.48 : 0.2) * side;
        // Starts at minus 90 degrees, straight up because y grows downwards, and advances 36
        // degrees per corner. With a side of 40 the first corner is at (20, 0.8).
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(side / 2.0 + radius * qCos(angle), side / 2.0 + radius * qSin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(star, colour);
    return pixmap;
}

// A strip of `frames` square frames, a dot going round a circle.
QImage spinnerStrip(int side, int frames, const QColor &colour)
{
    // The frames lie side by side: side 32 with 8 frames gives an image of 256 by 32. Users of the
    // strip must cut it with the same frame size.
    QImage strip(side * frames, side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < frames; ++frame) {
        const QPointF centre(frame * side + side / 2.0, side / 2.0);
        for (int dot = 0; dot < 8; ++dot) {
            // The eight dots are 45 degrees apart. Each reaches at most 0.33 + 0.09 = 0.42 of the
            // side from the centre, so none spills into the neighbouring frame.
            const qreal angle = dot * M_PI / 4;
            QColor c = colour;
            // Opacity rises in steps of one eighth around the circle. In frame 0 dot 0 has 1/8 and
            // dot 7 is opaque; in frame 1 dot 1 has 1/8 and dot 0 is opaque, so the bright dot
            // moves one place per frame. Adding 8 keeps the remainder from going negative for the
            // eight frames used here. Eight frames also make one full turn, so the loop closes
            // without a jump.
            c.setAlphaF(((dot - frame + 8) % 8 + 1) / 8.0);
            painter.setBrush(c);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * side * 0.33, side * 0.09, side * 0.09);
        }
    }
    return strip;
}

// Installing the layout on the box reparents the layout and the widgets in it. This is why the
// builders can create their widgets without a parent.
QGroupBox *group(const QString &title, QLayout *layout)
{
    auto *box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// Rows of a list with their rating drawn by a rating painter, as item views do.
class RatingDelegate : public QStyledItemDelegate
{
public:
    // Sets up the painter once for all rows, with whole steps up to 5. A null star means that the
    // painter keeps its own pixmap, which the list uses when the theme has a rating icon.
    explicit RatingDelegate(const QPixmap &star, QObject *parent)
        : QStyledItemDelegate(parent)
    {
        m_stars.setMaxRating(5);
        m_stars.setHalfStepsEnabled(false);
        m_stars.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_stars.setLayoutDirection(QGuiApplication::layoutDirection());
        if (!star.isNull())
            m_stars.setCustomPixmap(star);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class draws the background, selection and title first, so the stars come out on
        // top of them.
        QStyledItemDelegate::paint(painter, option, index);
        // The rating comes from the item's user role; an item without one gives 0. The margins
        // take 2 pixels from the top and bottom, leaving 20 of the 24 pixel row for the stars.
        m_stars.paint(painter, option.rect.adjusted(4, 2, -4, -2), index.data(Qt::UserRole).toInt());
    }

private:
    UxRatingPainter m_stars;
};

QWidget *ratingList(bool themed)
{
    auto *list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Rated albums"));
    const struct
    {
        const char *title;
        int rating;
    } albums[] = {{"Harbour Lights", 5}, {"Slow Meridian", 3}, {"Paper Orchard", 1}};
    for (const auto &album : albums) {
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(QString::fromUtf8(album.title), list);
        item->setData(Qt::UserRole, album.rating);
        // Screen readers get the rating that the painter only draws.
        item->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1, rated %2 of 5").arg(QString::fromUtf8(album.title)).arg(album.rating));
        item->setSizeHint(QSize(0, 24));
    }
    // The list does not take ownership of a delegate, so the delegate gets the list as its parent.
    list->setItemDelegate(new RatingDelegate(themed ? QPixmap() : starPixmap(32, QColor(0xe0, 0xa0, 0x20)), list));
    // Room for exactly three rows of 24 pixels plus the frame, so no scrolling is needed. The 3
    // must follow the number of albums, and the 24 the size hint above.
    list->setFixedHeight(3 * 24 + 2 * list->frameWidth());
    return list;
}

QWidget *ratings()
{
    auto *form = new QFormLayout;
    // Looked up once and used both for the rating widgets and the list, so all of them take their
    // stars from the same source.
    const bool themed = QIcon::hasThemeIcon(QStringLiteral("rating"));
    // Captures by reference, which is fine because it is called only within this function. The
    // inner update lambda stays connected afterwards and therefore copies what it needs.
    auto addRating = [&](const QString &label, int max, bool half, int value, bool enabled) {
        auto *rating = new UxRatingWidget;
        // The maximum is set before the rating, so that a value such as 7 is within range when it
        // arrives.
        rating->setMaxRating(max);
        rating->setHalfStepsEnabled(half);
        rating->setRating(value);
        rating->setEnabled(enabled);
        rating->setPixmapSize(20);
        rating->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The stars do not follow the widget's direction by themselves.
        rating->setLayoutDirection(QGuiApplication::layoutDirection());
        if (!themed)
            rating->setCustomPixmap(starPixmap(40, QColor(0xe0, 0xa0, 0x20)));
        rating->setAccessibleName(label);
        auto *shown = new QLabel;
        auto update = [shown, max](int r) { shown->setText(QStringLiteral("%1 / %2").arg(r).arg(max)); };
        // Shows the starting value by hand, because the rating was set before the connection below
        // was made.
        update(value);
        QObject::connect(rating, &UxRatingWidget::ratingChanged, shown, update);
        auto *row = new QHBoxLayout;
        row->addWidget(rating);
        row->addWidget(shown);
        row->addStretch();
        form->addRow(label, row);
    };
    addRating(QStringLiteral("Half steps:"), 10, true, 7, true);
    addRating(QStringLiteral("Whole steps:"), 5, false, 3, true);
    addRating(QStringLiteral("Disabled:"), 10, true, 4, false);
    form->addRow(QStringLiteral("In a list:"), ratingList(themed));
    return group(QStringLiteral("Ratings (click to rate, hover to preview)"), form);
}

QWidget *leds()
{
    auto *grid = new QGridLayout;
    const QList<QPair<UxLed::Look, const char *>> looks{
        {UxLed::Flat, "Flat"}, {UxLed::Raised, "Raised"}, {UxLed::Sunken, "Sunken"}};
    const QList<QColor> colours{Qt::green, Qt::red, QColor(0x30, 0x80, 0xe0)};
    int row = 0;
    // Gives each pair of shape and look its own grid row: two shapes times three looks fill rows 0
    // to 5.
    for (const UxLed::Shape shape : {UxLed::Circular, UxLed::Rectangular}) {
        for (int l = 0; l < looks.size(); ++l) {
            grid->addWidget(new QLabel(QStringLiteral("%1, %2").arg(
                                shape == UxLed::Circular ? QStringLiteral("Circular") : QStringLiteral("Rectangular"),
                                QString::fromLatin1(looks.at(l).second))),
                            row, 0);
            for (int c = 0; c < colours.size(); ++c) {
                for (const UxLed::State state : {UxLed::On, UxLed::Off}) {
                    auto *led = new UxLed(colours.at(c), state, looks.at(l).first, shape);
                    led->setFixedSize(shape == UxLed::Circular ? QSize(22, 22) : QSize(30, 18));
                    // Column 0 holds the caption, then each colour takes two columns, on before
                    // off. Red, at index 1, lands in columns 3 and 4; the third colour ends in
                    // column 6.
                    grid->addWidget(led, row, 1 + c * 2 + (state == UxLed::Off ? 1 : 0));
                }
            }
            ++row;
        }
    }
    auto *blinking = new UxLed(Qt::yellow);
    blinking->setFixedSize(22, 22);
    auto *toggle = new QPushButton(QStringLiteral("Toggle"));
    QObject::connect(toggle, &QPushButton::clicked, blinking, &UxLed::toggle);
    // After the loops the row counter is 6, the first free row beneath the table.
    grid->addWidget(toggle, row, 0);
    grid->addWidget(blinking, row, 1);
    // Column 7 is empty and takes the spare width, which keeps the LEDs close together on the
    // left.
    grid->setColumnStretch(7, 1);
    return group(QStringLiteral("LEDs: every shape and look, on and off"), grid);
}

QWidget *capacityBars()
{
    auto *layout = new QVBoxLayout;
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(64);
    layout->addWidget(slider);
    const struct
    {
        UxCapacityBar::DrawTextMode mode;
        bool continuous;
        const char *text;
    } rows[] = {{UxCapacityBar::DrawTextInline, true, "Photos: %1% used"},
                {UxCapacityBar::DrawTextOutline, true, "Backup disk: %1% used"},
                {UxCapacityBar::DrawTextInline, false, "Archive (blocks): %1%"},
                {UxCapacityBar::DrawTextOutline, false, "Scratch (blocks): %1%"}};
    for (const auto &row : rows) {
        auto *bar = new UxCapacityBar(row.mode);
        bar->setContinuous(row.continuous);
        bar->setMinimumWidth(260);
        // The lambda keeps this copy of the text, since the table of rows is gone once the
        // function returns. Only %1 is a placeholder; the second percent sign stays as it is, so
        // 64 gives "Photos: 64% used".
        const QString pattern = QString::fromLatin1(row.text);
        auto update = [bar, pattern](int value) {
            bar->setValue(value);
            bar->setText(pattern.arg(value));
        };
        // Brings the bar to the slider's present value, which was set before any bar was
        // connected.
        update(slider->value());
        QObject::connect(slider, &QSlider::valueChanged, bar, update);
        layout->addWidget(bar);
    }
    return group(QStringLiteral("Capacity bars (drag the slider)"), layout);
}

QWidget *rulers()
{
    auto *grid = new QGridLayout;
    auto *horizontal = new UxRuler(Qt::Horizontal);
    horizontal->setRulerMetricStyle(UxRuler::Millimetres);
    horizontal->setRange(0, 400);
    horizontal->setMinimumWidth(400);
    auto *vertical = new UxRuler(Qt::Vertical);
    vertical->setRulerMetricStyle(UxRuler::Inch);
    vertical->setRange(0, 160);
    vertical->setMinimumHeight(160);
    auto *position = new QSlider(Qt::Horizontal);
    position->setRange(0, 400);
    position->setValue(120);
    horizontal->slotNewValue(120);
    vertical->slotNewValue(60);
    // The slider and this ruler share the range 0 to 400, so the value is passed on unchanged.
    QObject::connect(position, &QSlider::valueChanged, horizontal, &UxRuler::slotNewValue);
    // Scales the slider's 0 to 400 down to the vertical ruler's 0 to 160: 200 gives 80 and 400
    // gives 160. Multiplying first matters in integer arithmetic, as 160 / 400 alone would be 0.
    QObject::connect(position, &QSlider::valueChanged, vertical,
                     [vertical](int v) { vertical->slotNewValue(v * 160 / 400); });
    grid->addWidget(horizontal, 0, 1);
    grid->addWidget(vertical, 1, 0);
    auto *hint = new QLabel(QStringLiteral("Millimetres across, inches down; the slider moves both pointers."));
    hint->setWordWrap(true);
    grid->addWidget(hint, 1, 1, Qt::AlignTop);
    grid->addWidget(position, 2, 1);
    return group(QStringLiteral("Rulers"), grid);
}

QWidget *animations(QWidget *page)
{
    auto *layout = new QHBoxLayout;
    auto *busy = new UxBusyIndicatorWidget;
    busy->setMinimumSize(32, 32);
    layout->addWidget(new QLabel(QStringLiteral("Busy:")));
    layout->addWidget(busy);
    if (!QIcon::hasThemeIcon(QStringLiteral("view-refresh")))
        busy->setToolTip(QStringLiteral("The icon theme has no \"view-refresh\" icon"));

    // Taken from the page's palette once, when the frames are drawn, so a later change of colour
    // scheme does not recolour them.
    const QColor ink = page->palette().color(QPalette::Highlight);
    auto *sequence =
        new UxPixmapSequenceWidget(UxPixmapSequence(QPixmap::fromImage(spinnerStrip(32, 8, ink)), QSize(32, 32)));
    // The sequence above was cut into 32 by 32 frames, matching the side passed to the strip
    // function, which gives eight of them.
    sequence->setInterval(100);
    sequence->setAccessibleName(QStringLiteral("Loading"));
    layout->addSpacing(16);
    layout->addWidget(new QLabel(QStringLiteral("Pixmap sequence:")));
    layout->addWidget(sequence);

    // The animated button reads its strip from a file: one in a folder that lives with the page.
    auto *folder = new QTemporaryDir;
    QObject::connect(page, &QObject::destroyed, [folder] { delete folder; });
    const QString path = QDir(folder->path()).filePath(QStringLiteral("spinner.png"));
    // Written before the button is given the path, so the file is there when the button reads it.
    // The suffix in the path selects the PNG format.
    spinnerStrip(22, 8, ink).save(path);
    auto *button = new UxAnimatedButton;
    button->setAnimationPath(path);
    button->setIconSize(QSize(22, 22));
    button->setAccessibleName(QStringLiteral("Synchronise"));
    auto *run = new QCheckBox(QStringLiteral("Animate"));
    QObject::connect(run, &QCheckBox::toggled, button, [button](bool on) { on ? button->start() : button->stop(); });
    // Must come after the connection: ticking the box emits toggled, and that is what starts the
    // button's animation.
    run->setChecked(true);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(QStringLiteral("Animated button:")));
    layout->addWidget(button);
    layout->addWidget(run);
    layout->addStretch();

    // The same strip drawn over another widget by an overlay painter, at its top right corner.
    auto *column = new QVBoxLayout;
    column->addLayout(layout);
    auto *upload = new QLabel(QStringLiteral("Uploading \"Quarterly figures.ods\"…"));
    upload->setFrameShape(QFrame::StyledPanel);
    upload->setMinimumHeight(44);
    upload->setMargin(6);
    // The label is the overlay's parent as well as the widget painted on, so the two are destroyed
    // together.
    auto *overlay = new UxPixmapSequenceOverlayPainter(
        UxPixmapSequence(QPixmap::fromImage(spinnerStrip(32, 8, ink)), QSize(32, 32)), upload);
    overlay->setWidget(upload);
    overlay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shifts the spinner 6 pixels to the left, away from the frame at the right edge.
    overlay->setOffset(QPoint(-6, 0));
    overlay->setInterval(100);
    overlay->start();
    column->addWidget(upload);
    return group(QStringLiteral("Busy indicator, pixmap sequence, animated button, overlay"), column);
}

QWidget *hintsAndLinks(QWidget *page)
{
    auto *form = new QFormLayout;

    auto *days = new QSpinBox;
    days->setRange(1, 365);
    days->setValue(30);
    days->setSuffix(QStringLiteral(" days"));
    auto *help =
        new UxContextualHelpButton(QStringLiteral("Files in the trash older than this are <b>removed for good</b>. "
                                                  "See <a href=\"https://example.org/trash\">the trash settings</a>."),
                                   days, nullptr);
    // Without an icon theme the button would be an empty square with only its menu arrow.
    if (help->icon().isNull())
        help->setIcon(help->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    auto *helpRow = new QHBoxLayout;
    helpRow->addWidget(days);
    helpRow->addWidget(help);
    helpRow->addStretch();
    form->addRow(QStringLiteral("Keep deleted files:"), helpRow);

    auto *details = new QPushButton(QStringLiteral("Show details"));
    // The tip belongs to the page and not to a layout, because it floats beside the button and
    // takes no place in the form.
    auto *tip = new UxToolTipWidget(page);
    tip->setHideDelay(800);
    auto *content =
        new QLabel(QStringLiteral("<b>Quarterly figures.ods</b><br>Modified yesterday by Ilsa Marno<br>2.4 MB"));
    content->setParent(page);
    // Without an explicit hide, showing the page would also show this child, lying loose over its
    // top left corner. It is meant to appear only inside the tool tip.
    content->hide();
    QObject::connect(details, &QPushButton::clicked, tip, [details, tip, content] {
        // Worked out on each click in screen coordinates, because the window may have moved or
        // been resized since the last one.
        const QRect global(details->mapToGlobal(QPoint(0, 0)), details->size());
        tip->showBelow(global, content, details->window()->windowHandle());
    });
    // A button emits pressed before clicked. A mouse click thus first asks a tip that is still
    // open to hide, and the release then shows it anew.
    QObject::connect(details, &QPushButton::pressed, tip, &UxToolTipWidget::hideLater);
    auto *tipRow = new QHBoxLayout;
    tipRow->addWidget(details);
    tipRow->addWidget(new QLabel(QStringLiteral("(a rich tool tip below the button)")));
    tipRow->addStretch();
    form->addRow(QStringLiteral("Tool tip:"), tipRow);

    auto *clicks = new QLabel(QStringLiteral("Click a link"));
    auto *plain = new UxUrlLabel(QStringLiteral("https://example.org/handbook"), QString());
    plain->setUseTips();
    auto *titled = new UxUrlLabel(QStringLiteral("https://example.org/news"), QStringLiteral("Release notes"));
    titled->setFloatEnabled(true);
    titled->setUnderline(false);
    titled->setTipText(QStringLiteral("What is new in this version"));
    titled->setUseTips();
    // Both labels report to the same text line, which shows the last click of either. The lambdas
    // copy the label pointer and read its address at the time of the click.
    for (UxUrlLabel *label : {plain, titled}) {
        QObject::connect(label, &UxUrlLabel::leftClickedUrl, clicks,
                         [clicks, label] { clicks->setText(QStringLiteral("Left click: ") + label->url()); });
        QObject::connect(label, &UxUrlLabel::middleClickedUrl, clicks,
                         [clicks, label] { clicks->setText(QStringLiteral("Middle click: ") + label->url()); });
        QObject::connect(label, &UxUrlLabel::rightClickedUrl, clicks,
                         [clicks, label] { clicks->setText(QStringLiteral("Right click: ") + label->url()); });
    }
    form->addRow(QStringLiteral("URL:"), plain);
    form->addRow(QStringLiteral("Floating underline:"), titled);
    form->addRow(QString(), clicks);
    return group(QStringLiteral("Contextual help, tool tip, URL labels"), form);
}

QWidget *createIndicatorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    layout->addWidget(ratings(), 0, 0);
    layout->addWidget(capacityBars(), 0, 1);
    layout->addWidget(leds(), 1, 0);
    layout->addWidget(rulers(), 1, 1);
    // The two groups that need the page span both columns, while the four above share a two by two
    // block.
    layout->addWidget(animations(page), 2, 0, 1, 2);
    layout->addWidget(hintsAndLinks(page), 3, 0, 1, 2);
    // Row 4 is empty and takes the spare height, so the groups stay packed at the top.
    layout->setRowStretch(4, 1);
    return page;
}

const GalleryPageRegistration registration(130, "Indicators", createIndicatorsPage);
}
