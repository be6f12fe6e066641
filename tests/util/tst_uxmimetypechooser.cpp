#include <UxMessageDialog>
#include <UxMimeTypeChooser>
#include <UxMimeTypeChooserDialog>
#include <UxMimeTypeEditor>

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace
{
const QString missingMessage = QStringLiteral("Could not find the \"uxeditfiletype\" executable in PATH.");
const QString unstartableMessage =
    QStringLiteral("Could not start the \"uxeditfiletype\" executable, please check your installation.");

// A directory put in front of PATH that holds an "uxeditfiletype" of the kind asked for.
class EditorOnPath
{
public:
    enum Kind { Missing, Recording, Unstartable };

    explicit EditorOnPath(Kind kind)
        : m_oldPath(qgetenv("PATH"))
    {
        const QString program = m_dir.filePath(QStringLiteral("uxeditfiletype"));
        QFile file(program);
        if (kind != Missing && file.open(QIODevice::WriteOnly)) {
            if (kind == Recording) {
                // Records its arguments, then lingers: the caller must not wait for it.
                file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\"\nmv \"$0.part\" \"$0.args\"\nsleep 5\n");
            } else {
                file.write("#!/nonexistent/interpreter\n");
            }
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        m_record = program + QStringLiteral(".args");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    }

    ~EditorOnPath() { qputenv("PATH", m_oldPath); }

    QStringList recordedArguments() const
    {
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    QString m_record;
};

struct ChooserParts
{
    explicit ChooserParts(UxMimeTypeChooser *chooser)
        : model(chooser->findChild<QStandardItemModel *>(QStringLiteral("model")))
        , proxy(chooser->findChild<QSortFilterProxyModel *>(QStringLiteral("proxyModel")))
        , tree(chooser->findChild<QTreeView *>(QStringLiteral("mimeTypeTree")))
        , filter(chooser->findChild<QLineEdit *>(QStringLiteral("filterLineEdit")))
        , edit(chooser->findChild<QPushButton *>(QStringLiteral("btnEditMimeType")))
    {
    }

    QStandardItem *group(const QString &name) const
    {
        const QList<QStandardItem *> found = model->findItems(name);
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    QStandardItem *type(const QString &name) const
    {
        const QStringList parts = name.split(QLatin1Char('/'));
        QStandardItem *g = group(parts.constFirst());
        for (int row = 0; g && row < g->rowCount(); ++row) {
            if (g->child(row)->text() == parts.value(1))
                return g->child(row);
        }
        return nullptr;
    }

    bool expanded(const QString &groupName) const
    {
        const QStandardItem *g = group(groupName);
        return g && tree->isExpanded(proxy->mapFromSource(g->index()));
    }

    QStringList expandedGroups() const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (tree->isExpanded(proxy->mapFromSource(model->index(row, 0))))
                names.append(model->item(row)->text());
        }
        return names;
    }

    QStandardItemModel *model;
    QSortFilterProxyModel *proxy;
    QTreeView *tree;
    QLineEdit *filter;
    QPushButton *edit;
};

UxMessageDialog *shownErrorDialog()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *dialog = qobject_cast<UxMessageDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

bool showsText(QWidget *dialog, const QString &text)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// What a user's double click sends: press, release, double click, release.
void doubleClick(QTreeView *tree, const QModelIndex &index)
{
    const QPoint at = tree->visualRect(index).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
}

// A glob pattern that two types of the database share, and those two types.
QStringList typesSharingAPattern(QString *pattern)
{
    QHash<QString, QStringList> byPattern;
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    for (const QMimeType &type : types) {
        for (const QString &glob : type.globPatterns()) {
            QStringList &names = byPattern[glob];
            names.append(type.name());
            if (names.size() == 2) {
                *pattern = glob;
                return names;
            }
        }
    }
    return {};
}
}

class TestUxMimeTypeChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fillsGroupsAndTypesFromTheDatabase();
    void columnsFollowTheDisplayFlags_data();
    void columnsFollowTheDisplayFlags();
    void groupsToShowAndUnknownNames_data();
    void groupsToShowAndUnknownNames();
    void expandsCheckedOrDefaultGroup_data();
    void expandsCheckedOrDefaultGroup();
    void filterMatchesEveryColumnIgnoringCase();
    void patternsKeepDuplicates();
    void editButtonFollowsActivationAndStartsTheEditor();
    void editorIsStartedWithItsArgumentsAndNotWaitedFor();
    void editorErrorsShowAModelessWaitDialog_data();
    void editorErrorsShowAModelessWaitDialog();
    void namesThatCouldBeOptionsAreRefused();
    void dialogWrapsTheChooser();
    void accessibleParts();

private:
    QString m_shared;
    QStringList m_sharing;
};

void TestUxMimeTypeChooser::initTestCase()
{
    QMimeDatabase db;
    QVERIFY2(db.mimeTypeForName(QStringLiteral("image/png")).isValid(), "the system MIME database is not installed");
    QVERIFY(db.mimeTypeForName(QStringLiteral("text/plain")).isValid());
    m_sharing = typesSharingAPattern(&m_shared);
    QCOMPARE(m_sharing.size(), 2);
    QVERIFY(QStandardPaths::findExecutable(QStringLiteral("uxeditfiletype")).isEmpty());
}

void TestUxMimeTypeChooser::init()
{
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}

