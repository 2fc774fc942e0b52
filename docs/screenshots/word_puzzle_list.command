# The category list of a new player.
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_list.txt --frames 60
