# CS_Game2: four players ranked after the wheel's three categories, each with the right answers beside the points.
cnyplay --language zh-Hant --scene CS_Game2 --input inputs/quiz_game2_four_players.txt --frames 20400
