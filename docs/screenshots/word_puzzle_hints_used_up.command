# Level 1: three letters hinted, the hint button dimmed.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_hints_used_up.txt --frames 180
