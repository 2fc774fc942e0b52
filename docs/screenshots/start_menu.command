# The start menu of a new player.
cnyplay --language zh-Hant --date 2027-01-03 --frames 60
