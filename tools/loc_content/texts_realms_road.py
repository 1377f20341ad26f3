# Texts of the player's road through the realms: the play popup's button.
# Columns in LANGUAGES order: English, French, Italian, German, Spanish, Portuguese, Russian,
# Dutch, ChineseSimplified, ChineseTraditional, Japanese.
TEXTS = {
    "Activity_Play": ["Play", "Jouer", "Gioca", "Spielen", "Jugar", "Jogar", "Играть", "Spelen", "开始玩", "開始玩", "あそぶ"],
    "Activity_Read": ["Read", "Lire", "Leggi", "Lesen", "Leer", "Ler", "Читать", "Lezen", "读故事", "讀故事", "よむ"],
}
