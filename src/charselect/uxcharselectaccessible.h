#pragma once

class QWidget;

// Gives the child controls of a character selector the names a screen reader says for them:
// the search line and the combos have no label of their own beside them.
void uxNameCharSelectControls(QWidget *selector);
