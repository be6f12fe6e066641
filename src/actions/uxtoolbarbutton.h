#pragma once

class QAction;
class QToolBar;
class QToolButton;

// A tool button for action in toolBar, dressed like the tool bar's own buttons and kept in step
// with its icon size and button style; its triggered actions are reported by the tool bar.
QToolButton *uxCreateToolBarButton(QToolBar *toolBar, QAction *action);
