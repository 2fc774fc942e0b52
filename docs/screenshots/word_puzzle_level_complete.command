# Level 1 done: the level-complete screen in its burst of paper.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_level_complete.txt --frames 200
