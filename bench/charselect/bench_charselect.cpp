#include <benchharness.h>

#include <UxCharSelect>

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace
{
// The Qt counterpart of a grid: a plain table view over an item model that holds one item per
// character, laid out in a fixed number of columns.
std::unique_ptr<QStandardItemModel> standardGrid(const QList<uint> &codePoints, int columns)
{
    const int rows = int((codePoints.size() + columns - 1) / columns);
    auto model = std::make_unique<QStandardItemModel>(rows, columns);
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const uint c = codePoints.at(i);
        auto *item = new QStandardItem(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
        item->setData(c, Qt::UserRole);
        item->setTextAlignment(Qt::AlignCenter);
        model->setItem(int(i / columns), int(i % columns), item);
    }
    return model;
}

// One cell of our grid as it is shown: its text (none for a character without a glyph), its
// code point and, where it is not the base colour (characters without a glyph, cells past the
// last character), its shade.
struct Cell
{
    QString text;
    QVariant codePoint; // none past the last character
    QColor shade;
};

// The Qt counterpart of our grid's cells, item for item.
std::unique_ptr<QStandardItemModel> gridLike(const QList<Cell> &cells, int columns)
{
    const int rows = int((cells.size() + columns - 1) / columns);
    auto model = std::make_unique<QStandardItemModel>(rows, columns);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells.at(i);
        auto *item = new QStandardItem(cell.text);
        item->setData(cell.codePoint, Qt::UserRole);
        item->setTextAlignment(Qt::AlignCenter);
        if (cell.shade.isValid())
            item->setBackground(cell.shade);
        if (!cell.codePoint.isValid())
            item->setFlags(Qt::ItemIsDropEnabled);
        model->setItem(int(i / columns), int(i % columns), item);
    }
    return model;
}

