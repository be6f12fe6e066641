/*
 * Shows the MIME types known to the system as a tree of groups with tickable types, and returns
 * the ticked ones as names or as filename patterns. The constructor hands over to init, which
 * builds the widgets and then has loadMimeTypes fill the source model. The tree displays a
 * filtering proxy over that model, so indexes must be mapped whenever they pass between view and
 * model. The check state of the items is the only record of the selection, and mimeTypes and
 * patterns both read it through checkedTypes.
 */
#include "uxmimetypechooser.h"

#include <uxmimetypeeditor.h>

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
const QString editorProgram = QStringLiteral("uxeditfiletype");
constexpr int CommentColumn = 1;
constexpr int PatternsColumn = 2;

// The edit button is offered only where the editor program can be found.
int usableDisplayFlags(int displayFlags)
{
    // Clearing the flag once here is enough: init creates the button and its connections only when
    // the flag is set.
    if ((displayFlags & UxMimeTypeChooser::ShowEditButton) && QStandardPaths::findExecutable(editorProgram).isEmpty())
        displayFlags &= ~UxMimeTypeChooser::ShowEditButton;
    return displayFlags;
}
}

class UxMimeTypeChooserPrivate
{
    Q_DECLARE_PUBLIC(UxMimeTypeChooser)
public:
    UxMimeTypeChooserPrivate(UxMimeTypeChooser *q, const QString &defaultGroup, const QStringList &groupsToShow,
                             int displayFlags)
        : q_ptr(q)
        , defaultGroup(defaultGroup)
        , groupsToShow(groupsToShow)
        , visuals(usableDisplayFlags(displayFlags))
    {
    }

    void init(const QString &text, const QStringList &selectedMimeTypes);
    void loadMimeTypes(const QStringList &selectedMimeTypes);
    void editMimeType();
    void slotCurrentChanged(const QModelIndex &index);
    void slotFilterChanged(const QString &text);
    // Every ticked type, as its group row and its own item, in model order.
    QList<QPair<QString, QString>> checkedTypes() const;

    UxMimeTypeChooser *const q_ptr;
    QTreeView *mimeTypeTree = nullptr;
    QStandardItemModel *model = nullptr;
    QSortFilterProxyModel *proxyModel = nullptr;
    QLineEdit *filterLineEdit = nullptr;
    // Stays null when the edit button is not offered, so it must be checked before use.
    QPushButton *btnEditMimeType = nullptr;
    QString defaultGroup;
    // An empty list means that all groups are shown.
    QStringList groupsToShow;
    int visuals;
};

void UxMimeTypeChooserPrivate::init(const QString &text, const QStringList &selectedMimeTypes)
{
    Q_Q(UxMimeTypeChooser);
    auto *layout = new QVBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!text.isEmpty()) {
        auto *label = new QLabel(text, q);
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    mimeTypeTree = new QTreeView(q);
    mimeTypeTree->setObjectName(QStringLiteral("mimeTypeTree"));
    mimeTypeTree->setAccessibleName(UxMimeTypeChooser::tr("File types", "@info:accessible name"));
    // Both models are children of the tree and are deleted with it.
    model = new QStandardItemModel(mimeTypeTree);
    model->setObjectName(QStringLiteral("model"));
    proxyModel = new QSortFilterProxyModel(mimeTypeTree);
    proxyModel->setObjectName(QStringLiteral("proxyModel"));
    // Keeps a group visible as long as one of its types matches. Without it, a group whose own
    // name does not match would be hidden with everything in it.
    proxyModel->setRecursiveFilteringEnabled(true);
    // A key column of -1 searches all columns, so text from a comment or a filename pattern finds
    // its type too.
    proxyModel->setFilterKeyColumn(-1);
    proxyModel->setSourceModel(model);
    mimeTypeTree->setModel(proxyModel);

    filterLineEdit = new QLineEdit(q);
    filterLineEdit->setObjectName(QStringLiteral("filterLineEdit"));
    filterLineEdit->setPlaceholderText(
        UxMimeTypeChooser::tr("Search for file type or filename pattern…", "@info:placeholder"));
    auto *filterLabel = new QLabel(UxMimeTypeChooser::tr("&Filter:", "@label:textbox"), q);
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    filterLabel->setBuddy(filterLineEdit);
    QObject::connect(filterLineEdit, &QLineEdit::textChanged, q, [this](const QString &t) { slotFilterChanged(t); });
    auto *filterLayout = new QHBoxLayout;
    filterLayout->addWidget(filterLabel);
    filterLayout->addWidget(filterLineEdit);
    layout->addLayout(filterLayout);
    // Lets the user start typing a filter at once when the chooser opens.
    filterLineEdit->setFocus(Qt::OtherFocusReason);

    layout->addWidget(mimeTypeTree);

    // The model always has the three columns of a group row (name and two empty cells); the
    // comment and pattern columns keep their places and are hidden when not asked for, so that
    // each header label stands over its own data.
    QStringList headerLabels{UxMimeTypeChooser::tr("MIME Type", "@title:column")};
    headerLabels.append((visuals & UxMimeTypeChooser::ShowComments) ? UxMimeTypeChooser::tr("Comment", "@title:column")
                                                                    : QString());
    headerLabels.append((visuals & UxMimeTypeChooser::ShowPatterns) ? UxMimeTypeChooser::tr("Patterns", "@title:column")
                                                                    : QString());
    // Set before the columns are hidden below, because the header ignores a request to hide a
    // column that does not exist yet.
    model->setColumnCount(3);
    model->setHorizontalHeaderLabels(headerLabels);
    mimeTypeTree->setColumnHidden(CommentColumn, !(visuals & UxMimeTypeChooser::ShowComments));
    mimeTypeTree->setColumnHidden(PatternsColumn, !(visuals & UxMimeTypeChooser::ShowPatterns));
    const QFontMetrics metrics(mimeTypeTree->font());
    mimeTypeTree->setColumnWidth(0, 20 * metrics.averageCharWidth());
    mimeTypeTree->setColumnWidth(1, 20 * metrics.averageCharWidth());

    // Needs the tree, both models and the column setup, since it expands and scrolls the view
    // while it fills the model.
    loadMimeTypes(selectedMimeTypes);

    if (visuals & UxMimeTypeChooser::ShowEditButton) {
        auto *buttonLayout = new QHBoxLayout;
        buttonLayout->addStretch(1);
        btnEditMimeType = new QPushButton(UxMimeTypeChooser::tr("&Edit…", "@action:button"), q);
        btnEditMimeType->setObjectName(QStringLiteral("btnEditMimeType"));
        buttonLayout->addWidget(btnEditMimeType);
        // Disabled until slotCurrentChanged is given a row that stands for a type.
        btnEditMimeType->setEnabled(false);
        btnEditMimeType->setToolTip(UxMimeTypeChooser::tr("Launch the MIME type editor", "@info:tooltip"));
        layout->addLayout(buttonLayout);
        QObject::connect(btnEditMimeType, &QPushButton::clicked, q, [this] { editMimeType(); });
        QObject::connect(mimeTypeTree, &QAbstractItemView::doubleClicked, q, [this] { editMimeType(); });
        QObject::connect(mimeTypeTree, &QAbstractItemView::activated, q,
                         [this](const QModelIndex &index) { slotCurrentChanged(index); });
    }
}

