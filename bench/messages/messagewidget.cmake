# messagewidget
