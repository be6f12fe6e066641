#include <benchharness.h>

#include <UxStandardGuiItem>

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "GUI items");

    // All 31 standard items, against the same work done by hand: a translated text looked up
    // and a theme icon name stored for each.
    volatile int sink = 0;
    bench.compare(QStringLiteral("31 standard GUI items built"),
        [&] {
            for (int i = UxStandardGuiItem::Ok; i <= UxStandardGuiItem::CloseDocument; ++i)
                sink = sink + UxStandardGuiItem::guiItem(UxStandardGuiItem::StandardItem(i)).text().size();
        },
        [&] {
            for (int i = 0; i < 31; ++i) {
                const QString text = QCoreApplication::translate("UxStandardGuiItem", "&OK");
                const QString icon = QStringLiteral("dialog-ok");
                const QString tip = QCoreApplication::translate("UxStandardGuiItem", "Save data");
                sink = sink + text.size() + icon.size() + tip.size();
            }
        },
        2000);

    QPushButton ours;
    QPushButton plain;
    bench.compare(QStringLiteral("push button dressed with a GUI item vs by hand"),
        [&] { UxStandardGuiItem::assign(&ours, UxStandardGuiItem::Save); },
        [&] {
            plain.setText(QCoreApplication::translate("UxStandardGuiItem", "&Save"));
            plain.setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
            plain.setToolTip(QCoreApplication::translate("UxStandardGuiItem", "Save data"));
            plain.setWhatsThis(QString());
        },
        2000);
    return bench.finish();
}
