# charselectwidget
