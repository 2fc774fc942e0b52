# The UI gallery: every widget of the toolkit.
cnyplay --language zh-Hant --scene ui_gallery --frames 30
