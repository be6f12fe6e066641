/*
 * Plays simulated touch sequences on a widget and checks which states, positions and angles the
 * two-finger swipe and tap recognizers report. The data functions describe each case as a list of
 * steps, run() turns the steps into touch events for a GestureTarget, and the toolkit's gesture
 * events come back into that widget's records, which the tests compare with the expected states.
 * Both registered recognizers are shared by these tests, so init() puts their limits back before
 * each test and data row. Two tests also create unregistered recognizers and call them directly,
 * without event delivery.
 */
#include <UxTwoFingerSwipe>
#include <UxTwoFingerSwipeRecognizer>
#include <UxTwoFingerTap>
#include <UxTwoFingerTapRecognizer>

#include <QApplication>
#include <QGestureEvent>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace
{
struct Record
{
    Qt::GestureType type;
    Qt::GestureState state;
    QPointF pos;
    // Degrees for a swipe and 0 for a tap; the placeholder from last() has -1, which no expected
    // angle in these tests equals.
    qreal angle;
};

// A widget that takes touch events and the gestures it grabbed, recording each gesture event.
class GestureTarget : public QWidget
{
public:
    explicit GestureTarget(const QList<Qt::GestureType> &types)
    {
        // Without this attribute Qt does not deliver touch events to the widget.
        setAttribute(Qt::WA_AcceptTouchEvents);
        for (Qt::GestureType type : types)
            grabGesture(type);
        // Wide enough for the longest move: finger 9 starts at x = 330 and moves 60 px right to
        // 390, still inside the 400 px.
        resize(400, 400);
    }

    // The states delivered, without the updates: the toolkit passes each touch event through
    // the recognizers twice (for the window and for the widget), so a started gesture gets an
    // update from the second pass of the same event.
    QList<Qt::GestureState> states(Qt::GestureType type) const
    {
        QList<Qt::GestureState> list;
        for (const Record &r : records) {
            if (r.type == type && r.state != Qt::GestureUpdated)
                list.append(r.state);
        }
        return list;
    }

    int updates(Qt::GestureType type) const
    {
        int count = 0;
        // Each comparison yields a bool, so a matching record adds 1 and another adds 0.
        for (const Record &r : records)
            count += r.type == type && r.state == Qt::GestureUpdated;
        return count;
    }

    // Searches from the newest record backwards. With no record of the type it returns a
    // placeholder, so a caller's comparison fails instead of reading a missing element.
    Record last(Qt::GestureType type) const
    {
        for (auto it = records.crbegin(); it != records.crend(); ++it) {
            if (it->type == type)
                return *it;
        }
        return Record{type, Qt::NoGesture, {}, -1};
    }

    QList<Record> records;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Gesture: {
            auto *gestureEvent = static_cast<QGestureEvent *>(event);
            const QList<QGesture *> gestures = gestureEvent->gestures();
            // One event can carry the swipe and the tap together, so each gesture gets its own
            // record.
            for (QGesture *gesture : gestures) {
                // At most one of the two casts gives a non-null pointer, and that decides which
                // position is stored.
                const auto *swipe = qobject_cast<UxTwoFingerSwipe *>(gesture);
                const auto *tap = qobject_cast<UxTwoFingerTap *>(gesture);
                records.append({gesture->gestureType(), gesture->state(),
                                swipe     ? swipe->pos()
                                    : tap ? tap->pos()
                                          : QPointF(),
                                swipe ? swipe->swipeAngle() : 0});
                gestureEvent->accept(gesture);
            }
            return true;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // An unaccepted TouchBegin would make Qt stop sending this widget the updates and the
            // end of the sequence.
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

// One step of a touch sequence: each finger given is pressed, moved or released at the
// offset from its start; fingers not named stay where they are.
struct Step
{
    enum Kind { Press, Move, Release, Wait } kind;
    QList<int> fingers;
    // Measured from the start position, not from the previous step: moves with {10, 0} and then
    // {20, 0} leave the finger 20 px to the right, not 30.
    QPoint offset;
    // Read for Wait steps only, which in turn ignore the fingers and the offset.
    int waitMs = 0;
};

// Places the fingers in a row 30 px apart: finger 0 at (60, 200), finger 1 at (90, 200), finger 9
// at (330, 200).
QPoint startOf(int finger)
{
    return QPoint(60 + 30 * finger, 200);
}

using Steps = QList<Step>;
}
// Makes the list known to the meta-type system, which the test table uses for its columns. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class TestUxTwoFingerGestures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { delete m_device; }

    void newGesturesAndRecognizerSettings();
    void swipeFollowsTheFingers_data();
    void swipeFollowsTheFingers();
    void tapFollowsTheFingers_data();
    void tapFollowsTheFingers();
    void swipePositionsAreThoseOfTheFirstPress();
    void touchEventsWithoutPointsAreIgnored();

private:
    // Kept out of the private slots, because Qt Test would otherwise take it for a test function.
    void run(GestureTarget *target, const Steps &steps);

    // Owned by this class: made in initTestCase() and deleted in cleanupTestCase(), after the last
    // sequence has used it.
    QPointingDevice *m_device = nullptr;
    UxTwoFingerSwipeRecognizer *m_swipe = nullptr;
    UxTwoFingerTapRecognizer *m_tap = nullptr;
    // Placeholder until registration returns the real type; the same holds for the tap type.
    Qt::GestureType m_swipeType = Qt::CustomGesture;
    Qt::GestureType m_tapType = Qt::CustomGesture;
};

void TestUxTwoFingerGestures::initTestCase()
{
    m_device = QTest::createTouchDevice();
    // The toolkit owns registered recognizers until the application ends.
    m_swipe = new UxTwoFingerSwipeRecognizer;
    m_tap = new UxTwoFingerTapRecognizer;
    m_swipeType = QGestureRecognizer::registerRecognizer(m_swipe);
    m_tapType = QGestureRecognizer::registerRecognizer(m_tap);
    // Records are told apart by type alone, so equal types would mix swipes with taps.
    QVERIFY(m_swipeType != m_tapType);
}

void TestUxTwoFingerGestures::init()
{
    // Makes any warning fail the running test. The setting lasts for one test function, hence the
    // call here and not in initTestCase().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Some tests raise the time limit on the shared recognizer; without this reset it would leak
    // into the next row. The three values equal the defaults checked in
    // newGesturesAndRecognizerSettings().
    m_swipe->setMaxSwipeTime(90);
    m_swipe->setSwipeDistance(30);
    m_tap->setTapRadius(40);
}

void TestUxTwoFingerGestures::cleanup()
{
    // A widget left over from one test could still take part in event delivery during the next.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Sends one touch event per step, except that a wait only lets time pass. Afterwards no finger is
// down, whatever the steps left pressed.
void TestUxTwoFingerGestures::run(GestureTarget *target, const Steps &steps)
{
    // Maps each pressed finger to the place of its press. Moves do not change the entry, so the
    // closing release below happens at the press position.
    QMap<int, QPoint> down;
    // One sequence for the whole run: it remembers where each finger is, for stationary points.
    QTest::QTouchEventWidgetSequence sequence = QTest::touchEvent(target, m_device, false);
    for (const Step &step : steps) {
        if (step.kind == Step::Wait) {
            // Touch events carry the time they were made: the recognizer's limit is in real time.
            QTest::qWait(step.waitMs);
            continue;
        }
        // Every finger still down is part of the event, as on a real touch screen.
        for (auto it = down.cbegin(); it != down.cend(); ++it) {
            // A finger named in the step gets its own point below and must not be listed twice.
            // Releasing finger 1 while finger 0 is down gives one event with 0 stationary and 1
            // released.
            if (!step.fingers.contains(it.key()))
                sequence.stationary(it.key());
        }
        for (int finger : step.fingers) {
            const QPoint at = startOf(finger) + step.offset;
            if (step.kind == Step::Press) {
                sequence.press(finger, at, target);
                down.insert(finger, at);
            } else if (step.kind == Step::Move) {
                sequence.move(finger, at, target);
            } else {
                sequence.release(finger, at, target);
                down.remove(finger);
            }
        }
        sequence.commit();
    }
    // Lift what is still down, so that the next sequence starts afresh.
    if (!down.isEmpty()) {
        for (auto it = down.cbegin(); it != down.cend(); ++it)
            sequence.release(it.key(), it.value(), target);
        sequence.commit();
    }
}

void TestUxTwoFingerGestures::newGesturesAndRecognizerSettings()
{
    UxTwoFingerSwipeRecognizer swipeRecognizer;
    UxTwoFingerTapRecognizer tapRecognizer;
    QCOMPARE(swipeRecognizer.maxSwipeTime(), 90);
    QCOMPARE(swipeRecognizer.minSswipeDistance(), 30);
    QCOMPARE(tapRecognizer.tapRadius(), 40);
    // Negative settings are expected to end up as 0, not to be rejected or kept.
    swipeRecognizer.setMaxSwipeTime(-5);
    swipeRecognizer.setSwipeDistance(-1);
    tapRecognizer.setTapRadius(-40);
    QCOMPARE(swipeRecognizer.maxSwipeTime(), 0);
    QCOMPARE(swipeRecognizer.minSswipeDistance(), 0);
    QCOMPARE(tapRecognizer.tapRadius(), 0);
    swipeRecognizer.setMaxSwipeTime(250);
    QCOMPARE(swipeRecognizer.maxSwipeTime(), 250);

    QWidget target;
    std::unique_ptr<QGesture> swipe(swipeRecognizer.create(&target));
    std::unique_ptr<QGesture> tap(tapRecognizer.create(&target));
    // No parent, although a target was passed to create(): the smart pointers are the only owners.
    QVERIFY(!swipe->parent());
    QVERIFY(!tap->parent());
    auto *s = qobject_cast<UxTwoFingerSwipe *>(swipe.get());
    auto *t = qobject_cast<UxTwoFingerTap *>(tap.get());
    // Both pointers are dereferenced below; on failure the macro returns from the test first.
    QVERIFY(s && t);
    // (-1, -1) is the position of a gesture that has not seen a touch yet.
    QCOMPARE(s->pos(), QPointF(-1, -1));
    QCOMPARE(s->screenPos(), QPointF(-1, -1));
    QCOMPARE(s->scenePos(), QPointF(-1, -1));
    QCOMPARE(s->swipeAngle(), 0.0);
    QCOMPARE(t->pos(), QPointF(-1, -1));
    QCOMPARE(t->property("scenePos").toPointF(), QPointF(-1, -1));
    // An index of -1 means that the property does not exist: a tap has no angle.
    QCOMPARE(t->metaObject()->indexOfProperty("swipeAngle"), -1);
    s->setSwipeAngle(45);
    QCOMPARE(s->property("swipeAngle").toReal(), 45.0);
}

void TestUxTwoFingerGestures::swipeFollowsTheFingers_data()
{
    QTest::addColumn<int>("maxTime");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QList<Qt::GestureState>>("states");
    QTest::addColumn<qreal>("angle");
    // Angles in this table grow counter-clockwise from the right, although y grows downwards: an
    // offset of (0, -40) is 90 degrees and (-30, 0) is 180.
    const QList<int> two{0, 1};
    const Step pressTwo{Step::Press, two, {}};
    // Generous time limits where the case is not about time.
    // A gesture finished straight from "maybe" is delivered as started, then finished.
    QTest::newRow("40 px upwards finishes")
        << 5000 << Steps{pressTwo, {Step::Move, two, {0, -40}}, {Step::Release, two, {0, -40}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureFinished} << 90.0;
    // Pins the limit as inclusive: the move equals the distance of 30 set in init().
    QTest::newRow("exactly 30 px to the left finishes")
        << 5000 << Steps{pressTwo, {Step::Move, two, {-30, 0}}, {Step::Release, two, {-30, 0}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureFinished} << 180.0;
    // Both offsets, 10 and 20, stay below 30. The angle column is not compared in rows that do not
    // end in a finished swipe.
    QTest::newRow("short moves keep triggering, lifting cancels")
        << 5000
        << Steps{pressTwo, {Step::Move, two, {10, 0}}, {Step::Move, two, {20, 0}}, {Step::Release, two, {20, 0}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureCanceled} << 0.0;
    // The last move reaches 60 px, well past the distance, yet a cancelled swipe must not start
    // again.
    QTest::newRow("a third finger cancels at once")
        << 5000 << Steps{pressTwo, {Step::Move, two, {10, 0}}, {Step::Press, {2}, {}}, {Step::Move, two, {60, 0}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureCanceled} << 0.0;
    // The move by nothing starts the gesture. The 60 ms wait then exceeds the 20 ms limit, so the
    // 50 px move comes too late to finish it.
    QTest::newRow("too slow cancels")
        << 20 << Steps{pressTwo, {Step::Move, two, {0, 0}}, {Step::Wait, {}, {}, 60}, {Step::Move, two, {50, 0}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureCanceled} << 0.0;
    QTest::newRow("one finger is ignored")
        << 5000 << Steps{{Step::Press, {0}, {}}, {Step::Move, {0}, {60, 0}}, {Step::Release, {0}, {60, 0}}}
        << QList<Qt::GestureState>{} << 0.0;
    const QList<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("ten fingers never start")
        << 5000 << Steps{{Step::Press, ten, {}}, {Step::Move, ten, {60, 0}}, {Step::Release, ten, {60, 0}}}
        << QList<Qt::GestureState>{} << 0.0;
}

void TestUxTwoFingerGestures::swipeFollowsTheFingers()
{
    QFETCH(int, maxTime);
    QFETCH(Steps, steps);
    QFETCH(QList<Qt::GestureState>, states);
    QFETCH(qreal, angle);
    // Replaces the 90 ms from init(), which a slow machine could exceed between two events.
    m_swipe->setMaxSwipeTime(maxTime);
    GestureTarget target({m_swipeType, m_tapType});
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    run(&target, steps);
    QCOMPARE(target.states(m_swipeType), states);
    // The emptiness check comes first because constLast() must not be called on an empty list.
    if (!states.isEmpty() && states.constLast() == Qt::GestureFinished)
        QCOMPARE(target.last(m_swipeType).angle, angle);
    // Tied to the row's name: renaming that row would silently drop this check.
    if (QByteArray(QTest::currentDataTag()).startsWith("short moves"))
        QVERIFY(target.updates(m_swipeType) >= 1);
}

void TestUxTwoFingerGestures::tapFollowsTheFingers_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QList<Qt::GestureState>>("states");
    const QList<int> two{0, 1};
    const Step pressTwo{Step::Press, two, {}};
    // The distance is |20| + |20| = 40, equal to the radius, so the limit itself still counts as a
    // tap.
    QTest::newRow("moves of 40 px (Manhattan) and lifting finish")
        << Steps{pressTwo, {Step::Move, two, {20, 20}}, {Step::Release, two, {20, 20}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureFinished};
    QTest::newRow("lifting one finger first finishes")
        << Steps{pressTwo, {Step::Move, two, {5, 0}}, {Step::Release, {1}, {5, 0}}, {Step::Release, {0}, {5, 0}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureFinished};
    // One finger leaving the radius is enough: finger 1 is at |21| + |20| = 41 while finger 0
    // stays at 10.
    QTest::newRow("a move of 41 px cancels")
        << Steps{pressTwo, {Step::Move, two, {5, 5}}, {Step::Move, {1}, {21, 20}}, {Step::Release, two, {21, 20}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureCanceled};
    QTest::newRow("a third finger cancels")
        << Steps{pressTwo, {Step::Move, two, {3, 3}}, {Step::Press, {2}, {}}, {Step::Release, {0, 1, 2}, {}}}
        << QList<Qt::GestureState>{Qt::GestureStarted, Qt::GestureCanceled};
    QTest::newRow("one finger is ignored")
        << Steps{{Step::Press, {0}, {}}, {Step::Move, {0}, {3, 0}}, {Step::Release, {0}, {3, 0}}}
        << QList<Qt::GestureState>{};
}

void TestUxTwoFingerGestures::tapFollowsTheFingers()
{
    QFETCH(Steps, steps);
    QFETCH(QList<Qt::GestureState>, states);
    GestureTarget target({m_swipeType, m_tapType});
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    run(&target, steps);
    QCOMPARE(target.states(m_tapType), states);
    // One tap is reported once, however often the toolkit passes the events on.
    QCOMPARE(target.states(m_tapType).count(Qt::GestureFinished), states.count(Qt::GestureFinished));
    // Counts from the raw records, so the result does not depend on the filter in states().
    int finished = 0;
    for (const Record &r : std::as_const(target.records))
        finished += r.type == m_tapType && r.state == Qt::GestureFinished;
    QCOMPARE(finished, int(states.count(Qt::GestureFinished)));
}

void TestUxTwoFingerGestures::swipePositionsAreThoseOfTheFirstPress()
{
    GestureTarget target({m_swipeType, m_tapType});
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    // Has to follow init(), which set 90 ms; a swipe cancelled for time would not reach the second
    // move.
    m_swipe->setMaxSwipeTime(5000);
    run(&target, Steps{{Step::Press, {0, 1}, {}}, {Step::Move, {0, 1}, {10, 0}}, {Step::Move, {0, 1}, {10, 10}}});
    QVERIFY(!target.records.isEmpty());
    // Covers swipe and tap records alike, including those caused by the release that run() adds:
    // each must still report finger 0's press at (60, 200).
    for (const Record &r : std::as_const(target.records))
        QCOMPARE(r.pos, QPointF(startOf(0)));
    // Only the angle follows the fingers: 10 right and 10 down is -45 degrees, that is 315.
    QCOMPARE(qRound(target.last(m_swipeType).angle), 315);
}

void TestUxTwoFingerGestures::touchEventsWithoutPointsAreIgnored()
{
    QWidget watched;
    UxTwoFingerSwipeRecognizer swipeRecognizer;
    UxTwoFingerTapRecognizer tapRecognizer;
    std::unique_ptr<QGesture> swipe(swipeRecognizer.create(&watched));
    std::unique_ptr<QGesture> tap(tapRecognizer.create(&watched));
    // The recognizers are called directly here, so the result of each call can be checked without
    // the toolkit in between.
    for (const QEvent::Type type : {QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd}) {
        QTouchEvent empty(type, m_device, Qt::NoModifier, QList<QEventPoint>());
        QCOMPARE(swipeRecognizer.recognize(swipe.get(), &watched, &empty), QGestureRecognizer::Ignore);
        QCOMPARE(tapRecognizer.recognize(tap.get(), &watched, &empty), QGestureRecognizer::Ignore);
    }
    QCOMPARE(qobject_cast<UxTwoFingerSwipe *>(swipe.get())->pos(), QPointF(-1, -1));

    // The same events through the toolkit's gesture delivery to a widget that grabs both.
    GestureTarget target({m_swipeType, m_tapType});
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    for (const QEvent::Type type : {QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd}) {
        QTouchEvent empty(type, m_device, Qt::NoModifier, QList<QEventPoint>());
        QApplication::sendEvent(&target, &empty);
    }
    QVERIFY(target.records.isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestUxTwoFingerGestures)
#include "tst_uxtwofingergestures.moc"
