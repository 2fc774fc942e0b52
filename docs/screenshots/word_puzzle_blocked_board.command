# A board saved blocked: the restart offered as it opens.
progress ../../tests/fixtures/progress_blocked_cantonese_level_22.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_blocked_board.txt --frames 90
