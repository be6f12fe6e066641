#include <benchharness.h>

#include <UxCharSelect>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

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

    // The Qt side of both construction cases: a table view showing the cells of our grid as
    // items (the same texts, the button colour where a character has no glyph, the same current
    // cell, the same palette), in the same geometry (columns stretched over the same width,
    // which spreads the remainder pixels over the first columns as ours does; the same row
    // height and size). Checked once below: both grids show the same pixels.
    int gridColumns = 16;
    int narrowestColumn = 0;
    int rowHeight = 0;
    QSize gridSize = windowSize;
    QList<Cell> cells;
    QPoint currentCell;
    QPalette gridPalette; // the grid's own, which also tints its frame and lines
    QImage ourPixels;
    {
        UxCharSelect reference(nullptr, UxCharSelect::ShowCharacterTable);
        reference.resize(windowSize);
        reference.show();
        settle();
        QTableView *grid = gridOf(reference);
        const QAbstractItemModel *model = grid->model();
        gridColumns = model->columnCount();
        narrowestColumn = grid->columnWidth(gridColumns - 1);
        rowHeight = grid->rowHeight(0);
        gridSize = grid->size();
        const QColor base = grid->palette().color(QPalette::Base);
        // Every cell of the last row, the empty ones past the last character too.
        for (int i = 0; i < model->rowCount() * gridColumns; ++i) {
            const QModelIndex index = model->index(i / gridColumns, i % gridColumns);
            const QColor shade = index.data(Qt::BackgroundRole).value<QColor>();
            const QVariant codePoint = index.data(Qt::UserRole);
            cells.append({index.data().toString(), codePoint, shade != base ? shade : QColor()});
        }
        currentCell = QPoint(grid->currentIndex().column(), grid->currentIndex().row());
        gridPalette = grid->palette();
        ourPixels = grid->grab().toImage();
        bench.require(gridColumns > 1 && narrowestColumn > 0 && rowHeight > 0 && grid->currentIndex().isValid(),
                      QStringLiteral("reference grid laid out"));
    }
    QImage qtPixels;
    const auto showQtGrid = [&] {
        QTableView view;
        view.setPalette(gridPalette);
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
        view.horizontalHeader()->setMinimumSectionSize(narrowestColumn);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view.verticalHeader()->setMinimumSectionSize(rowHeight);
        view.verticalHeader()->setDefaultSectionSize(rowHeight);
        auto model = gridLike(cells, gridColumns);
        view.setModel(model.get());
        view.setCurrentIndex(model->index(currentCell.y(), currentCell.x()));
        view.resize(gridSize);
        view.show();
        settle();
        if (qtPixels.isNull())
            qtPixels = view.grab().toImage();
    };
    showQtGrid();
    bench.require(qtPixels.convertToFormat(QImage::Format_RGB32) == ourPixels.convertToFormat(QImage::Format_RGB32),
                  QStringLiteral("the Qt grid shows the same pixels as ours"));
    // TANDRIL_BENCH_SAVE_GRIDS=1 writes both pictures to the working directory, to look at them.
    if (qgetenv("TANDRIL_BENCH_SAVE_GRIDS") == "1") {
        ourPixels.save(QStringLiteral("bench_charselect_ours.png"));
        qtPixels.save(QStringLiteral("bench_charselect_qt.png"));
    }

    bench.compare(
        QStringLiteral("construct + first show, all controls, 128 cells"),
        [&] {
            UxCharSelect selector;
            selector.resize(windowSize);
            selector.show();
            settle();
        },
        showQtGrid, 10);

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
    rowHeight = gridOf(selector)->rowHeight(0);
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
