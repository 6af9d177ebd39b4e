"""One module to a step: its docstring says what it makes, and its bake() makes it."""
