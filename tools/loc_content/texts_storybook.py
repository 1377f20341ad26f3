# The storybook reader's texts: one short run per page side of every book, for children of four
# to eight. Tags are "StoryBook_<book>_<side, three digits>". Columns in LANGUAGES order (texts.py).
TEXTS = {}
