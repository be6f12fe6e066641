/*
 * Checks that the Ok item labels a button "&OK" and has plain text "OK", giving exit code 0 or 1.
 */
#include <UxGuiItem>
#include <UxStandardGuiItem>

#include <QApplication>
#include <QPushButton>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QPushButton button;
    UxStandardGuiItem::assign(&button, UxStandardGuiItem::Ok);
    const bool ok =
        button.text() == QStringLiteral("&OK") && UxStandardGuiItem::ok().plainText() == QStringLiteral("OK");
    std::printf("%s\n", ok ? "OK" : "FAILED");
    return ok ? 0 : 1;
}
