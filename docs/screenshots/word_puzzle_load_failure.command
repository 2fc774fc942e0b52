# A level whose board file cannot be read: 關卡載入失敗, the list stays.
without Resources/Boards/華語新年歌_0.csv
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_load_failure.txt --frames 90
