/*
 * Checks a helper that gives the label columns of several form and grid layouts one common width.
 * Forms builds a window with two forms and a grid and measures where the columns end up, and
 * HintProbe counts how often the helper asks for a size. The tests register layouts or widgets,
 * change texts or destroy parts, and wait, because the helper recomputes from the event loop and
 * not within the call. Where nothing may change, they run the loop explicitly and then compare
 * without waiting.
 */
#include <UxColumnResizer>

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Two forms in separate group boxes, one above the other, and a grid below them.
struct Forms
{
    // Builds the rows in a fixed order that the tests rely on: labels 0 and 1 belong to the first
    // form, 2 and 3 to the second, and label 1 is the widest.
    explicit Forms(Qt::Alignment labelAlignment = Qt::AlignLeft, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        window.setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(&window);
        // Loops over the addresses of the two members, so that both forms are set up alike.
        for (QFormLayout **form : {&formA, &formB}) {
            auto *group = new QGroupBox;
            *form = new QFormLayout(group);
            (*form)->setLabelAlignment(labelAlignment);
            layout->addWidget(group);
            groups.append(group);
        }
        addRow(formA, QStringLiteral("Name:"));
        addRow(formA, QStringLiteral("A rather long label:"));
        addRow(formB, QStringLiteral("Short:"));
        addRow(formB, QStringLiteral("Medium label:"));

        gridGroup = new QGroupBox;
        grid = new QGridLayout(gridGroup);
        int row = 0;
        // The label uses the current row; the line edit beside it uses the same one and then moves
        // on to the next.
        for (const QString &text : {QStringLiteral("Grid:"), QStringLiteral("Grid label:")}) {
            auto *label = new QLabel(text);
            gridLabels.append(label);
            grid->addWidget(label, row, 0);
            grid->addWidget(new QLineEdit, row++, 1);
        }
        layout->addWidget(gridGroup);
        layout->addStretch();
        window.resize(500, 400);
    }

    // Appends to three lists in step: one index names the label, field and form of the same row.
    void addRow(QFormLayout *form, const QString &text)
    {
        auto *label = new QLabel(text);
        auto *field = new QLineEdit;
        form->addRow(label, field);
        labels.append(label);
        fields.append(field);
        rowForms.append(form);
    }

    // Forgets rows without deleting anything. Call it when their widgets or form are gone, before
    // the lists are walked again, since they hold plain pointers.
    void dropRows(int first, int count)
    {
        labels.remove(first, count);
        fields.remove(first, count);
        rowForms.remove(first, count);
    }

    // Being exposed is enough here, because no test needs keyboard focus.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Covers the labels of the two forms that are still listed, not those of the grid. Asks again
    // on each call, so it follows text changes.
    int widestLabelHint() const
    {
        int width = 0;
        for (const QLabel *label : labels)
            width = qMax(width, label->sizeHint().width());
        return width;
    }

    // The fields sit in different group boxes, so their positions compare only in window
    // coordinates.
    QRect inWindow(const QWidget *widget) const { return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()); }

    // The fields' leading edges all lie on one line, and every label column is `width` wide.
    bool columnsAre(int width) const
    {
        const bool rtl = window.layoutDirection() == Qt::RightToLeft;
        const auto leadingEdge = [&](const QWidget *field) {
            const QRect r = inWindow(field);
            // In a right-to-left window the column starts at the right, so the leading edge is the
            // right one.
            return rtl ? r.right() : r.left();
        };
        for (const QLineEdit *field : fields) {
            if (leadingEdge(field) != leadingEdge(fields.first()))
                return false;
        }
        for (int i = 0; i < labels.size(); ++i) {
            const QFormLayout *form = rowForms.at(i);
            const QRect contents = form->contentsRect();
            const QRect field = fields.at(i)->geometry();
            // The column is what lies between the contents edge and the field, less the spacing.
            // Left to right, a field at 115, contents at 9 and a spacing of 6 give 100. Both
            // rectangles are in the group box's coordinates.
            const int column = rtl ? contents.right() - field.right() - form->horizontalSpacing()
                                   : field.left() - contents.left() - form->horizontalSpacing();
            if (column != width)
                return false;
        }
        return true;
    }

    // Held by value: its destructor deletes the group boxes, layouts and widgets that are still
    // left.
    QWidget window;
    QFormLayout *formA = nullptr;
    QFormLayout *formB = nullptr;
    QList<QGroupBox *> groups;
    QList<QLabel *> labels;
    QList<QLineEdit *> fields;
    QList<QFormLayout *> rowForms;
    QGroupBox *gridGroup = nullptr;
    QGridLayout *grid = nullptr;
    QList<QLabel *> gridLabels;
};

