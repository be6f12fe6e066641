/*
 * Shows an image, scaled down if needed, on which the user drags out, moves or clears a
 * rectangular selection, and which can be turned in quarter steps. Mouse events on the inner label
 * are caught by eventFilter(), which changes selectionRect and has updatePixmap() redraw the image
 * with everything outside the selection darkened. The selection is kept in shown coordinates and
 * converted with zoomFactor when a caller asks for full-size pixels. A change of the shown image
 * must also clear linedPixmap, its cached dark copy. An accessibility interface at the end
 * describes the selection and offers the turns as actions.
 */
#include "uxpixmapregionselectorwidget.h"

#include "frame/uxaccessiblefactory.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QTransform>
#include <algorithm>
#include <cmath>

class UxPixmapRegionSelectorWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxPixmapRegionSelectorWidget)
public:
    // Tells what a mouse move does. A press sets it and a release goes back to Idle;
    // updatePixmap() brings up the rubber band just while it is not Idle.
    enum CursorState {
        Idle = 0,
        DrawingSelection = 1,
        MovingSelection = 2,
    };

    explicit UxPixmapRegionSelectorWidgetPrivate(UxPixmapRegionSelectorWidget *q)
        : q_ptr(q)
    {
    }

    void init();
    void updatePixmap();
    QRect calcSelectionRectangle(const QPoint &startPoint, const QPoint &endPoint) const;
    void setOverrideCursor(Qt::CursorShape shape);
    void restoreOverrideCursor();
    // The zoom as a divisor that is never 0 or undefined.
    double safeZoom() const;
    // The displayed pixmap in widget coordinates; it may carry more pixels on high-density screens.
    QRect shownRect() const { return QRect(QPoint(), originalPixmap.deviceIndependentSize().toSize()); }

    UxPixmapRegionSelectorWidget *const q_ptr;
    CursorState state = Idle;
    // The full-size image, turned along with the shown one. Results are cut from it, and each
    // rescaling starts from it, so repeated resizing does not add up losses.
    QPixmap unzoomedPixmap;
    // The image as shown, scaled down from unzoomedPixmap when that exceeds the limits.
    QPixmap originalPixmap;
    // The darkened copy of originalPixmap; null means it must be made again.
    QPixmap linedPixmap;
    // In the coordinates of shownRect(), not in full-size pixels. Equal to shownRect() when the
    // whole image is selected.
    QRect selectionRect;
    QLabel *label = nullptr;
    // While drawing, the fixed corner where the drag began; while moving, the last pointer
    // position inside the image.
    QPoint tempFirstClick;
    // Width divided by height; 0 leaves the selection free.
    double forcedAspectRatio = 0.0;
    int maxWidth = 0;
    int maxHeight = 0;
    // Shown width divided by full-size width: 0.25 when a 4000 pixel wide image is shown 1000
    // wide.
    double zoomFactor = 1.0;
    QRubberBand *rubberBand = nullptr;
    // True while an override cursor set by this widget is in force, so that it is taken back
    // exactly once.
    bool overrideCursorSet = false;
};

// The stretches on all sides keep the label in the centre at the size of its pixmap, so mouse
// positions on the label serve directly as image positions. The rubber band is a child of the
// label for the same reason: it can take selectionRect as its geometry.
void UxPixmapRegionSelectorWidgetPrivate::init()
{
    Q_Q(UxPixmapRegionSelectorWidget);
    auto *hbox = new QHBoxLayout(q);
    hbox->addStretch();
    auto *vbox = new QVBoxLayout;
    hbox->addLayout(vbox);
    vbox->addStretch();
    label = new QLabel(q);
    label->setObjectName(QStringLiteral("pixmapLabel"));
    label->setAttribute(Qt::WA_NoSystemBackground, true);
    label->installEventFilter(q);
    vbox->addWidget(label);
    vbox->addStretch();
    hbox->addStretch();

    rubberBand = new QRubberBand(QRubberBand::Rectangle, label);
    rubberBand->hide();
}

double UxPixmapRegionSelectorWidgetPrivate::safeZoom() const
{
    return std::isfinite(zoomFactor) && zoomFactor > 0 ? zoomFactor : 1.0;
}

