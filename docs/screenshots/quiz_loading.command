# CS_GameVertical while its question file downloads (from a server that does not answer).
silent-server
cnyplay --language zh-Hant --scene CS_GameVertical --questions-url {silent-server} --input inputs/quiz_start.txt --frames 120