// Counts how often its size hint is asked for; not in any layout, so only the resizer asks.
class HintProbe : public QWidget
{
public:
    // The actual size has nothing to do with the hint, so a test can resize the probe without
    // changing the width it asks for.
    HintProbe(int hintWidth, QWidget *parent)
        : QWidget(parent)
        , m_hintWidth(hintWidth)
    {
        resize(10, 10);
    }
    QSize sizeHint() const override
    {
        ++calls;
        return QSize(m_hintWidth, 10);
    }
    // Mutable because sizeHint() is const.
    mutable int calls = 0;

private:
    int m_hintWidth;
};
}

class TestUxColumnResizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void unusableArgumentsWarnAndChangeNothing_data();
    void unusableArgumentsWarnAndChangeNothing();
    void formLabelColumnsShareTheWidestLabelWidth_data();
    void formLabelColumnsShareTheWidestLabelWidth();
    void labelTextChangeRecomputesTheColumn_data();
    void labelTextChangeRecomputesTheColumn();
    void manyChangesInOnePassRecomputeOnce();
    void removingTheWidestWidgetNarrowsTheColumn();
    void gridColumnsGetTheCommonMinimumWidth();
    void destroyedWidgetsAndLayoutsDropOut_data();
    void destroyedWidgetsAndLayoutsDropOut();
};

