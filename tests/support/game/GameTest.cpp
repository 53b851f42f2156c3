// Shared helpers for the game's tests live beside this file.
