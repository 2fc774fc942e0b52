# Level 3 of 華語新年歌 mid-drag: 賀新年 selected, the gold trail through its tiles.
progress ../../tests/fixtures/progress_before_mandarin_level_3.json
cnyplay --language zh-Hant --scene CS_WordPuzzle --input inputs/word_puzzle_trail.txt --frames 130
