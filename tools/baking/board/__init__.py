"""How the board's pictures are derived from their sources."""