void TestUxMimeTypeChooser::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxMimeTypeChooser::fillsGroupsAndTypesFromTheDatabase()
{
    const QStringList selected{QStringLiteral("text/plain"), QStringLiteral("image/png")};
    UxMimeTypeChooser chooser(QStringLiteral("Pick some types:"), selected, QString(), {},
                              UxMimeTypeChooser::ShowComments | UxMimeTypeChooser::ShowPatterns);
    ChooserParts parts(&chooser);
    QVERIFY(parts.model && parts.proxy && parts.tree && parts.filter);
    QAbstractItemModelTester tester(parts.model);
    QAbstractItemModelTester proxyTester(parts.proxy);
    QVERIFY(chooser.findChild<QLabel *>(QStringLiteral("label")));

    const QMimeDatabase db;
    const QList<QMimeType> all = db.allMimeTypes();
    QSet<QString> groups;
    for (const QMimeType &type : all)
        groups.insert(type.name().section(QLatin1Char('/'), 0, 0));
    QCOMPARE(parts.model->rowCount(), groups.size());

    int types = 0;
    QString previousGroup;
    for (int row = 0; row < parts.model->rowCount(); ++row) {
        const QStandardItem *group = parts.model->item(row, 0);
        QVERIFY(previousGroup < group->text());
        previousGroup = group->text();
        QCOMPARE(group->flags(), Qt::ItemIsEnabled);
        QCOMPARE(parts.model->item(row, 1)->flags(), Qt::NoItemFlags);
        QCOMPARE(parts.model->item(row, 2)->flags(), Qt::NoItemFlags);
        types += group->rowCount();
        QString previousType;
        for (int t = 0; t < group->rowCount(); ++t) {
            QVERIFY(previousType <= group->child(t)->text());
            previousType = group->child(t)->text();
        }
    }
    QCOMPARE(types, all.size());

    const QStandardItem *png = parts.type(QStringLiteral("image/png"));
    QVERIFY(png);
    QCOMPARE(png->checkState(), Qt::Checked);
    QCOMPARE(png->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    const QMimeType pngType = db.mimeTypeForName(QStringLiteral("image/png"));
    const QStandardItem *pngGroup = parts.group(QStringLiteral("image"));
    QCOMPARE(pngGroup->child(png->row(), 1)->text(), pngType.comment());
    QCOMPARE(pngGroup->child(png->row(), 2)->text(), pngType.globPatterns().join(QStringLiteral("; ")));
    QCOMPARE(pngGroup->child(png->row(), 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(parts.type(QStringLiteral("image/jpeg"))->checkState(), Qt::Unchecked);

    QCOMPARE(chooser.mimeTypes(), (QStringList{QStringLiteral("image/png"), QStringLiteral("text/plain")}));
    QCOMPARE(chooser.patterns(),
             pngType.globPatterns() + db.mimeTypeForName(QStringLiteral("text/plain")).globPatterns());

    // The user ticks one more and unticks one.
    parts.type(QStringLiteral("image/jpeg"))->setCheckState(Qt::Checked);
    parts.type(QStringLiteral("text/plain"))->setCheckState(Qt::Unchecked);
    QCOMPARE(chooser.mimeTypes(), (QStringList{QStringLiteral("image/jpeg"), QStringLiteral("image/png")}));
}

void TestUxMimeTypeChooser::columnsFollowTheDisplayFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("names only") << 0 << QStringList{QStringLiteral("MIME Type")};
    QTest::newRow("comments") << int(UxMimeTypeChooser::ShowComments)
                              << QStringList{QStringLiteral("MIME Type"), QStringLiteral("Comment")};
    QTest::newRow("patterns") << int(UxMimeTypeChooser::ShowPatterns)
                              << QStringList{QStringLiteral("MIME Type"), QStringLiteral("Patterns")};
    QTest::newRow("both") << int(UxMimeTypeChooser::ShowComments | UxMimeTypeChooser::ShowPatterns)
                          << QStringList{QStringLiteral("MIME Type"), QStringLiteral("Comment"),
                                         QStringLiteral("Patterns")};
}

void TestUxMimeTypeChooser::columnsFollowTheDisplayFlags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, headers);
    UxMimeTypeChooser chooser(QString(), {}, QString(), {QStringLiteral("image")}, flags);
    ChooserParts parts(&chooser);
    QVERIFY(!chooser.findChild<QLabel *>(QStringLiteral("label")));
    // The columns the user sees, with their labels, over their own data.
    QStringList shown;
    const QModelIndex pngGroup = parts.group(QStringLiteral("image"))->index();
    const QModelIndex png = parts.type(QStringLiteral("image/png"))->index();
    const QMimeType pngType = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png"));
    for (int column = 0; column < parts.model->columnCount(); ++column) {
        if (parts.tree->isColumnHidden(column))
            continue;
        const QString header = parts.model->headerData(column, Qt::Horizontal).toString();
        shown.append(header);
        const QString cell = parts.model->index(png.row(), column, pngGroup).data().toString();
        if (header == QLatin1String("Comment"))
            QCOMPARE(cell, pngType.comment());
        if (header == QLatin1String("Patterns"))
            QCOMPARE(cell, pngType.globPatterns().join(QStringLiteral("; ")));
    }
    QCOMPARE(shown, headers);
    QVERIFY(!chooser.findChild<QPushButton *>());
}

void TestUxMimeTypeChooser::groupsToShowAndUnknownNames_data()
{
    QTest::addColumn<QStringList>("groupsToShow");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("only image") << QStringList{QStringLiteral("image")}
                                << QStringList{QStringLiteral("text/plain"), QStringLiteral("image/png")}
                                << QStringList{QStringLiteral("image")} << QStringList{QStringLiteral("image/png")};
    QTest::newRow("image and a group that does not exist")
        << QStringList{QStringLiteral("image"), QStringLiteral("nosuchgroup")} << QStringList{}
        << QStringList{QStringLiteral("image")} << QStringList{};
    QTest::newRow("groups are case-sensitive")
        << QStringList{QStringLiteral("IMAGE")} << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("unknown and malformed names")
        << QStringList{QStringLiteral("image"), QStringLiteral("text")}
        << QStringList{QString(),
                       QStringLiteral("image"),
                       QStringLiteral("image/"),
                       QStringLiteral("/png"),
                       QStringLiteral("IMAGE/PNG"),
                       QStringLiteral("image/no-such-type"),
                       QStringLiteral("text/plain ")}
        << QStringList{QStringLiteral("image"), QStringLiteral("text")} << QStringList{};
}

