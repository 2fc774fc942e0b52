# The list with 華語新年歌 at level 5 and 粵語新年歌 all done.
progress inputs/progress_one_category_done.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_list_progress.txt --frames 60
