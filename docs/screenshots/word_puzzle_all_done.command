# Every category finished.
progress inputs/progress_last_level_of_all_all_found.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_celebration.txt --frames 110
