# Display widgets.