void TestUxColumnResizer::init()
{
    // The offscreen platform says so for every window shown.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}

void TestUxColumnResizer::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxColumnResizer::unusableArgumentsWarnAndChangeNothing_data()
{
    QTest::addColumn<QString>("layoutKind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("warning");
    QTest::newRow("grid, negative column") << QStringLiteral("grid") << -1 << QStringLiteral("^column must be >= 0$");
    QTest::newRow("form, negative column") << QStringLiteral("form") << -1 << QStringLiteral("^column must be >= 0$");
    // Column 3 is one more than SpanningRole, the last role a form has.
    QTest::newRow("form, column beyond the spanning role")
        << QStringLiteral("form") << 3
        << QStringLiteral("^column should not be more than QFormLayout::SpanningRole for QFormLayout$");
    // The message prints the layout's address, so the pattern accepts any hex number there.
    QTest::newRow("box layout") << QStringLiteral("box") << 0
                                << QStringLiteral("^Don't know how to handle layout QHBoxLayout\\(0x[0-9a-f]+\\)$");
    QTest::newRow("no layout") << QStringLiteral("none") << 0
                               << QStringLiteral("^Don't know how to handle layout QObject\\(0x0\\)$");
}

void TestUxColumnResizer::unusableArgumentsWarnAndChangeNothing()
{
    QFETCH(QString, layoutKind);
    QFETCH(int, column);
    QFETCH(QString, warning);
    Forms forms;
    auto *boxLayout = new QHBoxLayout;
    boxLayout->addWidget(new QLabel(QStringLiteral("Boxed")));
    // Forms gives its window a QVBoxLayout, which makes the cast valid; the window's layout then
    // owns the new one.
    static_cast<QVBoxLayout *>(forms.window.layout())->addLayout(boxLayout);
    QVERIFY(forms.show());
    // Finish the first layout, so the geometry noted below is the settled one.
    QCoreApplication::processEvents();

    // Stays null for the "none" row, which is why both loops over the items test it first.
    QLayout *layout = nullptr;
    if (layoutKind == u"grid")
        layout = forms.grid;
    else if (layoutKind == u"form")
        layout = forms.formA;
    else if (layoutKind == u"box")
        layout = boxLayout;
    // The item pointers are kept, not just their number, so that an item swapped for another would
    // be noticed.
    QList<QLayoutItem *> itemsBefore;
    for (int i = 0; layout && i < layout->count(); ++i)
        itemsBefore.append(layout->itemAt(i));
    const QRect labelBefore = forms.labels.first()->geometry();

    UxColumnResizer resizer;
    // Must come before the call. It exempts this one warning from the rule in init(), and the test
    // fails if the warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    resizer.addWidgetsFromLayout(layout, column);
    QCoreApplication::processEvents();
    // A second pass runs whatever the first one may have posted, such as a layout request.
    QCoreApplication::processEvents();

    QList<QLayoutItem *> itemsAfter;
    for (int i = 0; layout && i < layout->count(); ++i)
        itemsAfter.append(layout->itemAt(i));
    QCOMPARE(itemsAfter, itemsBefore);
    QCOMPARE(forms.grid->columnMinimumWidth(0), 0);
    QCOMPARE(forms.labels.first()->geometry(), labelBefore);
}

void TestUxColumnResizer::formLabelColumnsShareTheWidestLabelWidth_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left-aligned labels") << Qt::Alignment(Qt::AlignLeft) << Qt::LeftToRight;
    QTest::newRow("right-aligned labels") << Qt::Alignment(Qt::AlignRight) << Qt::LeftToRight;
    QTest::newRow("right-aligned labels, right to left") << Qt::Alignment(Qt::AlignRight) << Qt::RightToLeft;
}

void TestUxColumnResizer::formLabelColumnsShareTheWidestLabelWidth()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    Forms forms(alignment, direction);
    QVERIFY(forms.show());
    QCoreApplication::processEvents();
    const int widest = forms.widestLabelHint();
    // Makes sure the columns differ at first; otherwise the wait below would prove nothing.
    QVERIFY(!forms.columnsAre(widest));

    UxColumnResizer resizer;
    resizer.addWidgetsFromLayout(forms.formA, QFormLayout::LabelRole);
    resizer.addWidgetsFromLayout(forms.formB, QFormLayout::LabelRole);
    // The width is applied from the event loop, so it is not there yet when the calls return.
    QTRY_VERIFY(forms.columnsAre(widest));

    const bool rtl = direction == Qt::RightToLeft;
    for (int i = 0; i < forms.labels.size(); ++i) {
        const QLabel *label = forms.labels.at(i);
        if (alignment & Qt::AlignRight) {
            // Each label keeps its own width and hugs its field.
            const QRect l = forms.inWindow(label);
            const QRect f = forms.inWindow(forms.fields.at(i));
            QCOMPARE(label->width(), label->sizeHint().width());
            // QRect::right() is the last pixel inside, hence the -1: a label ending at 99 and a
            // field starting at 106 leave a gap of 6.
            const int gap = rtl ? l.left() - f.right() - 1 : f.left() - l.right() - 1;
            QCOMPARE(gap, forms.rowForms.at(i)->horizontalSpacing());
        } else {
            // A left-aligned label is stretched to fill the whole column.
            QCOMPARE(label->width(), widest);
        }
    }
}

void TestUxColumnResizer::labelTextChangeRecomputesTheColumn_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("left-aligned labels") << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("right-aligned labels") << Qt::Alignment(Qt::AlignRight);
}

void TestUxColumnResizer::labelTextChangeRecomputesTheColumn()
{
    QFETCH(Qt::Alignment, alignment);
    Forms forms(alignment);
    QVERIFY(forms.show());
    UxColumnResizer resizer;
    // Without a column argument the form's label column is expected to be used.
    resizer.addWidgetsFromLayout(forms.formA);
    resizer.addWidgetsFromLayout(forms.formB);
    QTRY_VERIFY(forms.columnsAre(forms.widestLabelHint()));

    // A label that is not the widest grows beyond all others...
    QLabel *shortest = forms.labels.at(2);
    shortest->setText(QStringLiteral("Now by far the longest label of all:"));
    const int grown = shortest->sizeHint().width();
    // Confirms that the new text really is the widest, so the column has to grow to it.
    QCOMPARE(forms.widestLabelHint(), grown);
    QTRY_VERIFY(forms.columnsAre(grown));
    QCOMPARE(shortest->width(), grown);

    // ...and shrinks again, which narrows the column back.
    shortest->setText(QStringLiteral("S:"));
    // Measured afresh, because another label sets the width now.
    const int widest = forms.widestLabelHint();
    QVERIFY(widest < grown);
    QTRY_VERIFY(forms.columnsAre(widest));
}

