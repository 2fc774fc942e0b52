# Level 22 of 粵語新年歌: a wrong 四喜臨門 refused, its tiles shaking.
progress ../../tests/fixtures/progress_before_cantonese_level_22.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input ../../tests/fixtures/word_puzzle_wrong_chain.txt --frames 100
