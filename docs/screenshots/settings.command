# The settings with the music switched off.
cnyplay --language zh-Hant --scene CS_Settings --input inputs/settings_music_off.txt --frames 60
