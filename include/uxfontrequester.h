#pragma once

#include <tandril_export.h>

#include <QFont>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class UxFontRequesterPrivate;

/**
 * A compact line for a font setting: a label that previews the font (its family and size, or a
 * sample text) and a button that opens a UxFontChooserDialog. Clicking the label opens the dialog
 * as well.
 * @code
 * auto *requester = new UxFontRequester(this);
 * requester->setTitle(tr("Editor"));
 * requester->setFont(editorFont);
 * connect(requester, &UxFontRequester::fontSelected, this, &Settings::setEditorFont);
 * @endcode
 */
class TANDRIL_EXPORT UxFontRequester : public QWidget
{
    Q_OBJECT
    /// Name of the font's purpose, used in the tool tip and What's This text; empty by default.
    Q_PROPERTY(QString title READ title WRITE setTitle)
    /// Text shown in the font instead of the font's name; empty (the name) by default.
    Q_PROPERTY(QString sampleText READ sampleText WRITE setSampleText)
    /// The requested font; fontSelected() follows it.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontSelected USER true)

public:
    /// A requester that offers all families, or fixed-pitch families only with @p onlyFixed.
    explicit UxFontRequester(QWidget *parent = nullptr, bool onlyFixed = false);
    ~UxFontRequester() override;

    /// Shows @p font, sets the fixed-only filter of the dialog and emits fontSelected().
    void setFont(const QFont &font, bool onlyFixed = false);
    /// The requested font.
    QFont font() const;
    /// Whether the dialog offers fixed-pitch families only.
    bool isFixedOnly() const;

    /// Text the label shows in the font instead of the font's name; empty (the default) for the name.
    void setSampleText(const QString &text);
    /// The sample text.
    QString sampleText() const;

    /// Name of the font's purpose, used in the label's tool tip and What's This text.
    void setTitle(const QString &title);
    /// The title.
    QString title() const;

    /// The preview label.
    QLabel *label() const;
    /// The button that opens the dialog.
    QPushButton *button() const;

    /// Consumes left-button clicks on the label; the release opens the dialog.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    /// The font changed, by setFont() or in the dialog.
    void fontSelected(const QFont &font);

private:
    const std::unique_ptr<UxFontRequesterPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxFontRequester)
};
