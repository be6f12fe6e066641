/*
 * Shows a looping animation as the icon of a tool button, taken either from a file QMovie can play
 * or from a still image cut into square frames. setAnimationPath() goes through rebuild(), which
 * picks the source and shows its first frame; start() and stop() then drive the matching clock.
 * While movie is set, the movie's signals change the icon; otherwise timer, current and frames do.
 */
#include "uxanimatedbutton.h"

#include <QImageReader>
#include <QList>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace
{
constexpr int stripInterval = 50;
}

class UxAnimatedButtonPrivate
{
    Q_DECLARE_PUBLIC(UxAnimatedButton)
public:
    explicit UxAnimatedButtonPrivate(UxAnimatedButton *q)
        : q_ptr(q)
    {
    }

    void rebuild();
    void showStripFrame();
    void showMovieFrame();
    void movieFinished();

    UxAnimatedButton *const q_ptr;
    std::unique_ptr<QMovie> movie;
    int frames = 0;
    int current = 0;
    QPixmap strip;
    QTimer timer;
    QString path;
    QList<QPixmap> frameCache;
    bool restartQueued = false;
    int framesThisRun = 0;
};

// Loads into locals and touches the members only after loading has succeeded, so an early return
// leaves the earlier strip, movie and counters in place.
void UxAnimatedButtonPrivate::rebuild()
{
    Q_Q(UxAnimatedButton);
    QPixmap newStrip;
    int newFrames = 0;
    std::unique_ptr<QMovie> newMovie;
    if (path.isEmpty())
        return;

    const QByteArray format = QImageReader(path).format();
    if (!format.isEmpty() && QMovie::supportedFormats().contains(format)) {
        newMovie = std::make_unique<QMovie>(path);
        newMovie->setCacheMode(QMovie::CacheAll);
        // A file with a valid header but no frame that decodes cannot be played: without this
        // check it would finish at once, be started again, finish again, and so on.
        if (!newMovie->isValid() || !newMovie->jumpToFrame(0) || newMovie->currentPixmap().isNull())
            return;
    } else {
        newStrip = QPixmap(path);
        if (newStrip.isNull())
            return;
        // The shorter side is the frame size and the longer must be a multiple of it: 16 by 160
        // gives 10 frames, while 16 by 100 is refused because 100 % 16 is 4.
        const int side = qMin(newStrip.width(), newStrip.height());
        if (side <= 0 || newStrip.height() % side != 0 || newStrip.width() % side != 0)
            return;
        newFrames = (newStrip.height() / side) * (newStrip.width() / side);
    }

    strip = newStrip;
    frames = newFrames;
    current = 0;
    // Null pixmaps that showStripFrame() fills on first use. For a movie the list is empty.
    frameCache = QList<QPixmap>(frames);

    movie = std::move(newMovie);
    if (movie) {
        QObject::connect(movie.get(), &QMovie::frameChanged, q, [this] { showMovieFrame(); });
        QObject::connect(movie.get(), &QMovie::finished, q, [this] { movieFinished(); });
        showMovieFrame();
    } else {
        showStripFrame();
    }
}

void UxAnimatedButtonPrivate::showMovieFrame()
{
    Q_Q(UxAnimatedButton);
    if (movie && !movie->currentPixmap().isNull()) {
        q->setIcon(QIcon(movie->currentPixmap()));
        ++framesThisRun;
    }
}

void UxAnimatedButtonPrivate::movieFinished()
{
    Q_Q(UxAnimatedButton);
    // Looping: started again from the event loop after a strip frame's time, never from inside
    // the movie's own signal, and only after a run that showed something.
    if (restartQueued || !movie || framesThisRun == 0)
        return;
    restartQueued = true;
    QPointer<QMovie> guarded = movie.get();
    QTimer::singleShot(stripInterval, q, [this, guarded] {
        restartQueued = false;
        // The path may have changed during the delay, so the movie must be both alive and still
        // the current one.
        if (guarded && guarded == movie.get() && movie->state() == QMovie::NotRunning) {
            framesThisRun = 0;
            movie->start();
        }
    });
}

void UxAnimatedButtonPrivate::showStripFrame()
{
    Q_Q(UxAnimatedButton);
    if (strip.isNull() || current < 0 || current >= frameCache.size())
        return;
    QPixmap &frame = frameCache[current];
    if (frame.isNull()) {
        const int side = qMin(strip.width(), strip.height());
        // A 64 by 16 strip has 4 frames per row, so frame 3 is cut at x = 48, y = 0; a 16 by 64
        // strip has 1, so it is cut at x = 0, y = 48.
        const int perRow = strip.width() / side;
        frame = QPixmap(side, side);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.drawPixmap(0, 0, strip, side * (current % perRow), side * (current / perRow), side, side);
    }
    q->setIcon(QIcon(frame));
}

UxAnimatedButton::UxAnimatedButton(QWidget *parent)
    : QToolButton(parent)
    , d_ptr(new UxAnimatedButtonPrivate(this))
{
    Q_D(UxAnimatedButton);
    connect(&d->timer, &QTimer::timeout, this, [this, d] {
        // start() runs the timer even with nothing loaded, so the test on frames also prevents a
        // modulo by zero.
        if (!isVisible() || d->frames <= 0)
            return;
        d->current = (d->current + 1) % d->frames;
        d->showStripFrame();
    });
}

UxAnimatedButton::~UxAnimatedButton()
{
    Q_D(UxAnimatedButton);
    d->timer.stop();
    if (d->movie)
        d->movie->disconnect(this);
}

void UxAnimatedButton::setAnimationPath(const QString &path)
{
    Q_D(UxAnimatedButton);
    if (path == d->path)
        return;
    d->timer.stop();
    d->path = path;
    d->rebuild();
}

QString UxAnimatedButton::animationPath() const
{
    Q_D(const UxAnimatedButton);
    return d->path;
}

void UxAnimatedButton::start()
{
    Q_D(UxAnimatedButton);
    if (d->movie) {
        // Zeroed before start(), since the movie can report its first frame during that call.
        d->framesThisRun = 0;
        d->movie->start();
    } else {
        d->current = 0;
        d->timer.start(stripInterval);
    }
}

void UxAnimatedButton::stop()
{
    Q_D(UxAnimatedButton);
    if (d->movie) {
        d->movie->stop();
        d->movie->jumpToFrame(0);
        d->showMovieFrame();
    } else {
        d->current = 0;
        d->timer.stop();
        d->showStripFrame();
    }
}
