# Level 22 of 粵語新年歌, whose words share many letters, four words in: no chain a player can take
# leaves the rest without a way through.
progress ../../tests/fixtures/progress_before_cantonese_level_22.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input ../../tests/fixtures/word_puzzle_cantonese_level_22.txt --frames 200