void TestUxMimeTypeChooser::groupsToShowAndUnknownNames()
{
    QFETCH(QStringList, groupsToShow);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, checked);
    UxMimeTypeChooser chooser(QString(), selected, QStringLiteral("nosuchgroup"), groupsToShow, 0);
    ChooserParts parts(&chooser);
    QStringList shown;
    for (int row = 0; row < parts.model->rowCount(); ++row)
        shown.append(parts.model->item(row)->text());
    QCOMPARE(shown, groups);
    QCOMPARE(chooser.mimeTypes(), checked);
}

void TestUxMimeTypeChooser::expandsCheckedOrDefaultGroup_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("defaultGroup");
    QTest::addColumn<QStringList>("expanded");
    QTest::newRow("checked types") << QStringList{QStringLiteral("text/plain"), QStringLiteral("image/png")}
                                   << QStringLiteral("audio")
                                   << QStringList{QStringLiteral("image"), QStringLiteral("text")};
    QTest::newRow("default group") << QStringList{} << QStringLiteral("audio") << QStringList{QStringLiteral("audio")};
    QTest::newRow("neither") << QStringList{} << QString() << QStringList{};
}

void TestUxMimeTypeChooser::expandsCheckedOrDefaultGroup()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, defaultGroup);
    QFETCH(QStringList, expanded);
    UxMimeTypeChooser chooser(QString(), selected, defaultGroup, {}, 0);
    chooser.resize(400, 300);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    ChooserParts parts(&chooser);
    QCOMPARE(parts.expandedGroups(), expanded);
    // Scrolled to the first checked type met, or to the default group.
    if (!expanded.isEmpty()) {
        QString firstMet;
        const QList<QMimeType> all = QMimeDatabase().allMimeTypes();
        for (const QMimeType &type : all) {
            if (selected.contains(type.name())) {
                firstMet = type.name();
                break;
            }
        }
        const QStandardItem *target = selected.isEmpty() ? parts.group(defaultGroup) : parts.type(firstMet);
        QTRY_VERIFY(parts.tree->viewport()->rect().intersects(
            parts.tree->visualRect(parts.proxy->mapFromSource(target->index()))));
    }
}

void TestUxMimeTypeChooser::filterMatchesEveryColumnIgnoringCase()
{
    UxMimeTypeChooser chooser(QString(), {}, QString(), {},
                              UxMimeTypeChooser::ShowComments | UxMimeTypeChooser::ShowPatterns);
    ChooserParts parts(&chooser);
    QAbstractItemModelTester tester(parts.proxy);
    const int allGroups = parts.proxy->rowCount();

    // "*.png" is a pattern of image/png only; upper case still finds it.
    QTest::keyClicks(parts.filter, QStringLiteral("\\.PNG$"));
    QCOMPARE(parts.filter->text(), QStringLiteral("\\.PNG$"));
    QVERIFY(parts.proxy->rowCount() >= 1);
    QVERIFY(parts.proxy->rowCount() < allGroups);
    bool sawPng = false;
    for (int g = 0; g < parts.proxy->rowCount(); ++g) {
        const QModelIndex group = parts.proxy->index(g, 0);
        QVERIFY(parts.proxy->rowCount(group) > 0); // a group stays only while a type matches
        for (int t = 0; t < parts.proxy->rowCount(group); ++t) {
            const QString name = parts.proxy->index(g, 0).data().toString() + QLatin1Char('/')
                + parts.proxy->index(t, 0, group).data().toString();
            sawPng = sawPng || name == QLatin1String("image/png");
            QVERIFY(QMimeDatabase()
                        .mimeTypeForName(name)
                        .globPatterns()
                        .join(QLatin1Char(' '))
                        .contains(QRegularExpression(QStringLiteral("\\.png( |$)"),
                                                     QRegularExpression::CaseInsensitiveOption)));
        }
    }
    QVERIFY(sawPng);

    // The comment column is searched too.
    const QString comment = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    parts.filter->setText(QRegularExpression::escape(comment.toUpper()));
    QVERIFY(parts.proxy->rowCount() >= 1);

    // Not a valid expression (the test fails on any warning): looked for literally.
    parts.filter->setText(QStringLiteral("[unclosed"));
    QCOMPARE(parts.proxy->rowCount(), 0);
    parts.filter->setText(QStringLiteral("*.png"));
    QVERIFY(parts.proxy->rowCount() >= 1);
    parts.filter->clear();
    QCOMPARE(parts.proxy->rowCount(), allGroups);
}

