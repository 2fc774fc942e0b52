# CS_Game1 after two misses: the right answer marked green and the follow-up.
cnyplay --language zh-Hant --scene CS_Game1 --input inputs/quiz_game1_two_misses.txt --frames 300