// Builds one row per type beneath its group, creating a group when its first type turns up. Ticked
// types have their groups opened, and the view ends at the first ticked type in the database's
// order, or else at the default group.
void UxMimeTypeChooserPrivate::loadMimeTypes(const QStringList &selectedMimeTypes)
{
    const QList<QMimeType> mimeTypes = QMimeDatabase().allMimeTypes();
    // Keyed by name: the same answer as searching the groups in creation order, without the
    // quadratic walk over a thousand types.
    QHash<QString, QStandardItem *> groups;
    QStandardItem *defaultGroupItem = nullptr;
    QStandardItem *firstChecked = nullptr;

    for (const QMimeType &mimeType : mimeTypes) {
        const QString name = mimeType.name();
        const int slash = name.indexOf(QLatin1Char('/'));
        // For "text/plain" the slash is at 4, so the group is "text" and the item "plain".
        // checkedTypes returns these two parts and mimeTypes joins them again.
        const QString group = slash < 0 ? name : name.left(slash);
        if (!groupsToShow.isEmpty() && !groupsToShow.contains(group))
            continue;

        QStandardItem *groupItem = groups.value(group);
        if (!groupItem) {
            groupItem = new QStandardItem(group);
            // Enabled but not selectable or checkable: a group can be opened, yet never be chosen
            // itself.
            groupItem->setFlags(Qt::ItemIsEnabled);
            auto *empty1 = new QStandardItem;
            empty1->setFlags(Qt::NoItemFlags);
            auto *empty2 = new QStandardItem;
            empty2->setFlags(Qt::NoItemFlags);
            model->appendRow({groupItem, empty1, empty2});
            groups.insert(group, groupItem);
            if (group == defaultGroup)
                defaultGroupItem = groupItem;
        }

        auto *item = new QStandardItem(slash < 0 ? QString() : name.mid(slash + 1));
        item->setIcon(QIcon::fromTheme(mimeType.iconName()));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QList<QStandardItem *> row{item};
        if (visuals & UxMimeTypeChooser::ShowComments) {
            auto *comment = new QStandardItem(mimeType.comment());
            comment->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            row.append(comment);
        }
        if (visuals & UxMimeTypeChooser::ShowPatterns) {
            // Without comments the row holds one item so far. The null cell fills the comment
            // column, so that the patterns land in column 2 under their own header.
            if (row.size() == 1)
                row.append(nullptr);
            auto *patterns = new QStandardItem(mimeType.globPatterns().join(QStringLiteral("; ")));
            patterns->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            row.append(patterns);
        }
        groupItem->appendRow(row);

        if (selectedMimeTypes.contains(name)) {
            item->setCheckState(Qt::Checked);
            // The item's index belongs to the source model, while the view knows only indexes of
            // the proxy.
            mimeTypeTree->expand(proxyModel->mapFromSource(groupItem->index()));
            if (!firstChecked)
                firstChecked = item;
        } else {
            // Set explicitly, because an item without any check state is drawn without a box.
            item->setCheckState(Qt::Unchecked);
        }
    }

    // Sorts the groups and also the types within each group. The scrolling comes afterwards, with
    // indexes fetched anew, so it goes to the final position.
    model->sort(0);

    if (firstChecked) {
        mimeTypeTree->scrollTo(proxyModel->mapFromSource(firstChecked->index()), QAbstractItemView::EnsureVisible);
    } else if (defaultGroupItem) {
        // Used only when nothing was ticked, and only if a type of the default group was loaded;
        // otherwise the view stays at the top.
        const QModelIndex index = proxyModel->mapFromSource(defaultGroupItem->index());
        mimeTypeTree->expand(index);
        mimeTypeTree->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
}

void UxMimeTypeChooserPrivate::editMimeType()
{
    Q_Q(UxMimeTypeChooser);
    QModelIndex index = proxyModel->mapToSource(mimeTypeTree->currentIndex());
    // Turns away group rows. With no current row the index is invalid and stands for the model's
    // root, which has children once types are loaded.
    if (model->hasChildren(index))
        return;
    // The current cell may be the comment or the patterns, but only column 0 holds the name.
    if (index.column() != 0)
        index = index.siblingAtColumn(0);
    // The empty cells of a group row have no children but are no type either.
    if (!index.isValid() || !index.parent().isValid() || model->hasChildren(index))
        return;
    const QString name = index.parent().data().toString() + QLatin1Char('/') + index.data().toString();
    UxMimeTypeEditor::editMimeType(name, q);
}

void UxMimeTypeChooserPrivate::slotCurrentChanged(const QModelIndex &index)
{
    if (!btnEditMimeType)
        return;
    const QModelIndex source = proxyModel->mapToSource(index);
    // Only types have a parent, so a group row leaves the button disabled.
    btnEditMimeType->setEnabled(source.isValid() && source.parent().isValid());
}

// An empty text is a valid expression that matches everything, so clearing the field brings all
// rows back.
void UxMimeTypeChooserPrivate::slotFilterChanged(const QString &text)
{
    const QRegularExpression::PatternOptions options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    QRegularExpression expression(text, options);
    // Text that is no valid expression yet ("\", "[a" while typing) is looked for as it is:
    // an invalid expression would match nothing and warn once per row.
    if (!expression.isValid())
        expression = QRegularExpression(QRegularExpression::escape(text), options);
    proxyModel->setFilterRegularExpression(expression);
}

QList<QPair<QString, QString>> UxMimeTypeChooserPrivate::checkedTypes() const
{
    QList<QPair<QString, QString>> types;
    for (int g = 0; g < model->rowCount(); ++g) {
        const QStandardItem *group = model->item(g);
        for (int t = 0; t < group->rowCount(); ++t) {
            const QStandardItem *item = group->child(t);
            // Group rows are not looked at themselves, only their children in column 0, where the
            // check box is.
            if (item->checkState() == Qt::Checked)
                types.append({group->text(), item->text()});
        }
    }
    return types;
}

UxMimeTypeChooser::UxMimeTypeChooser(const QString &text, const QStringList &selectedMimeTypes,
                                     const QString &defaultGroup, const QStringList &groupsToShow, int displayFlags,
                                     QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxMimeTypeChooserPrivate(this, defaultGroup, groupsToShow, displayFlags))
{
    Q_D(UxMimeTypeChooser);
    d->init(text, selectedMimeTypes);
}

// Starts without a label or ticked types, shows all groups, and offers the edit button if the
// editor program is found.
UxMimeTypeChooser::UxMimeTypeChooser(QWidget *parent)
    : UxMimeTypeChooser(QString(), QStringList(), QString(), QStringList(),
                        ShowComments | ShowPatterns | ShowEditButton, parent)
{
}

UxMimeTypeChooser::~UxMimeTypeChooser() = default;

QStringList UxMimeTypeChooser::mimeTypes() const
{
    Q_D(const UxMimeTypeChooser);
    QStringList names;
    const auto types = d->checkedTypes();
    // The names follow the sorted order of the tree, not the order of the constructor's list.
    for (const auto &[group, subtype] : types)
        names.append(group + QLatin1Char('/') + subtype);
    return names;
}

QStringList UxMimeTypeChooser::patterns() const
{
    Q_D(const UxMimeTypeChooser);
    const QMimeDatabase db;
    QStringList patterns;
    const auto types = d->checkedTypes();
    // Looked up again by name, since the pattern column exists only when it was asked for. A
    // pattern shared by two ticked types appears twice.
    for (const auto &[group, subtype] : types)
        patterns += db.mimeTypeForName(group + QLatin1Char('/') + subtype).globPatterns();
    return patterns;
}
