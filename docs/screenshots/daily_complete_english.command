# The day's board of 2027-01-04 solved: its words with their English glosses, the time, the
# hints, the streak and the stats, and the share button.
cnyplay --language en --date 2027-01-04 --scene CS_Daily --frames 420 --input inputs/daily_2027_01_04.txt