void TestUxMimeTypeChooser::patternsKeepDuplicates()
{
    UxMimeTypeChooser chooser(QString(), m_sharing, QString(), {}, 0);
    QStringList sorted = m_sharing;
    sorted.sort();
    QCOMPARE(chooser.mimeTypes(), sorted);
    QCOMPARE(chooser.patterns().count(m_shared), 2);
}

void TestUxMimeTypeChooser::editButtonFollowsActivationAndStartsTheEditor()
{
    {
        UxMimeTypeChooser without(QString(), {}, QString(), {}, UxMimeTypeChooser::ShowEditButton);
        QVERIFY(!ChooserParts(&without).edit);
    }
    EditorOnPath editor(EditorOnPath::Recording);
    UxMimeTypeChooser chooser(QString(), {}, QStringLiteral("text"), {QStringLiteral("text"), QStringLiteral("image")},
                              UxMimeTypeChooser::ShowEditButton | UxMimeTypeChooser::ShowComments);
    chooser.resize(500, 400);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    ChooserParts parts(&chooser);
    QVERIFY(parts.edit);
    QVERIFY(!parts.edit->isEnabled());
    QCOMPARE(parts.edit->text(), QStringLiteral("&Edit…"));
    QCOMPARE(parts.edit->toolTip(), QStringLiteral("Launch the MIME type editor"));

    const QModelIndex plain = parts.proxy->mapFromSource(parts.type(QStringLiteral("text/plain"))->index());
    const QModelIndex textGroup = parts.proxy->mapFromSource(parts.group(QStringLiteral("text"))->index());
    parts.tree->setCurrentIndex(plain);
    QTest::keyClick(parts.tree, Qt::Key_Return);
    QVERIFY(parts.edit->isEnabled());
    parts.tree->setCurrentIndex(textGroup);
    QTest::keyClick(parts.tree, Qt::Key_Return);
    QVERIFY(!parts.edit->isEnabled());

    // Double-clicking a group row starts nothing; the comment cell of a type starts the editor.
    QSignalSpy doubleClicked(parts.tree, &QAbstractItemView::doubleClicked);
    doubleClick(parts.tree, textGroup);
    QCOMPARE(doubleClicked.size(), 1);
    QVERIFY(!parts.tree->isExpanded(textGroup));
    QTest::qWait(200);
    QVERIFY(editor.recordedArguments().isEmpty());
    // That double click folded the group away; unfold it again.
    parts.tree->expand(textGroup);
    const QModelIndex plainComment = plain.siblingAtColumn(1);
    parts.tree->scrollTo(plainComment);
    doubleClick(parts.tree, plainComment);
    const QString windowId = QString::number(chooser.window()->winId());
    QTRY_COMPARE(editor.recordedArguments(),
                 (QStringList{QStringLiteral("--parent"), windowId, QStringLiteral("text/plain")}));
}

void TestUxMimeTypeChooser::editorIsStartedWithItsArgumentsAndNotWaitedFor()
{
    EditorOnPath editor(EditorOnPath::Recording);
    QWidget window;
    auto *child = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer timer;
    timer.start();
    // A name with spaces and shell characters is one argument, taken literally.
    const QString name = QStringLiteral("application/x-odd name;$(true)");
    UxMimeTypeEditor::editMimeType(name, child);
    // The program runs on for five seconds after it started.
    QVERIFY(timer.elapsed() < 4000);
    QTRY_COMPARE(editor.recordedArguments(),
                 (QStringList{QStringLiteral("--parent"), QString::number(window.winId()), name}));
    QVERIFY(!shownErrorDialog());
}