void TestUxColumnResizer::manyChangesInOnePassRecomputeOnce()
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    grid->addWidget(new QLineEdit, 0, 1);
    auto *small = new HintProbe(40, &window);
    // Both probes exist before the window is shown, so they are visible and each later resize
    // sends its event at once.
    auto *wide = new HintProbe(90, &window);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    UxColumnResizer resizer;
    resizer.addWidget(small);
    resizer.addWidget(wide);
    // Registered a second time on purpose; it must still be asked only once per run.
    resizer.addWidget(small);
    // Column 0 of the grid is empty: it only shows the common width.
    resizer.addWidgetsFromLayout(grid, 0);
    // Twenty resizes without returning to the event loop, which must collapse into a single run.
    for (int i = 1; i <= 10; ++i) {
        small->resize(10 + i, 10);
        wide->resize(20 + i, 10);
    }
    // Adding and resizing may only schedule the work, so no hint has been asked for yet.
    QCOMPARE(small->calls, 0);
    // The larger of the hints 40 and 90.
    QTRY_COMPARE(grid->columnMinimumWidth(0), 90);
    QCOMPARE(small->calls, 1);
    QCOMPARE(wide->calls, 1);

    // An unregistered widget changes nothing; a resize of a registered one costs one more run.
    resizer.removeWidget(new QLabel(&window));
    QCoreApplication::processEvents();
    QCOMPARE(wide->calls, 1);
    // The loop above ended at a width of 30, so 50 is a real change and does send a resize event.
    wide->resize(50, 10);
    small->resize(50, 10);
    QTRY_COMPARE(wide->calls, 2);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Still two after further passes: setting the column width must not set off another run by
    // itself.
    QCOMPARE(wide->calls, 2);
    QCOMPARE(small->calls, 2);
}

