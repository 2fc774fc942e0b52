# CS_GameVertical: the first of ten questions.
cnyplay --language zh-Hant --scene CS_GameVertical --input inputs/quiz_start.txt --frames 180
