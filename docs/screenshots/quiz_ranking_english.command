# CS_Game2 in English: three players ranked after the wheel's three categories.
cnyplay --language en --scene CS_Game2 --input inputs/quiz_game2_three_players.txt --frames 21300
