# Level 1: the restart control asks first once a word is found.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_restart_prompt.txt --frames 240
