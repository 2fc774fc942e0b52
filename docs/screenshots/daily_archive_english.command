# The archive of the last 30 days, opened from the complete panel of 2027-01-04.
cnyplay --language en --date 2027-01-04 --scene CS_Daily --frames 420 --input inputs/daily_2027_01_04_archive.txt
