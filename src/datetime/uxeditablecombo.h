#pragma once

class QComboBox;

// Makes `combo` editable like QComboBox::setEditable(true), without the two costs that dominate
// an editable combo box at construction: the pop-up container (which setEditable builds under
// some styles) and the default inline completer over the model. The pop-up is built when it is
// first needed; the completer, with the same settings as QComboBox's own, when the box first
// takes the focus or a key.
void uxMakeComboEditable(QComboBox *combo);
