# Paged dialogs.
