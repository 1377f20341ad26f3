# Texts of the jigsaw, matching-pairs, word-search, dot-to-dot and music games in the eleven
# languages, in the column order of texts.LANGUAGES. The games' intro texts live in texts.py.

TEXTS = {
    # On a jigsaw tile of the event realm that is still to come: followed by its day number
    # ("Day 7"), or with the number in place of {0} where a language puts it elsewhere.
    "Event_Day": ["Day", "Jour", "Giorno", "Tag", "Día", "Dia", "День", "Dag", "第{0}天", "第{0}天", "{0}にちめ"],
}
