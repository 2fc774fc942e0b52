# CS_Game1: a wrong answer greyed out, 答錯了, the bonus halved.
cnyplay --language zh-Hant --scene CS_Game1 --input inputs/quiz_game1_wrong_answer.txt --frames 200
