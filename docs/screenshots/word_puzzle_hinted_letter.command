# Level 1: 恭喜 found, the 發 of 發財 hinted.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_hint_and_restart.txt --frames 180
