#pragma once

#include <QWidget>

class QTimer;

// Shows what a screen reader says for the library's widgets: over the watched widget, a tag
// beside every visible Ux* widget with its accessible role and name.
class AccessibilityOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit AccessibilityOverlay(QWidget *watched);

    // One line per tagged widget, "Class: Role: name"; what the tags show.
    QStringList describe() const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QWidget *> taggedWidgets() const;

    QWidget *m_watched;
    QTimer *m_refresh;
};
