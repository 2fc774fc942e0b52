# Level 3 of 華語新年歌 played by keys alone: the gold cursor ring on 年, 賀新年 chained by the
# arrows, the trail through its tiles.
progress ../../tests/fixtures/progress_before_mandarin_level_3.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_keyboard.txt --frames 260