void settle()
{
    // Lets the deferred cell layout and the pending paint run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QTableView *gridOf(UxCharSelect &selector)
{
    return selector.findChild<QTableView *>(QStringLiteral("characterTable"));
}
} // namespace

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Character selector");
    // The offscreen platform's note about size hints and the fonts' notes about missing OpenType
    // tables are not part of the figures.
    static QtMessageHandler defaultHandler = nullptr;
    defaultHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")) && !text.contains(QLatin1String("OpenType support")))
            defaultHandler(type, context, text);
    });
    const QSize windowSize(800, 600);

    QList<uint> basicLatin;
    for (uint c = 0; c < 0x80; ++c)
        basicLatin.append(c);

    // The Qt side of the construction cases: a table view showing the cells of our grid as items
    // (the same texts, the button colour where a character has no glyph, the same current cell,
    // the same palette), in the same geometry (columns stretched over the same width, which
    // spreads the remainder pixels over the first columns as ours does; the same row height and
    // size). Checked once below: both grids show the same pixels.
    struct GridReference
    {
        int columns = 0;
        int narrowestColumn = 0;
        int rowHeight = 0;
        QSize size;
        QMargins margins; // from the window's edges to the grid's
        QList<Cell> cells;
        QPoint currentCell;
        QPalette palette; // the grid's own, which also tints its frame and lines
        QImage pixels;
        QString detailsHtml; // what the details pane shows, when there is one
        QStringList sectionNames;
        QStringList blockNames;
    };
    const auto referenceFor = [&](UxCharSelect::Controls controls) {
        GridReference reference;
        UxCharSelect selector(nullptr, controls);
        selector.resize(windowSize);
        selector.show();
        settle();
        QTableView *grid = gridOf(selector);
        const QAbstractItemModel *model = grid->model();
        reference.columns = model->columnCount();
        reference.narrowestColumn = grid->columnWidth(reference.columns - 1);
        reference.rowHeight = grid->rowHeight(0);
        reference.size = grid->size();
        const QRect inWindow(grid->mapTo(&selector, QPoint(0, 0)), grid->size());
        reference.margins = QMargins(inWindow.left(), inWindow.top(), selector.width() - inWindow.right() - 1,
                                     selector.height() - inWindow.bottom() - 1);
        const QColor base = grid->palette().color(QPalette::Base);
        // Every cell of the last row, the empty ones past the last character too.
        for (int i = 0; i < model->rowCount() * reference.columns; ++i) {
            const QModelIndex index = model->index(i / reference.columns, i % reference.columns);
            const QColor shade = index.data(Qt::BackgroundRole).value<QColor>();
            const QVariant codePoint = index.data(Qt::UserRole);
            reference.cells.append({index.data().toString(), codePoint, shade != base ? shade : QColor()});
        }
        reference.currentCell = QPoint(grid->currentIndex().column(), grid->currentIndex().row());
        reference.palette = grid->palette();
        reference.pixels = grid->grab().toImage();
        if (const auto *details = selector.findChild<QTextBrowser *>(QStringLiteral("detailBrowser")))
            reference.detailsHtml = details->toHtml();
        for (const char *name : {"sectionCombo", "blockCombo"}) {
            const auto *combo = selector.findChild<QComboBox *>(QLatin1String(name));
            QStringList &names = QByteArrayView(name) == "sectionCombo" ? reference.sectionNames : reference.blockNames;
            for (int i = 0; combo && i < combo->count(); ++i)
                names.append(combo->itemText(i));
        }
        bench.require(reference.columns > 1 && reference.narrowestColumn > 0 && reference.rowHeight > 0
                          && grid->currentIndex().isValid(),
                      QStringLiteral("reference grid laid out"));
        return reference;
    };
    const GridReference gridOnlyReference = referenceFor(UxCharSelect::ShowCharacterTable);
    const GridReference allControlsReference = referenceFor(UxCharSelect::AllControls);

    const auto makeQtGrid = [](const GridReference &reference, QStandardItemModel *model, QWidget *parent) {
        auto *view = new QTableView(parent);
        view->setPalette(reference.palette);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->horizontalHeader()->setMinimumSectionSize(reference.narrowestColumn);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->verticalHeader()->setMinimumSectionSize(reference.rowHeight);
        view->verticalHeader()->setDefaultSectionSize(reference.rowHeight);
        view->setModel(model);
        view->setCurrentIndex(model->index(reference.currentCell.y(), reference.currentCell.x()));
        return view;
    };
    QImage qtPixels;
    const auto showQtGrid = [&] {
        // In a window of our selector's size, the grid taking the same room as ours.
        auto model = gridLike(gridOnlyReference.cells, gridOnlyReference.columns);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(gridOnlyReference.margins);
        QTableView *view = makeQtGrid(gridOnlyReference, model.get(), &window);
        layout->addWidget(view);
        window.resize(windowSize);
        window.show();
        settle();
        if (qtPixels.isNull()) {
            qtPixels = view->grab().toImage();
            bench.require(view->size() == gridOnlyReference.size, QStringLiteral("the Qt grid as large as ours"));
        }
    };
    showQtGrid();
    bench.require(qtPixels.convertToFormat(QImage::Format_RGB32)
                      == gridOnlyReference.pixels.convertToFormat(QImage::Format_RGB32),
                  QStringLiteral("the Qt grid shows the same pixels as ours"));
    // TANDRIL_BENCH_SAVE_GRIDS=1 writes both pictures to the working directory, to look at them.
    if (qgetenv("TANDRIL_BENCH_SAVE_GRIDS") == "1") {
        gridOnlyReference.pixels.save(QStringLiteral("bench_charselect_ours.png"));
        qtPixels.save(QStringLiteral("bench_charselect_qt.png"));
    }

    // With every control, the Qt side is built from the same kinds of widgets: a search line with
    // a clear button, back and forward buttons, the section and block combos with our names, a
    // font combo and a size spin box, and beside the grid (our cells and geometry) a browser
    // showing our details.
    const auto showQtControls = [&] {
        const GridReference &reference = allControlsReference;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *search = new QLineEdit;
        search->setClearButtonEnabled(true);
        search->setPlaceholderText(QStringLiteral("Enter a search term or character…"));
        layout->addWidget(search);
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
        auto *controls = new QHBoxLayout;
        for (const auto arrow : {Qt::LeftArrow, Qt::RightArrow}) {
            auto *button = new QToolButton;
            button->setArrowType(arrow);
            controls->addWidget(button);
        }
        auto *sections = new QComboBox;
        sections->addItems(reference.sectionNames);
        controls->addWidget(sections);
        auto *blocks = new QComboBox;
        blocks->addItems(reference.blockNames);
        controls->addWidget(blocks, 1);
        controls->addWidget(new QFontComboBox);
        auto *size = new QSpinBox;
        size->setRange(1, 400);
        controls->addWidget(size);
        layout->addLayout(controls);
        auto *splitter = new QSplitter;
        auto model = gridLike(reference.cells, reference.columns);
        QTableView *view = makeQtGrid(reference, model.get(), splitter);
        view->setFixedWidth(reference.size.width());
        auto *details = new QTextBrowser(splitter);
        details->setHtml(reference.detailsHtml);
        layout->addWidget(splitter, 1);
        window.resize(windowSize);
        window.show();
        settle();
    };

    bench.compare(
        QStringLiteral("construct + first show, all controls, 128 cells"),
        [&] {
            UxCharSelect selector;
            selector.resize(windowSize);
            selector.show();
            settle();
        },
        showQtControls, 10);

    bench.compare(
        QStringLiteral("construct + first show, grid only, 128 cells"),
        [&] {
            UxCharSelect selector(nullptr, UxCharSelect::ShowCharacterTable);
            selector.resize(windowSize);
            selector.show();
            settle();
        },
        showQtGrid, 10);

    // Switching to "All" and back to the first section, against building the same grid as
    // items and setting it on a table view, then going back to the 128 cells.
    UxCharSelect selector;
    selector.resize(windowSize);
    selector.show();
    settle();
    QComboBox *sections = selector.findChild<QComboBox *>(QStringLiteral("sectionCombo"));
    sections->setCurrentIndex(0);
    settle();
    const QList<uint> all = selector.displayedCodePoints();
    const int allColumns = gridOf(selector)->model()->columnCount();
    const int rowHeight = gridOf(selector)->rowHeight(0);
    sections->setCurrentIndex(1);
    settle();

    // The same cell geometry as our grid, so that both sides paint as many cells.
    QTableView view;
    view.resize(gridOf(selector)->size());
    view.horizontalHeader()->hide();
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(rowHeight);
    view.verticalHeader()->setDefaultSectionSize(rowHeight);
    view.show();
    auto small = standardGrid(basicLatin, allColumns);
    view.setModel(small.get());
    settle();

    bench.compare(
        QStringLiteral("section \"All\" (%1 cells) and back").arg(all.size()),
        [&] {
            sections->setCurrentIndex(0);
            settle();
            sections->setCurrentIndex(1);
            settle();
        },
        [&] {
            auto big = standardGrid(all, allColumns);
            view.setModel(big.get());
            settle();
            view.setModel(small.get());
            settle();
        },
        3);

    // Resizing under "All": our grid rewraps its columns; the table view stretches a fixed
    // number of columns over the same cells. The selector shows only its grid here, so that
    // both sides lay out and paint one view.
    UxCharSelect gridOnly(nullptr, UxCharSelect::ShowCharacterTable);
    gridOnly.resize(windowSize);
    gridOnly.show();
    gridOnly.findChild<QComboBox *>(QStringLiteral("sectionCombo"))->setCurrentIndex(0);
    settle();
    auto big = standardGrid(all, gridOf(gridOnly)->model()->columnCount());
    view.setModel(big.get());
    view.resize(windowSize);
    settle();
    int step = 0;
    bench.compare(
        QStringLiteral("resize the grid under \"All\""),
        [&] {
            gridOnly.resize(windowSize.width() + (++step % 2 ? 200 : 0), windowSize.height());
            settle();
        },
        [&] {
            view.resize(windowSize.width() + (++step % 2 ? 200 : 0), windowSize.height());
            settle();
        },
        20);

    return bench.finish();
}
