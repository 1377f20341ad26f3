# Texts of the sticker games (stickers, dressing-up, create-a-toy) in the eleven languages, in
# the column order of texts.LANGUAGES. The intro texts of the games live in texts.py.

TEXTS = {
    # The tabs of the hero wardrobe in the dressing-up game.
    "DressingUp_Tab_Suits": ["Suits", "Costumes", "Tute", "Anzüge", "Trajes", "Roupas", "Костюмы", "Pakken", "衣服", "衣服", "スーツ"],
    "DressingUp_Tab_Colours": ["Colours", "Couleurs", "Colori", "Farben", "Colores", "Cores", "Цвета", "Kleuren", "颜色", "顏色", "いろ"],
    "DressingUp_Tab_Logos": ["Badges", "Badges", "Stemmi", "Abzeichen", "Escudos", "Símbolos", "Значки", "Logo's", "徽章", "徽章", "マーク"],
    "DressingUp_Tab_Capes": ["Capes", "Capes", "Mantelli", "Umhänge", "Capas", "Capas", "Плащи", "Capes", "披风", "披風", "マント"],
    # The part buttons of the create-a-toy game.
    "CreateAToy_Category_Bodies": ["Bodies", "Corps", "Corpi", "Körper", "Cuerpos", "Corpos", "Тела", "Lijfjes", "身体", "身體", "からだ"],
    "CreateAToy_Category_Eyes": ["Eyes", "Yeux", "Occhi", "Augen", "Ojos", "Olhos", "Глаза", "Ogen", "眼睛", "眼睛", "め"],
    "CreateAToy_Category_Eyebrows": ["Eyebrows", "Sourcils", "Sopracciglia", "Augenbrauen", "Cejas", "Sobrancelhas", "Брови", "Wenkbrauwen", "眉毛", "眉毛", "まゆげ"],
    "CreateAToy_Category_Mouths": ["Mouths", "Bouches", "Bocche", "Münder", "Bocas", "Bocas", "Рты", "Monden", "嘴巴", "嘴巴", "くち"],
    "CreateAToy_Category_Hats": ["Hair", "Cheveux", "Capelli", "Haare", "Pelo", "Cabelo", "Волосы", "Haar", "头发", "頭髮", "かみのけ"],
    "CreateAToy_Category_Items": ["Toys", "Objets", "Oggetti", "Sachen", "Cosas", "Coisas", "Вещи", "Spullen", "小东西", "小東西", "こもの"],
    "CreateAToy_Category_Shoes": ["Feet", "Pieds", "Piedi", "Füße", "Pies", "Pés", "Ноги", "Voeten", "脚", "腳", "あし"],
    "CreateAToy_Category_Arms": ["Arms", "Bras", "Braccia", "Arme", "Brazos", "Braços", "Руки", "Armen", "手臂", "手臂", "うで"],
}