// Redraws the label from the current images and selection. Callers change selectionRect or the
// pixmaps first and then call this; it also trims a selection larger than the image.
void UxPixmapRegionSelectorWidgetPrivate::updatePixmap()
{
    if (originalPixmap.isNull()) {
        label->setPixmap(originalPixmap);
        return;
    }
    if (selectionRect.width() > shownRect().width())
        selectionRect.setWidth(shownRect().width());
    if (selectionRect.height() > shownRect().height())
        selectionRect.setHeight(shownRect().height());

    // Made once per shown image and reused for every recomposition while the user drags.
    if (linedPixmap.isNull()) {
        linedPixmap = originalPixmap.copy();
        QPainter painter(&linedPixmap);
        // SourceAtop keeps the image's own alpha, so transparent parts stay transparent and are
        // not painted grey.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(linedPixmap.rect(), QColor(0, 0, 0, 100));
    }

    QPixmap composed = linedPixmap.copy();
    {
        QPainter painter(&composed);
        const qreal ratio = originalPixmap.devicePixelRatio();
        // The target is in widget coordinates but the source in the pixmap's own pixels. With a
        // ratio of 2, a selection at 10, 20 of 30 by 40 is read from 20, 40 with 60 by 80 pixels.
        painter.drawPixmap(QRectF(selectionRect), originalPixmap,
                           QRectF(QPointF(selectionRect.topLeft()) * ratio, QSizeF(selectionRect.size()) * ratio));
    }
    label->setPixmap(composed);

    // A new pixmap size takes effect on the label through a posted layout request. Handling it now
    // gives the label its final size before the rubber band is placed and before
    // setMaximumWidgetSize() reads that size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    if (selectionRect == shownRect()) {
        rubberBand->hide();
    } else {
        rubberBand->setGeometry(selectionRect);
        if (state != Idle)
            rubberBand->show();
    }
}

// Spans a rectangle from the fixed start to the pointer. With a forced ratio the side that is too
// short is lengthened, then the result is cut back at the image edges with the start corner held
// in place. In a 400 by 300 image with ratio 2, a drag from 300, 100 to 380, 200 is 80 by 100,
// becomes 200 by 100, passes the right edge and ends as 100 by 50 at 300, 100.
QRect UxPixmapRegionSelectorWidgetPrivate::calcSelectionRectangle(const QPoint &startPoint,
                                                                  const QPoint &endPoint) const
{
    const int maxW = shownRect().width();
    const int maxH = shownRect().height();
    const double r = forcedAspectRatio;
    // The upper bound is the width itself, not the last pixel, because the size is a difference:
    // dragging from 0 to 400 must give all 400 columns.
    const QPoint end(qBound(0, endPoint.x(), maxW), qBound(0, endPoint.y(), maxH));
    const QPoint &start = startPoint;

    int w = qAbs(start.x() - end.x());
    int h = qAbs(start.y() - end.y());
    if (r > 0) {
        // A height of 0 is handled apart to avoid dividing by it.
        const bool wider = h == 0 ? w != 0 : double(w) / double(h) > r;
        if (wider)
            h = int(w / r);
        else
            w = int(r * h);
    }

    int left = start.x() < end.x() ? start.x() : start.x() - w;
    int top = start.y() < end.y() ? start.y() : start.y() - h;

    // A free rectangle stays inside by the clamped end point; a forced ratio may push it out.
    if (r > 0) {
        // The space between the start and the crossed edge becomes the new width, and the height
        // follows from the ratio. When dragging upwards the top has to be worked out again, or the
        // bottom edge would leave the start point.
        if (left < 0) {
            w = left + w;
            h = int(w / r);
            left = 0;
            if (end.y() < start.y())
                top = start.y() - h;
        } else if (left + w > maxW) {
            w = maxW - left;
            h = int(w / r);
            if (end.y() < start.y())
                top = start.y() - h;
        }
        // The same for the vertical edges. This step can only shrink the rectangle further, so the
        // horizontal fit just made still holds.
        if (top < 0) {
            h = top + h;
            w = int(r * h);
            top = 0;
            if (end.x() < start.x())
                left = start.x() - w;
        } else if (top + h > maxH) {
            h = maxH - top;
            w = int(r * h);
            if (end.x() < start.x())
                left = start.x() - w;
        }
    }
    return QRect(left, top, w, h);
}

