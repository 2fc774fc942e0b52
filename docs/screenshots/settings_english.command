# The settings with the music switched off, in English.
cnyplay --language en --scene CS_Settings --input inputs/settings_music_off.txt --frames 60
