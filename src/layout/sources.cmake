# Layout and container helpers.