void TestUxColumnResizer::removingTheWidestWidgetNarrowsTheColumn()
{
    Forms forms;
    QVERIFY(forms.show());
    UxColumnResizer resizer;
    resizer.addWidgetsFromLayout(forms.formA);
    resizer.addWidgetsFromLayout(forms.formB);
    const int widest = forms.widestLabelHint();
    QTRY_VERIFY(forms.columnsAre(widest));

    QLabel *widestLabel = forms.labels.at(1);
    // Guards the premise that label 1 is the one that determines the width.
    QCOMPARE(widestLabel->sizeHint().width(), widest);
    resizer.removeWidget(widestLabel);
    // The widest of the three labels that stay registered.
    const int next = qMax(forms.labels.at(0)->sizeHint().width(),
                          qMax(forms.labels.at(2)->sizeHint().width(), forms.labels.at(3)->sizeHint().width()));
    QVERIFY(next < widest);
    QTRY_VERIFY(forms.columnsAre(next));

    // Once removed, its resizes no longer count.
    widestLabel->setText(QStringLiteral("Even longer than it was before:"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Compared after two passes and without a wait, since the point is that nothing happens.
    QVERIFY(forms.columnsAre(next));
}

void TestUxColumnResizer::gridColumnsGetTheCommonMinimumWidth()
{
    Forms forms;
    QVERIFY(forms.show());
    UxColumnResizer resizer;
    resizer.addWidgetsFromLayout(forms.grid, 0);
    resizer.addWidgetsFromLayout(forms.formA);
    // The second form is not registered, so its labels do not count. The grid's own labels are
    // shorter than label 1 at this point.
    const int widest = qMax(forms.labels.at(0)->sizeHint().width(), forms.labels.at(1)->sizeHint().width());
    QTRY_COMPARE(forms.grid->columnMinimumWidth(0), widest);
    // The field column must keep its default.
    QCOMPARE(forms.grid->columnMinimumWidth(1), 0);
    // The grid's fields start where the form's do.
    QTRY_COMPARE(forms.inWindow(forms.grid->itemAtPosition(0, 1)->widget()).left(),
                 forms.inWindow(forms.fields.at(0)).left());

    // Grid labels count too.
    forms.gridLabels.at(0)->setText(QStringLiteral("The grid now has the widest label:"));
    const int grown = forms.gridLabels.at(0)->sizeHint().width();
    QTRY_COMPARE(forms.grid->columnMinimumWidth(0), grown);
    // Labels are left-aligned by default here, so label 0 fills the column and its width shows it.
    QTRY_COMPARE(forms.labels.at(0)->width(), grown);
}

void TestUxColumnResizer::destroyedWidgetsAndLayoutsDropOut_data()
{
    QTest::addColumn<QString>("victim");
    QTest::newRow("widest label") << QStringLiteral("label");
    QTest::newRow("grid layout") << QStringLiteral("grid");
    QTest::newRow("form layout") << QStringLiteral("form");
    QTest::newRow("group box holding a form") << QStringLiteral("group");
    QTest::newRow("form layout after a row was taken out") << QStringLiteral("taken row");
}

void TestUxColumnResizer::destroyedWidgetsAndLayoutsDropOut()
{
    QFETCH(QString, victim);
    Forms forms;
    QVERIFY(forms.show());
    // On the heap, because it has to be destroyed before the forms at the end of the test.
    auto *resizer = new UxColumnResizer;
    resizer->addWidgetsFromLayout(forms.formA);
    resizer->addWidgetsFromLayout(forms.formB);
    resizer->addWidgetsFromLayout(forms.grid, 0);
    QTRY_VERIFY(forms.columnsAre(forms.widestLabelHint()));

    // The last label of the second form, which survives in every row and so can show whether the
    // resizer still works.
    QLabel *formBLabel = forms.labels.at(3);
    // Items handed out by takeRow() belong to the test and outlive their form layout.
    QFormLayout::TakeRowResult taken = {nullptr, nullptr};
    if (victim == u"label") {
        delete forms.labels.at(1);
        // Drop the row before the next measurement, or the list would lead to the deleted label.
        forms.dropRows(1, 1);
        // The deleted label was the widest: the column narrows without it.
        QTRY_VERIFY(forms.columnsAre(forms.widestLabelHint()));
    } else {
        if (victim == u"grid") {
            // Deleting a layout leaves its widgets alive; they stay children of the group box.
            delete forms.grid;
        } else if (victim == u"taken row") {
            // takeRow() deletes neither widgets nor items, so two items of the form now live on
            // without it.
            taken = forms.formA->takeRow(1);
            delete forms.formA;
            // Both rows point to the deleted form, so they leave the lists.
            forms.dropRows(0, 2);
        } else if (victim == u"form") {
            // The lists keep their rows here; from now on only the last row is read, which belongs
            // to the second form.
            delete forms.formA;
        } else {
            // Takes the first form and its labels and fields along, so their pointers leave the
            // lists next.
            delete forms.groups.takeFirst();
            forms.labels.remove(0, 2);
            forms.fields.remove(0, 2);
            forms.formA = nullptr;
        }
        // Run the resizer again with the victim gone; the surviving form follows.
        formBLabel->setText(QStringLiteral("A label that outgrows all the others:"));
        const int grown = formBLabel->sizeHint().width();
        QTRY_COMPARE(formBLabel->width(), grown);
        // Here x() is in the group box's coordinates, like the contents rectangle; taking off the
        // left edge and the spacing leaves the column width.
        QTRY_COMPARE(forms.fields.constLast()->x() - forms.formB->contentsRect().left()
                         - forms.formB->horizontalSpacing(),
                     grown);
    }

    // The resizer goes first; its form items stay and keep their last width.
    QLineEdit *field = forms.fields.constLast();
    const int fieldX = field->x();
    const int fieldWidth = field->width();
    delete resizer;
    // If the items still computed a width, this short text would narrow the column and move the
    // field.
    formBLabel->setText(QStringLiteral("Tiny:"));
    // The extra 40 pixels force a new layout. The wait for a wider field shows that it has
    // happened, so the unchanged x afterwards means something.
    forms.window.resize(forms.window.width() + 40, forms.window.height());
    QTRY_VERIFY(field->width() > fieldWidth);
    QCOMPARE(field->x(), fieldX);
    // Null in the rows that took nothing out, where delete does nothing. Otherwise the items go
    // last, after both their form and the resizer; the widgets belong to the window.
    delete taken.labelItem;
    delete taken.fieldItem;
}

QTEST_MAIN(TestUxColumnResizer)
#include "tst_uxcolumnresizer.moc"
