# Message widget.
