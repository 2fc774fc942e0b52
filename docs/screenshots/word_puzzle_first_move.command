# Level 1 before the first drag: the guide glowing along a word.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input ../../tests/fixtures/word_puzzle_open_category.txt --frames 90