// Qt keeps override cursors on a stack. Changing the top entry when ours is already there keeps it
// at one entry, which a single restore removes.
void UxPixmapRegionSelectorWidgetPrivate::setOverrideCursor(Qt::CursorShape shape)
{
    if (overrideCursorSet)
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
    overrideCursorSet = true;
}

void UxPixmapRegionSelectorWidgetPrivate::restoreOverrideCursor()
{
    // Only ours: a release without our press must not take the application's own cursor away.
    if (!overrideCursorSet)
        return;
    QGuiApplication::restoreOverrideCursor();
    overrideCursorSet = false;
}

UxPixmapRegionSelectorWidget::UxPixmapRegionSelectorWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxPixmapRegionSelectorWidgetPrivate(this))
{
    Q_D(UxPixmapRegionSelectorWidget);
    d->init();
}

// If the widget goes away in the middle of a drag, no release event comes to take the cursor back.
UxPixmapRegionSelectorWidget::~UxPixmapRegionSelectorWidget()
{
    Q_D(UxPixmapRegionSelectorWidget);
    d->restoreOverrideCursor();
}

// Starts over at full size with everything selected. A limit set earlier is not applied to the new
// image until setMaximumWidgetSize() is called again.
void UxPixmapRegionSelectorWidget::setPixmap(const QPixmap &pixmap)
{
    Q_D(UxPixmapRegionSelectorWidget);
    d->unzoomedPixmap = pixmap;
    d->originalPixmap = pixmap;
    d->zoomFactor = 1.0;
    d->linedPixmap = QPixmap();
    d->label->setPixmap(pixmap);
    resetSelection();
}

QPixmap UxPixmapRegionSelectorWidget::pixmap() const
{
    Q_D(const UxPixmapRegionSelectorWidget);
    return d->unzoomedPixmap;
}

void UxPixmapRegionSelectorWidget::resetSelection()
{
    Q_D(UxPixmapRegionSelectorWidget);
    d->selectionRect = d->shownRect();
    d->rubberBand->hide();
    d->updatePixmap();
}

QRect UxPixmapRegionSelectorWidget::selectedRegion() const
{
    Q_D(const UxPixmapRegionSelectorWidget);
    return d->selectionRect;
}

void UxPixmapRegionSelectorWidget::setSelectedRegion(const QRect &rect)
{
    Q_D(UxPixmapRegionSelectorWidget);
    // An empty rectangle means the whole image. A free drag that is exactly horizontal or vertical
    // has a side of 0 and ends here too.
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) {
        resetSelection();
        return;
    }
    d->selectionRect = rect;
    d->updatePixmap();
}

// Divides by the zoom and drops fractions: at zoom 0.5, a selection at 10, 20 of 30 by 40 becomes
// 20, 40 with 60 by 80.
QRect UxPixmapRegionSelectorWidget::unzoomedSelectedRegion() const
{
    Q_D(const UxPixmapRegionSelectorWidget);
    const double zoom = d->safeZoom();
    const QRect &s = d->selectionRect;
    return QRect(int(s.left() / zoom), int(s.top() / zoom), int(s.width() / zoom), int(s.height() / zoom));
}

QImage UxPixmapRegionSelectorWidget::selectedImage() const
{
    Q_D(const UxPixmapRegionSelectorWidget);
    if (d->unzoomedPixmap.isNull())
        return QImage();
    // Cut from the full-size image, so the result has its full detail even when a reduced one is
    // shown.
    return d->unzoomedPixmap.toImage().copy(unzoomedSelectedRegion());
}

// Takes effect from the next drag; the present selection is not reshaped. A height of 0 gives an
// infinite or undefined ratio, which is stored as 0 and so leaves the selection free.
void UxPixmapRegionSelectorWidget::setSelectionAspectRatio(int width, int height)
{
    Q_D(UxPixmapRegionSelectorWidget);
    const double ratio = double(width) / double(height);
    d->forcedAspectRatio = std::isfinite(ratio) ? ratio : 0.0;
}

void UxPixmapRegionSelectorWidget::setFreeSelectionAspectRatio()
{
    Q_D(UxPixmapRegionSelectorWidget);
    d->forcedAspectRatio = 0.0;
}

