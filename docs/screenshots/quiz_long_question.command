# CS_GameVertical on a question file of long content: a 550-character question cut with …, long
# and tabbed answers, an answer with emoji (drawn in colour), a Time of 20000 and a Bonus of 100000.
serve inputs/quiz_long_content.xml
cnyplay --language zh-Hant --scene CS_GameVertical --questions-url {served} --input inputs/quiz_start.txt --frames 180
