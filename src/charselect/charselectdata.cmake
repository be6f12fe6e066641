# Character database (internal).
