# Level 1: 恭喜 found, 發財 being dragged.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_board.txt --frames 140
