#include <benchharness.h>

#include <UxStandardGuiItem>

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

#include <memory>

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "GUI items");

    // All 31 standard items, against building the same values by hand: a shared record with
    // the translated text, the icon name, the translated tool tip and What's This text and the
    // enabled flag, as many translations per item as the standard items have on average.
    struct Record
    {
        QString text;
        QString iconName;
        QString toolTip;
        QString whatsThis;
        bool enabled = true;
    };
    volatile int sink = 0;
    bench.compare(
        QStringLiteral("31 standard GUI items built (vs shared records)"),
        [&] {
            for (int i = UxStandardGuiItem::Ok; i <= UxStandardGuiItem::CloseDocument; ++i) {
                const UxGuiItem item = UxStandardGuiItem::guiItem(UxStandardGuiItem::StandardItem(i));
                sink = sink + item.text().size() + item.toolTip().size();
            }
        },
        [&] {
            for (int i = 0; i < 31; ++i) {
                auto record = std::make_shared<Record>();
                record->text = QCoreApplication::translate("UxStandardGuiItem", "&Save");
                record->iconName = QStringLiteral("document-save");
                record->toolTip = QCoreApplication::translate("UxStandardGuiItem", "Save data");
                if (i % 3 == 0)
                    record->whatsThis =
                        QCoreApplication::translate("UxStandardGuiItem", "Clear the input in the edit field");
                const std::shared_ptr<Record> copy = record;
                sink = sink + copy->text.size() + copy->toolTip.size();
            }
        },
        2000);

    QPushButton ours;
    QPushButton plain;
    bench.compare(
        QStringLiteral("push button dressed with a GUI item vs by hand"),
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
