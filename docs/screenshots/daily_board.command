# The day's board of Monday 2027-01-04 (4 x 4), as it opens.
cnyplay --language zh-Hant --date 2027-01-04 --scene CS_Daily --frames 30
