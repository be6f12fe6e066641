# Message box engine, functions, persistence and message dialog.