void TestUxMimeTypeChooser::editorErrorsShowAModelessWaitDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("program missing") << int(EditorOnPath::Missing) << missingMessage;
    QTest::newRow("program that cannot start") << int(EditorOnPath::Unstartable) << unstartableMessage;
}

void TestUxMimeTypeChooser::editorErrorsShowAModelessWaitDialog()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    EditorOnPath editor{EditorOnPath::Kind(kind)};
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UxMimeTypeEditor::editMimeType(QStringLiteral("text/plain"), &window);
    // Returned at once, with the dialog shown (not run).
    QPointer<UxMessageDialog> dialog = shownErrorDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), &window);
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(showsText(dialog, message));
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons)
        QVERIFY(!button->isVisible());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestUxMimeTypeChooser::namesThatCouldBeOptionsAreRefused()
{
    EditorOnPath editor(EditorOnPath::Recording);
    QWidget window;
    for (const QString &name : {QStringLiteral("--help"), QString()}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not a MIME type name")));
        UxMimeTypeEditor::editMimeType(name, &window);
    }
    // A name the program could misread, and none: nothing started, nothing shown.
    QTest::qWait(200);
    QVERIFY(editor.recordedArguments().isEmpty());
    QVERIFY(!shownErrorDialog());
    // Without a widget the window id is 0.
    UxMimeTypeEditor::editMimeType(QStringLiteral("text/plain"), nullptr);
    QTRY_COMPARE(editor.recordedArguments(),
                 (QStringList{QStringLiteral("--parent"), QStringLiteral("0"), QStringLiteral("text/plain")}));
}

void TestUxMimeTypeChooser::dialogWrapsTheChooser()
{
    UxMimeTypeChooserDialog dialog(QStringLiteral("File Types"), QStringLiteral("Choose:"),
                                   {QStringLiteral("image/png")}, QStringLiteral("image"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File Types"));
    QVERIFY(dialog.chooser());
    QCOMPARE(dialog.chooser()->parentWidget(), &dialog);
    QCOMPARE(dialog.chooser()->mimeTypes(), QStringList{QStringLiteral("image/png")});
    const int side = dialog.fontMetrics().averageCharWidth() * 60;
    QCOMPARE(dialog.sizeHint(), QSize(side, side));
    // All three flags; the Edit button only when the program is there.
    ChooserParts parts(dialog.chooser());
    QVERIFY(!parts.tree->isColumnHidden(1));
    QVERIFY(!parts.tree->isColumnHidden(2));
    QVERIFY(!parts.edit);

    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    dialog.show();
    buttons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.show();
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    UxMimeTypeChooserDialog limited(QString(), QString(), {}, QString(), {QStringLiteral("text")}, 0);
    QCOMPARE(ChooserParts(limited.chooser()).model->rowCount(), 1);
}

void TestUxMimeTypeChooser::accessibleParts()
{
    EditorOnPath editor(EditorOnPath::Recording);
    UxMimeTypeChooser chooser(QString(), {QStringLiteral("image/png")}, QString(), {QStringLiteral("image")},
                              UxMimeTypeChooser::ShowEditButton);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    ChooserParts parts(&chooser);
    QAccessibleInterface *filter = QAccessible::queryAccessibleInterface(parts.filter);
    QCOMPARE(filter->role(), QAccessible::EditableText);
    QCOMPARE(filter->text(QAccessible::Name), QStringLiteral("Filter:"));
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(parts.tree);
    QCOMPARE(tree->role(), QAccessible::Tree);
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(parts.edit);
    QCOMPARE(edit->role(), QAccessible::Button);
    QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Edit…"));
    QVERIFY(edit->state().disabled);
}

QTEST_MAIN(TestUxMimeTypeChooser)
#include "tst_uxmimetypechooser.moc"
