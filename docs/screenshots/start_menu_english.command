# The start menu of a new player, in English.
cnyplay --language en --frames 60