// Fits the shown image into the limits and carries the selection over to the new scale. It shrinks
// but does not enlarge. A 4000 by 2000 image with a limit of 1000 by 1000 is shown at 1000 by 500,
// zoom 0.25, and a selection of 800 by 400 made at zoom 1 becomes 200 by 100.
void UxPixmapRegionSelectorWidget::setMaximumWidgetSize(int width, int height)
{
    Q_D(UxPixmapRegionSelectorWidget);
    d->maxWidth = width;
    d->maxHeight = height;

    // A full selection is marked by an invalid rectangle and filled in again below, since scaling
    // its numbers could miss an edge by rounding. The comparison needs the old shown size, so it
    // comes before originalPixmap is replaced.
    if (d->selectionRect == d->shownRect())
        d->selectionRect = QRect();

    d->originalPixmap = d->unzoomedPixmap;
    if (!d->unzoomedPixmap.isNull()
        && (d->unzoomedPixmap.width() > d->maxWidth || d->unzoomedPixmap.height() > d->maxHeight)) {
        // Never down to nothing: a zero or negative limit, or a long thin image, would otherwise
        // give an empty image and a zoom of 0.
        const QSize target = d->unzoomedPixmap.size()
                                 .scaled(QSize(qMax(1, d->maxWidth), qMax(1, d->maxHeight)), Qt::KeepAspectRatio)
                                 .expandedTo(QSize(1, 1));
        // Scaled to the screen's pixels (never beyond the full-size image), so that a high-density
        // screen shows it sharp; its size in widget coordinates stays the target.
        const qreal ratio = std::min({devicePixelRatioF(), qreal(d->unzoomedPixmap.width()) / target.width(),
                                      qreal(d->unzoomedPixmap.height()) / target.height()});
        // On a screen with ratio 2, a target of 1000 by 500 gets 2000 by 1000 pixels if the full
        // image has that many. The factor is held at 1 or more, so there are no fewer pixels than
        // the target asks for.
        const QSize pixels = (QSizeF(target) * std::max(ratio, qreal(1))).toSize();
        d->originalPixmap = QPixmap::fromImage(
            d->unzoomedPixmap.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        d->originalPixmap.setDevicePixelRatio(qreal(pixels.width()) / target.width());
    }

    // zoomFactor still belongs to the old image here, while shownRect() already measures the new
    // one. Dividing by the old and multiplying by the new zoom takes the selection from one to the
    // other.
    const double oldZoom = d->safeZoom();
    const double newZoom =
        d->unzoomedPixmap.isNull() ? 1.0 : double(d->shownRect().width()) / d->unzoomedPixmap.width();
    if (d->selectionRect.isValid()) {
        const QRect &s = d->selectionRect;
        d->selectionRect = QRect(int(newZoom * s.left() / oldZoom), int(newZoom * s.top() / oldZoom),
                                 int(newZoom * s.width() / oldZoom), int(newZoom * s.height() / oldZoom));
    }
    d->zoomFactor = newZoom;

    // Besides the full selection marked above, this catches one that shrank to nothing: 3 pixels
    // at a quarter of the scale give int(0.75), which is 0.
    if (!d->selectionRect.isValid())
        d->selectionRect = d->shownRect();

    d->linedPixmap = QPixmap();
    d->updatePixmap();
    resize(d->label->size());
}

// Turns both images and the selection with them. The size is read before the images are replaced,
// because the formulas below need the old width and height. The zoom stays, as turning changes no
// scale.
void UxPixmapRegionSelectorWidget::rotate(RotateDirection direction)
{
    Q_D(UxPixmapRegionSelectorWidget);
    const int w = d->shownRect().width();
    const int h = d->shownRect().height();
    int angle = 90;
    if (direction == HalfTurn)
        angle = 180;
    else if (direction == ThreeQuarterTurn)
        angle = 270;
    QTransform transform;
    transform.rotate(angle);
    // Fast transformation is enough, as a multiple of 90 degrees moves whole pixels and blends
    // none.
    d->unzoomedPixmap = QPixmap::fromImage(d->unzoomedPixmap.toImage().transformed(transform, Qt::FastTransformation));
    const qreal ratio = d->originalPixmap.devicePixelRatio();
    d->originalPixmap = QPixmap::fromImage(d->originalPixmap.toImage().transformed(transform, Qt::FastTransformation));
    d->originalPixmap.setDevicePixelRatio(ratio);
    d->linedPixmap = QPixmap();

    // A turned selection would have the inverse of the forced ratio, so it is dropped. A square
    // one, ratio 1, stays valid.
    if (d->forcedAspectRatio != 0 && d->forcedAspectRatio != 1) {
        resetSelection();
    } else {
        const QRect s = d->selectionRect;
        switch (direction) {
        case QuarterTurn:
            // A clockwise turn takes the point x, y to h - 1 - y, x, so the old bottom gives the
            // new left. In a 100 by 60 image, columns 10 to 29 and rows 5 to 14 become columns 45
            // to 54 and rows 10 to 29.
            d->selectionRect = QRect(QPoint(h - 1 - s.bottom(), s.left()), QPoint(h - 1 - s.top(), s.right()));
            break;
        case ThreeQuarterTurn:
            // The other way, x, y goes to y, w - 1 - x: the same selection becomes columns 5 to 14
            // and rows 70 to 89.
            d->selectionRect = QRect(QPoint(s.top(), w - 1 - s.right()), QPoint(s.bottom(), w - 1 - s.left()));
            break;
        case HalfTurn:
            resetSelection();
            break;
        }
    }
    d->updatePixmap();
    // Sent last, when images and selection agree again, because a receiver may rescale the image
    // at once.
    Q_EMIT pixmapRotated();
}

void UxPixmapRegionSelectorWidget::rotateClockwise()
{
    rotate(QuarterTurn);
}

void UxPixmapRegionSelectorWidget::rotateCounterclockwise()
{
    rotate(ThreeQuarterTurn);
}

// The menu is a child of this widget, and the caller deletes it after use.
QMenu *UxPixmapRegionSelectorWidget::createPopupMenu()
{
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PixmapRegionSelectorPopup"));
    popup->addSection(tr("Image Operations", "@title:menu"));
    popup->addAction(QIcon::fromTheme(QStringLiteral("object-rotate-right")), tr("&Rotate Clockwise", "@action:inmenu"),
                     this, &UxPixmapRegionSelectorWidget::rotateClockwise);
    popup->addAction(QIcon::fromTheme(QStringLiteral("object-rotate-left")),
                     tr("Rotate &Counterclockwise", "@action:inmenu"), this,
                     &UxPixmapRegionSelectorWidget::rotateCounterclockwise);
    return popup;
}

// Runs the drag: a press picks the state, moves change the selection and a release ends it. These
// events are consumed, so the label does not handle them itself.
bool UxPixmapRegionSelectorWidget::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxPixmapRegionSelectorWidget);
    if (watched != d->label)
        return QWidget::eventFilter(watched, event);

    using P = UxPixmapRegionSelectorWidgetPrivate;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // The menu runs its own event loop, in which the widget (and the menu with it) may go.
            QPointer<QMenu> popup = createPopupMenu();
            popup->exec(mouse->globalPosition().toPoint());
            delete popup.data();
            return true;
        }
        const QPoint p = mouse->position().toPoint();
        // A press inside a partial selection moves it. When the whole image is selected there is
        // no room to move, so a press there starts a new rectangle.
        if (d->selectionRect.contains(p) && d->selectionRect != d->shownRect()) {
            d->state = P::MovingSelection;
            d->setOverrideCursor(Qt::SizeAllCursor);
            d->rubberBand->show();
        } else {
            d->state = P::DrawingSelection;
            d->setOverrideCursor(Qt::CrossCursor);
        }
        d->tempFirstClick = p;
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF pos = mouse->position();
        if (d->state == P::DrawingSelection) {
            setSelectedRegion(d->calcSelectionRectangle(d->tempFirstClick, pos.toPoint()));
        } else if (d->state == P::MovingSelection) {
            const int x = int(pos.x());
            const int y = int(pos.y());
            const int maxX = d->shownRect().width();
            const int maxY = d->shownRect().height();
            QRect &s = d->selectionRect;
            // With the pointer outside the image, the selection is pushed against the edge that
            // was crossed.
            if (x < 0)
                s.moveLeft(0);
            else if (x > maxX)
                s.moveRight(maxX - 1);
            if (y < 0)
                s.moveTop(0);
            else if (y > maxY)
                s.moveBottom(maxY - 1);
            if (x >= 0 && x <= maxX && y >= 0 && y <= maxY) {
                // Moves by the distance since the last position, then pushes back at the edges
                // without changing the size. In an image 100 wide, columns 60 to 89 moved by 20
                // would reach 109 and are set to 70 to 99.
                s.translate(int(pos.x() - d->tempFirstClick.x()), int(pos.y() - d->tempFirstClick.y()));
                if (s.left() < 0)
                    s.moveLeft(0);
                if (s.right() > maxX - 1)
                    s.moveRight(maxX - 1);
                if (s.top() < 0)
                    s.moveTop(0);
                if (s.bottom() > maxY - 1)
                    s.moveBottom(maxY - 1);
                d->tempFirstClick = pos.toPoint();
            }
            d->updatePixmap();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A click without a drag selects the whole image.
        if (d->state == P::DrawingSelection && mouse->position().toPoint() == d->tempFirstClick)
            resetSelection();
        d->state = P::Idle;
        d->restoreOverrideCursor();
        d->rubberBand->hide();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

namespace
{
// The image as a graphic whose description gives the selection in full-size pixels; the two
// turns are its actions.
class RegionSelectorAccessible : public QAccessibleWidget
{
public:
    explicit RegionSelectorAccessible(UxPixmapRegionSelectorWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    UxPixmapRegionSelectorWidget *selector() const { return static_cast<UxPixmapRegionSelectorWidget *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // A name or description that the application set on the widget goes before the built-in
        // texts.
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty())
            return own;
        if (t == QAccessible::Name)
            return QCoreApplication::translate("UxPixmapRegionSelectorWidget", "Image region", "@info:accessible");
        if (t == QAccessible::Description) {
            const QPixmap pixmap = selector()->pixmap();
            if (pixmap.isNull())
                return QCoreApplication::translate("UxPixmapRegionSelectorWidget", "No image", "@info:accessible");
            const QRect r = selector()->unzoomedSelectedRegion();
            return QCoreApplication::translate("UxPixmapRegionSelectorWidget",
                                               "Selected %1 by %2 pixels at %3, %4 of an image of %5 by %6 pixels",
                                               "@info:accessible")
                .arg(r.width())
                .arg(r.height())
                .arg(r.x())
                .arg(r.y())
                .arg(pixmap.width())
                .arg(pixmap.height());
        }
        return own;
    }

    // These names are identifiers that localizedActionName() and doAction() compare against, so
    // they are not translated and must match in all three.
    QStringList actionNames() const override
    {
        return {QStringLiteral("rotateClockwise"), QStringLiteral("rotateCounterclockwise")};
    }

    QString localizedActionName(const QString &name) const override
    {
        if (name == QLatin1String("rotateClockwise"))
            return QCoreApplication::translate("UxPixmapRegionSelectorWidget", "Rotate Clockwise", "@action");
        if (name == QLatin1String("rotateCounterclockwise"))
            return QCoreApplication::translate("UxPixmapRegionSelectorWidget", "Rotate Counterclockwise", "@action");
        return QAccessibleWidget::localizedActionName(name);
    }

    void doAction(const QString &name) override
    {
        if (name == QLatin1String("rotateClockwise"))
            selector()->rotateClockwise();
        else if (name == QLatin1String("rotateCounterclockwise"))
            selector()->rotateCounterclockwise();
    }
};

// The cast is unchecked, so this must be registered for the class name of this widget and no
// other.
QAccessibleInterface *createRegionSelectorInterface(QObject *object)
{
    return new RegionSelectorAccessible(static_cast<UxPixmapRegionSelectorWidget *>(object));
}

void registerRegionSelectorAccessibility()
{
    uxRegisterAccessibleInterface("UxPixmapRegionSelectorWidget", createRegionSelectorInterface);
}
}
// Runs the registration when the application object is created, so no caller has to do it.
Q_COREAPP_STARTUP_FUNCTION(registerRegionSelectorAccessibility)
