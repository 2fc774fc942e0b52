# The start menu of a new player, in English.
cnyplay --language en --date 2027-01-03 --frames 60
