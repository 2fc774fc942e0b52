# CS_Game2: the category wheel, stopped on this round's category.
cnyplay --language zh-Hant --scene CS_Game2 --input inputs/quiz_game2_spin.txt --frames 600
