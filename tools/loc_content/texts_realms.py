# The realms' names as a child reads them, in the eleven languages (columns in LANGUAGES order).
# A realm's member name in the code (Zintobo2, ChristmasEvent, Hub) is never shown: each realm has
# a place name of its own, written in each language's own script (Cyrillic in Russian, Chinese
# characters, katakana in Japanese) so that a child can read it out. The names need no article,
# so that sentences can take them as they stand.

REALM_NAMES = {
    "Hub": ["Lumaro", "Lumaro", "Lumaro", "Lumaro", "Lumaro", "Lumaro", "Лумаро", "Lumaro", "卢马罗", "盧馬羅", "ルマロ"],
    "Sabrae": ["Sabrae", "Sabrae", "Sabrae", "Sabrae", "Sabrae", "Sabrae", "Сабрэ", "Sabrae", "萨布雷", "薩布雷", "サブレ"],
    "Pellomar": ["Pellomar", "Pellomar", "Pellomar", "Pellomar", "Pellomar", "Pellomar", "Пелломар", "Pellomar", "佩洛马", "佩洛馬", "ペロマール"],
    "Ulvenne": ["Ulvenne", "Ulvenne", "Ulvenne", "Ulvenne", "Ulvenne", "Ulvenne", "Ульвенна", "Ulvenne", "乌尔文", "烏爾文", "ウルヴェンヌ"],
    "Zintobo2": ["Zintobo", "Zintobo", "Zintobo", "Zintobo", "Zintobo", "Zintobo", "Зинтобо", "Zintobo", "津托波", "津托波", "ジントボ"],
    "Maxovars": ["Maxovars", "Maxovars", "Maxovars", "Maxovars", "Maxovars", "Maxovars", "Максоварс", "Maxovars", "马克索瓦", "馬克索瓦", "マクソヴァース"],
    "Pavrel": ["Pavrel", "Pavrel", "Pavrel", "Pavrel", "Pavrel", "Pavrel", "Паврель", "Pavrel", "帕夫雷", "帕夫雷", "パヴレル"],
    "Kestrow4": ["Kestrow", "Kestrow", "Kestrow", "Kestrow", "Kestrow", "Kestrow", "Кестроу", "Kestrow", "凯斯特罗", "凱斯特羅", "ケストロウ"],
    "Ulvenne2": ["Misty Ulvenne", "Ulvenne des Brumes", "Ulvenne delle Nebbie", "Nebel-Ulvenne", "Ulvenne de la Niebla",
                 "Ulvenne da Névoa", "Туманная Ульвенна", "Mistig Ulvenne", "雾之乌尔文", "霧之烏爾文", "きりの ウルヴェンヌ"],
    "ChristmasEvent": ["Frostalia", "Frostalia", "Frostalia", "Frostalia", "Frostalia", "Frostalia", "Фросталия", "Frostalia",
                       "冰雪乐园", "冰雪樂園", "フロスタリア"],
    "SarandorEvent": ["Festive Sarandor", "Sarandor en fête", "Sarandor in festa", "Fest-Sarandor", "Sarandor de fiesta",
                      "Sarandor em festa", "Праздничный Сарандор", "Feestelijk Sarandor", "节日萨兰多", "節日薩蘭多",
                      "おまつりの サランドール"],
    "Sarandor": ["Sarandor", "Sarandor", "Sarandor", "Sarandor", "Sarandor", "Sarandor", "Сарандор", "Sarandor", "萨兰多", "薩蘭多", "サランドール"],
    "Orvessa": ["Orvessa", "Orvessa", "Orvessa", "Orvessa", "Orvessa", "Orvessa", "Орвесса", "Orvessa", "奥维萨", "奧維薩", "オルヴェッサ"],
    "Zamirel": ["Zamirel", "Zamirel", "Zamirel", "Zamirel", "Zamirel", "Zamirel", "Замирель", "Zamirel", "扎米雷尔", "扎米雷爾", "ザミレル"],
}

TEXTS = {"Realm_Name_" + realm: names for realm, names in REALM_NAMES.items()}
