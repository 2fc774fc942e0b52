# The start menu of a player who solved five of the last six days' boards, today's still to play.
daily inputs/daily_record_five_days.json
cnyplay --language zh-Hant --date 2027-01-10 --frames 60
