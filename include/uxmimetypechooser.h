#pragma once

#include <tandril_export.h>

#include <QStringList>
#include <QWidget>
#include <memory>

class UxMimeTypeChooserPrivate;

/**
 * Lets the user tick any number of MIME types in a tree of groups (the part of a type name
 * before the "/"), filled from the system MIME database. A filter field above the tree narrows
 * it to the types whose name, comment or patterns match a case-insensitive regular expression;
 * optional columns show each type's comment and glob patterns, and an optional Edit button starts
 * the external MIME type editor for the current type (see UxMimeTypeEditor::editMimeType()).
 *
 * @code
 * auto *chooser = new UxMimeTypeChooser(tr("Open these with the viewer:"),
 *                                       {QStringLiteral("image/png")}, QStringLiteral("image"), {},
 *                                       UxMimeTypeChooser::ShowComments, this);
 * // later
 * const QStringList types = chooser->mimeTypes();
 * @endcode
 */
class TANDRIL_EXPORT UxMimeTypeChooser : public QWidget
{
    Q_OBJECT

public:
    /// What the chooser shows besides the type names; or-ed into the displayFlags argument.
    enum DisplayFlag {
        ShowComments = 1, ///< A "Comment" column with each type's description.
        ShowPatterns = 2, ///< A "Patterns" column with each type's glob patterns.
        ShowEditButton = 4, ///< An Edit button, when the editor program is found on the search path.
    };
    Q_ENUM(DisplayFlag)

    /**
     * A chooser with an optional @p text above it. The types named in @p selectedMimeTypes are
     * ticked and their groups expanded; without any, @p defaultGroup is expanded. A non-empty
     * @p groupsToShow limits the tree to those groups (compared case-sensitively). Unknown
     * types and groups are left out silently.
     */
    explicit UxMimeTypeChooser(const QString &text = QString(), const QStringList &selectedMimeTypes = QStringList(),
                               const QString &defaultGroup = QString(), const QStringList &groupsToShow = QStringList(),
                               int displayFlags = ShowComments | ShowPatterns | ShowEditButton,
                               QWidget *parent = nullptr);
    /// A chooser of every group with all columns and no text, for Designer.
    explicit UxMimeTypeChooser(QWidget *parent);
    ~UxMimeTypeChooser() override;

    /// The ticked types as "group/subtype", groups and types sorted by name.
    QStringList mimeTypes() const;
    /// The glob patterns of the ticked types, in the order of mimeTypes(); duplicates are kept.
    QStringList patterns() const;

private:
    const std::unique_ptr<UxMimeTypeChooserPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxMimeTypeChooser)
};
