"""Cut-out animation: a rig and a script of moves, compiled into the documents that the game's timeline player reads."""
