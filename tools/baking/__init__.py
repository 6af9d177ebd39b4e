"""Turns the sources in art/ into the files in assets/. Run it through tools/bake."""


class BakeError(Exception):
    """A fault in a source or a tool, worded for whoever is editing the art."""
