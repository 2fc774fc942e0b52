# 華語新年歌 finished: its celebration over the list, paper bursting.
progress inputs/progress_last_mandarin_level_all_found.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_celebration.txt --frames 110
