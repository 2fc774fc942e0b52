# The start menu of a new player.
cnyplay --language zh-Hant --frames 60
