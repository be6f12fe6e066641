#pragma once

#include <QWidget>

namespace TessaryPrivate
{
// A translucent highlight over a widget that matches the page search, or over the tab of a tab
// bar whose page hides a match. It follows its parent's size and lets clicks through.
class SearchMatchOverlay : public QWidget
{
public:
    // tab: the tab of the parent tab bar to cover, or -1 to cover the whole parent.
    SearchMatchOverlay(QWidget *parent, int tab);

    int highlightedTab() const { return m_highlightedTab; }
    void updateOverlayGeometry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_highlightedTab;
};
}
