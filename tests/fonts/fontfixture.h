/*
 * Gives the font tests direct access to the child widgets of a UxFontChooser and a bitmap font
 * family to feed it. ChooserParts looks the children up once, by object name, so a test can drive
 * the lists, spin box and check boxes as a user would.
 */
#pragma once

#include <UxFontChooser>

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QStringList>

// Named children of a font chooser, and bitmap fonts for the paths that only such fonts take.
struct ChooserParts
{
    // findChild() returns null for a name that no child has, so test complete() before relying on
    // the pointers. The chooser keeps ownership and must outlive this struct.
    explicit ChooserParts(const UxFontChooser *chooser)
        : family(chooser->findChild<QListWidget *>(QStringLiteral("familyListWidget")))
        , style(chooser->findChild<QListWidget *>(QStringLiteral("styleListWidget")))
        , size(chooser->findChild<QListWidget *>(QStringLiteral("sizeListWidget")))
        , spin(chooser->findChild<QDoubleSpinBox *>(QStringLiteral("sizeSpinBox")))
        , familyBox(chooser->findChild<QCheckBox *>(QStringLiteral("familyCheckBox")))
        , styleBox(chooser->findChild<QCheckBox *>(QStringLiteral("styleCheckBox")))
        , sizeBox(chooser->findChild<QCheckBox *>(QStringLiteral("sizeCheckBox")))
        , onlyFixed(chooser->findChild<QCheckBox *>(QStringLiteral("onlyFixedCheckBox")))
    {
    }

    bool complete() const { return family && style && size && spin && familyBox && styleBox && sizeBox && onlyFixed; }

    // Static, so that it also works without a ChooserParts object.
    static QStringList texts(const QListWidget *list)
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row)
            result.append(list->item(row)->text());
        return result;
    }
    QString currentText(const QListWidget *list) const
    {
        // Without a current row the result is a null string, which no listed text of a filled row
        // equals.
        return list->currentItem() ? list->currentItem()->text() : QString();
    }

    QListWidget *family;
    QListWidget *style;
    QListWidget *size;
    QDoubleSpinBox *spin;
    QCheckBox *familyBox;
    QCheckBox *styleBox;
    QCheckBox *sizeBox;
    QCheckBox *onlyFixed;
};

// Loads three sizes of the "Fixed" bitmap family of the X11 misc fonts; returns the family, or
// an empty string when the files are missing.
inline QString loadBitmapFonts()
{
    const QString dir = QStringLiteral("/usr/share/fonts/X11/misc/");
    QString family;
    for (const char *file :
         {"6x13-ISO8859-1.pcf.gz", "7x13-ISO8859-1.pcf.gz", "9x15-ISO8859-1.pcf.gz", "10x20-ISO8859-1.pcf.gz"}) {
        const int id = QFontDatabase::addApplicationFont(dir + QLatin1String(file));
        // addApplicationFont() returns -1 on failure. A file that fails leaves family as it was,
        // so one file that loads is enough for a non-empty result.
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).constFirst();
    }
    return family;
}
