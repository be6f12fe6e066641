# Character selector widget.
