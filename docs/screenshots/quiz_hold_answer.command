# CS_GameVertical on a question file of long content: a finger held on a cut answer shows it whole
# on a card; lifting the finger then chooses nothing.
serve inputs/quiz_long_content.xml
cnyplay --language zh-Hant --scene CS_GameVertical --questions-url {served} --input inputs/quiz_hold_answer.txt --frames 300
