# The day's board of 2027-01-04 solved, in Traditional Chinese.
cnyplay --language zh-Hant --date 2027-01-04 --scene CS_Daily --frames 420 --input inputs/daily_2027_01_04.txt
