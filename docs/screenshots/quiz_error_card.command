# CS_GameVertical whose question file cannot be fetched (no server at the address): the error card.
cnyplay --language zh-Hant --scene CS_GameVertical --questions-url http://127.0.0.1:9/questions.xml --input inputs/quiz_start.txt --frames 240
