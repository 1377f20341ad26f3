# The app's own texts in its eleven languages, written for children of four to eight (and, for
# the parents' screens, for their grown-ups). generate_tables.py writes one text table per
# language from this file; the sheet tool writes the same tables from the shared spreadsheet.
#
# Columns: en-US, fr-FR, it-IT, de-DE, es-ES, pt-BR, ru-RU, nl_NL, zh-CN, zh-TW, ja_JP.

LANGUAGES = ["en-US", "fr-FR", "it-IT", "de-DE", "es-ES", "pt-BR", "ru-RU", "nl_NL", "zh-CN", "zh-TW", "ja_JP"]

TEXTS = {
    # Buttons shared by many popups.
    "Popup_OK": ["OK", "D'accord", "Va bene", "Okay", "Vale", "Tá bom", "Хорошо", "Oké", "好的", "好的", "オーケー"],
    "Popup_Close": ["Close", "Fermer", "Chiudi", "Schließen", "Cerrar", "Fechar", "Закрыть", "Sluiten", "关闭", "關閉", "とじる"],

    # The language names, each in the language of the table.
    "BookmarkMenu_US_English": ["English", "Anglais", "Inglese", "Englisch", "Inglés", "Inglês", "Английский", "Engels", "英语", "英語", "えいご"],
    "BookmarkMenu_FR_French": ["French", "Français", "Francese", "Französisch", "Francés", "Francês", "Французский", "Frans", "法语", "法語", "フランスご"],
    "BookmarkMenu_IT_Italian": ["Italian", "Italien", "Italiano", "Italienisch", "Italiano", "Italiano", "Итальянский", "Italiaans", "意大利语", "義大利語", "イタリアご"],
    "BookmarkMenu_DE_German": ["German", "Allemand", "Tedesco", "Deutsch", "Alemán", "Alemão", "Немецкий", "Duits", "德语", "德語", "ドイツご"],
    "BookmarkMenu_ES_Spanish": ["Spanish", "Espagnol", "Spagnolo", "Spanisch", "Español", "Espanhol", "Испанский", "Spaans", "西班牙语", "西班牙語", "スペインご"],
    "BookmarkMenu_BR_Portuguese": ["Portuguese", "Portugais", "Portoghese", "Portugiesisch", "Portugués", "Português", "Португальский", "Portugees", "葡萄牙语", "葡萄牙語", "ポルトガルご"],
    "BookmarkMenu_RU_Russian": ["Russian", "Russe", "Russo", "Russisch", "Ruso", "Russo", "Русский", "Russisch", "俄语", "俄語", "ロシアご"],
    "BookmarkMenu_NL_Dutch": ["Dutch", "Néerlandais", "Olandese", "Niederländisch", "Neerlandés", "Holandês", "Нидерландский", "Nederlands", "荷兰语", "荷蘭語", "オランダご"],
    "BookmarkMenu_CN_ChineseSimplified": ["Chinese (Simplified)", "Chinois simplifié", "Cinese semplificato", "Chinesisch (vereinfacht)", "Chino simplificado", "Chinês simplificado", "Китайский (упрощённый)", "Chinees (vereenvoudigd)", "简体中文", "簡體中文", "ちゅうごくご（かんたいじ）"],
    "BookmarkMenu_TW_ChineseTraditional": ["Chinese (Traditional)", "Chinois traditionnel", "Cinese tradizionale", "Chinesisch (traditionell)", "Chino tradicional", "Chinês tradicional", "Китайский (традиционный)", "Chinees (traditioneel)", "繁体中文", "繁體中文", "ちゅうごくご（はんたいじ）"],
    "BookmarkMenu_JP_Japanese": ["Japanese", "Japonais", "Giapponese", "Japanisch", "Japonés", "Japonês", "Японский", "Japans", "日语", "日語", "にほんご"],

    # The language popup.
    "ChangeLanguage_Title": ["Pick your language", "Choisis ta langue", "Scegli la tua lingua", "Wähle deine Sprache", "Elige tu idioma", "Escolha seu idioma", "Выбери свой язык", "Kies je taal", "选择你的语言", "選擇你的語言", "ことばをえらんでね"],

    # The loading screen.
    "LoadingScreen_Loading": ["Just a moment…", "Un petit instant…", "Un momento…", "Einen Moment…", "Un momentito…", "Só um instante…", "Минуточку…", "Even geduld…", "请稍等……", "請稍等……", "ちょっとまってね…"],

    # Popups of activities.
    "Activity_Complete": ["Well done!", "Bravo !", "Bravissimo!", "Super gemacht!", "¡Muy bien!", "Muito bem!", "Молодец!", "Goed gedaan!", "真棒！", "真棒！", "よくできました！"],
    "Activity_PlayAgain": ["Play again", "Rejouer", "Gioca ancora", "Nochmal spielen", "Jugar otra vez", "Jogar de novo", "Ещё раз", "Nog een keer", "再玩一次", "再玩一次", "もういちど"],

    # Popups of the front end and the parents' corner.
    "ParentsCorner_GameBenefits": ["What your child learns here", "Ce que votre enfant apprend ici", "Cosa impara qui il tuo bambino", "Was Ihr Kind hier lernt", "Lo que tu hijo aprende aquí", "O que seu filho aprende aqui", "Чему здесь учится ваш ребёнок", "Wat je kind hier leert", "孩子在这里学到什么", "孩子在這裡學到什麼", "ここでお子さまがまなぶこと"],
    "FullscreenPopup_Page0": ["Read stories together.", "Lisez des histoires ensemble.", "Leggete storie insieme.", "Lest gemeinsam Geschichten.", "Leed cuentos juntos.", "Leiam histórias juntos.", "Читайте сказки вместе.", "Lees samen verhaaltjes.", "一起读故事吧。", "一起讀故事吧。", "いっしょにおはなしをよもう。"],
    "FullscreenPopup_Page1": ["Play games and learn new words.", "Joue et apprends de nouveaux mots.", "Gioca e impara parole nuove.", "Spiel und lerne neue Wörter.", "Juega y aprende palabras nuevas.", "Brinque e aprenda palavras novas.", "Играй и узнавай новые слова.", "Speel en leer nieuwe woordjes.", "边玩边学新词语。", "邊玩邊學新詞語。", "あそびながら あたらしいことばを おぼえよう。"],
    "FullscreenPopup_Page2": ["Draw, paint and make things.", "Dessine, peins et crée.", "Disegna, colora e crea.", "Male, zeichne und bastle.", "Dibuja, pinta y crea.", "Desenhe, pinte e crie.", "Рисуй, раскрашивай и мастери.", "Teken, schilder en knutsel.", "画画、涂色、动手做。", "畫畫、塗色、動手做。", "かいて、ぬって、つくってみよう。"],
    "FullscreenPopup_Page3": ["Explore magical worlds.", "Explore des mondes magiques.", "Esplora mondi magici.", "Entdecke zauberhafte Welten.", "Explora mundos mágicos.", "Explore mundos mágicos.", "Путешествуй по волшебным мирам.", "Ontdek betoverende werelden.", "探索神奇的世界。", "探索神奇的世界。", "ふしぎなせかいを たんけんしよう。"],
    "AgeVerification_Title": ["Please ask a grown-up to help you.", "Demande à un adulte de t'aider.", "Chiedi aiuto a un adulto.", "Bitte frag einen Erwachsenen um Hilfe.", "Pide ayuda a un adulto.", "Peça ajuda a um adulto.", "Попроси взрослого помочь тебе.", "Vraag een grote mens om hulp.", "请找大人来帮忙。", "請找大人來幫忙。", "おとなの ひとに てつだってもらってね。"],
    "TimeOut_Title": ["Time for a little break!", "C'est l'heure d'une petite pause !", "È ora di una pausa!", "Zeit für eine kleine Pause!", "¡Hora de descansar un poquito!", "Hora de uma pausinha!", "Пора немного отдохнуть!", "Tijd voor een pauze!", "该休息一下啦！", "該休息一下啦！", "ちょっと ひとやすみしよう！"],
    "PhotoPermissions_Title": ["May we keep your pictures?", "On peut garder tes images ?", "Possiamo salvare i tuoi disegni?", "Dürfen wir deine Bilder speichern?", "¿Podemos guardar tus dibujos?", "Podemos guardar seus desenhos?", "Можно сохранить твои картинки?", "Mogen we je tekeningen bewaren?", "可以保存你的图画吗？", "可以保存你的圖畫嗎？", "きみの えを ほぞんしても いい？"],
    "GoToParentsCorner_Title": ["This part is for grown-ups.", "Cet endroit est pour les adultes.", "Questa parte è per gli adulti.", "Dieser Teil ist für Erwachsene.", "Esta parte es para los adultos.", "Esta parte é para os adultos.", "Этот раздел для взрослых.", "Dit deel is voor grote mensen.", "这里是给大人看的。", "這裡是給大人看的。", "ここは おとなの ための ばしょだよ。"],
    "OnBoarding_Title": ["Welcome! Let's play!", "Bienvenue ! On joue ?", "Benvenuto! Giochiamo!", "Willkommen! Lass uns spielen!", "¡Bienvenido! ¡A jugar!", "Bem-vindo! Vamos brincar!", "Привет! Давай играть!", "Welkom! Kom, we gaan spelen!", "欢迎！一起来玩吧！", "歡迎！一起來玩吧！", "ようこそ！いっしょに あそぼう！"],
    "DeleteConfirmation_Title": ["Throw this picture away?", "Jeter ce dessin ?", "Buttiamo via questo disegno?", "Dieses Bild wegwerfen?", "¿Tiramos este dibujo?", "Jogar este desenho fora?", "Выбросить эту картинку?", "Deze tekening weggooien?", "要扔掉这张画吗？", "要丟掉這張畫嗎？", "この えを すてちゃう？"],
    "StoryBookProgress_Title": ["Look how much you have read!", "Regarde tout ce que tu as lu !", "Guarda quanto hai letto!", "Schau, wie viel du gelesen hast!", "¡Mira cuánto has leído!", "Veja quanto você já leu!", "Смотри, сколько ты уже прочитал!", "Kijk eens hoeveel je hebt gelezen!", "看看你读了多少书！", "看看你讀了多少書！", "こんなに たくさん よんだね！"],
    "DownloadingAssetBundle_Title": ["Your story is on its way…", "Ton histoire arrive…", "La tua storia sta arrivando…", "Deine Geschichte kommt gleich…", "Tu cuento está llegando…", "Sua história está chegando…", "Твоя сказка уже в пути…", "Je verhaal komt eraan…", "你的故事马上就到……", "你的故事馬上就到……", "おはなしが とどくよ…"],
    "Popup_NoDiskSpace_Title": ["There is no more room on this device.", "Il n'y a plus de place sur l'appareil.", "Non c'è più spazio sul dispositivo.", "Auf dem Gerät ist kein Platz mehr.", "Ya no queda espacio en el dispositivo.", "Não há mais espaço no aparelho.", "На устройстве закончилось место.", "Er is geen ruimte meer op het apparaat.", "设备里没有空间了。", "裝置裡沒有空間了。", "きかいの なかに もう ばしょが ないよ。"],

    # The popup that a script opens.
    "Script_Popup_Header": ["Hello!", "Coucou !", "Ciao!", "Hallo!", "¡Hola!", "Olá!", "Привет!", "Hallo!", "你好！", "你好！", "こんにちは！"],
    "Script_Popup_Body": ["Here is a little message for you.", "Voici un petit message pour toi.", "Ecco un messaggino per te.", "Hier ist eine kleine Nachricht für dich.", "Aquí tienes un mensajito.", "Aqui está uma mensagem para você.", "Вот тебе маленькое письмо.", "Hier is een berichtje voor jou.", "这是给你的小消息。", "這是給你的小消息。", "きみに ちいさな おてがみだよ。"],
    "Script_Popup_Button0": ["OK", "D'accord", "Va bene", "Okay", "Vale", "Tá bom", "Хорошо", "Oké", "好的", "好的", "オーケー"],
    "Script_Popup_Button1": ["Yes", "Oui", "Sì", "Ja", "Sí", "Sim", "Да", "Ja", "是", "是", "はい"],
    "Script_Popup_Button2": ["No", "Non", "No", "Nein", "No", "Não", "Нет", "Nee", "不", "不", "いいえ"],
    "Script_Popup_Button3": ["Later", "Plus tard", "Più tardi", "Später", "Luego", "Depois", "Потом", "Later", "等一下", "等一下", "あとで"],

    # Activity intros.
    "Activity_Intro_JigsawGame": ["Put the puzzle pieces together!", "Assemble les pièces du puzzle !", "Metti insieme i pezzi del puzzle!", "Setz die Puzzleteile zusammen!", "¡Junta las piezas del puzle!", "Junte as peças do quebra-cabeça!", "Собери пазл из кусочков!", "Leg de puzzelstukjes in elkaar!", "把拼图拼起来吧！", "把拼圖拼起來吧！", "パズルを くみあわせよう！"],
    "Activity_Intro_StickersGame": ["Put stickers all over the picture!", "Colle des autocollants sur l'image !", "Attacca gli adesivi sul disegno!", "Kleb Sticker auf das Bild!", "¡Pega pegatinas en el dibujo!", "Cole adesivos no desenho!", "Укрась картинку наклейками!", "Plak stickers op de plaat!", "把贴纸贴到图画上吧！", "把貼紙貼到圖畫上吧！", "シールを はって かざろう！"],
    "Activity_Intro_HiddenObjectGame": ["Can you find the hidden things?", "Trouveras-tu les objets cachés ?", "Riesci a trovare gli oggetti nascosti?", "Findest du die versteckten Sachen?", "¿Encuentras las cosas escondidas?", "Você acha as coisas escondidas?", "Найдёшь спрятанные предметы?", "Vind jij de verstopte dingen?", "你能找到藏起来的东西吗？", "你能找到藏起來的東西嗎？", "かくれている ものを みつけられるかな？"],
    "Activity_Intro_ColoringGame": ["Colour the picture with your favourite colours!", "Colorie l'image avec tes couleurs préférées !", "Colora il disegno con i tuoi colori preferiti!", "Mal das Bild in deinen Lieblingsfarben aus!", "¡Colorea el dibujo con tus colores favoritos!", "Pinte o desenho com suas cores favoritas!", "Раскрась картинку любимыми цветами!", "Kleur de plaat met je lievelingskleuren!", "用你最喜欢的颜色涂色吧！", "用你最喜歡的顏色塗色吧！", "すきな いろで ぬってみよう！"],
    "Activity_Intro_GestureGame": ["Follow the path with your finger!", "Suis le chemin avec ton doigt !", "Segui la strada con il dito!", "Fahr den Weg mit dem Finger nach!", "¡Sigue el camino con el dedo!", "Siga o caminho com o dedo!", "Проведи пальчиком по дорожке!", "Volg het pad met je vinger!", "用手指沿着路线画吧！", "用手指沿著路線畫吧！", "ゆびで みちを なぞってね！"],
    "Activity_Intro_WordSearchGame": ["Find the hidden words!", "Trouve les mots cachés !", "Trova le parole nascoste!", "Finde die versteckten Wörter!", "¡Encuentra las palabras escondidas!", "Encontre as palavras escondidas!", "Найди спрятанные слова!", "Zoek de verstopte woordjes!", "找出藏起来的词语吧！", "找出藏起來的詞語吧！", "かくれた ことばを さがそう！"],
    "Activity_Intro_MusicGame": ["Let's make music!", "Faisons de la musique !", "Facciamo musica!", "Lass uns Musik machen!", "¡Vamos a hacer música!", "Vamos fazer música!", "Давай сыграем музыку!", "Kom, we maken muziek!", "我们来演奏音乐吧！", "我們來演奏音樂吧！", "おんがくを ならそう！"],
    "Activity_Intro_PaintingGame": ["Paint anything you like!", "Peins tout ce que tu veux !", "Dipingi quello che vuoi!", "Mal, was du magst!", "¡Pinta lo que quieras!", "Pinte o que quiser!", "Рисуй всё, что хочешь!", "Schilder wat je maar wilt!", "想画什么就画什么！", "想畫什麼就畫什麼！", "すきなものを かいてみよう！"],
    "Activity_Intro_DressingUpGame": ["Pick clothes and dress up your friend!", "Choisis des habits pour ton ami !", "Scegli i vestiti per il tuo amico!", "Such Kleider für deinen Freund aus!", "¡Elige ropa para vestir a tu amigo!", "Escolha roupas para vestir seu amigo!", "Подбери наряд для друга!", "Kies kleren voor je vriendje!", "给你的朋友挑衣服吧！", "給你的朋友挑衣服吧！", "おともだちの ふくを えらんでね！"],
    "Activity_Intro_DotToDotGame": ["Join the dots and see what appears!", "Relie les points et découvre le dessin !", "Unisci i puntini e scopri il disegno!", "Verbinde die Punkte und schau, was erscheint!", "¡Une los puntos y mira qué aparece!", "Ligue os pontos e veja o que aparece!", "Соедини точки и посмотри, что получится!", "Verbind de stipjes en kijk wat er verschijnt!", "把点连起来，看看会出现什么！", "把點連起來，看看會出現什麼！", "てんを つないで なにが でるかな？"],
    "Activity_Intro_TibbitGramophone": ["Choose a song and listen!", "Choisis une chanson et écoute !", "Scegli una canzone e ascolta!", "Such dir ein Lied aus und hör zu!", "¡Elige una canción y escucha!", "Escolha uma música e escute!", "Выбери песенку и слушай!", "Kies een liedje en luister!", "选一首歌来听吧！", "選一首歌來聽吧！", "うたを えらんで きいてみよう！"],
    "Activity_Intro_CatchGame": ["Catch everything that falls!", "Attrape tout ce qui tombe !", "Prendi tutto quello che cade!", "Fang alles auf, was herunterfällt!", "¡Atrapa todo lo que cae!", "Pegue tudo o que cair!", "Лови всё, что падает!", "Vang alles wat naar beneden valt!", "接住掉下来的东西吧！", "接住掉下來的東西吧！", "おちてくるものを キャッチしよう！"],
    "Activity_Intro_SwipeGame": ["Swipe to help your friend along!", "Glisse ton doigt pour aider ton ami !", "Scorri con il dito per aiutare il tuo amico!", "Wisch, um deinem Freund zu helfen!", "¡Desliza el dedo para ayudar a tu amigo!", "Deslize o dedo para ajudar seu amigo!", "Проведи пальцем, чтобы помочь другу!", "Veeg om je vriendje te helpen!", "滑动手指，帮帮你的朋友！", "滑動手指，幫幫你的朋友！", "ゆびで スッと うごかして たすけてね！"],
    "Activity_Intro_MatchingPairsGame": ["Find the pictures that match!", "Trouve les images qui vont ensemble !", "Trova le figure uguali!", "Finde die passenden Bilderpaare!", "¡Encuentra las parejas iguales!", "Encontre os pares iguais!", "Найди одинаковые картинки!", "Zoek de plaatjes die bij elkaar horen!", "找出一样的图片吧！", "找出一樣的圖片吧！", "おなじ えを さがそう！"],
    "Activity_Intro_CreateAToyGame": ["Build your very own toy!", "Fabrique ton propre jouet !", "Costruisci il tuo giocattolo!", "Bau dein eigenes Spielzeug!", "¡Construye tu propio juguete!", "Monte o seu próprio brinquedo!", "Собери свою собственную игрушку!", "Bouw je eigen speelgoed!", "做一个属于你的玩具吧！", "做一個屬於你的玩具吧！", "じぶんだけの おもちゃを つくろう！"],
    "Activity_Intro_IceSculptureGame": ["Carve a beautiful ice sculpture!", "Sculpte une jolie statue de glace !", "Scolpisci una bella statua di ghiaccio!", "Schnitz eine schöne Eisfigur!", "¡Talla una bonita escultura de hielo!", "Esculpa uma linda escultura de gelo!", "Вырежи красивую ледяную фигуру!", "Maak een mooi ijsbeeld!", "雕一个漂亮的冰雕吧！", "雕一個漂亮的冰雕吧！", "きれいな こおりの ぞうを ほろう！"],
    "Activity_Intro_BrevikGame": ["Help Brevik on his adventure!", "Aide Brevik dans son aventure !", "Aiuta Brevik nella sua avventura!", "Hilf Brevik bei seinem Abenteuer!", "¡Ayuda a Brevik en su aventura!", "Ajude Brevik na aventura dele!", "Помоги Бревику в его приключении!", "Help Brevik op zijn avontuur!", "帮助Brevik去冒险吧！", "幫助Brevik去冒險吧！", "Brevikの ぼうけんを てつだってね！"],
    "Activity_Intro_GestureGameZamirel": ["Draw the magic shapes of Zamirel!", "Trace les formes magiques de Zamirel !", "Disegna le forme magiche di Zamirel!", "Zeichne die Zauberformen von Zamirel!", "¡Dibuja las formas mágicas de Zamirel!", "Desenhe as formas mágicas de Zamirel!", "Нарисуй волшебные фигуры Zamirel!", "Teken de toverfiguren van Zamirel!", "画出Zamirel的魔法图形吧！", "畫出Zamirel的魔法圖形吧！", "Zamirelの まほうの かたちを かこう！"],
    "Activity_Intro_GestureGameOrvessa": ["Trace the waves of Orvessa!", "Trace les vagues d'Orvessa !", "Disegna le onde di Orvessa!", "Zeichne die Wellen von Orvessa nach!", "¡Dibuja las olas de Orvessa!", "Desenhe as ondas de Orvessa!", "Нарисуй волны Orvessa!", "Teken de golven van Orvessa na!", "画出Orvessa的海浪吧！", "畫出Orvessa的海浪吧！", "Orvessaの なみを なぞろう！"],
    "Activity_Intro_MazeGame": ["Find the way out of the maze!", "Trouve la sortie du labyrinthe !", "Trova l'uscita del labirinto!", "Finde den Weg aus dem Labyrinth!", "¡Encuentra la salida del laberinto!", "Encontre a saída do labirinto!", "Найди выход из лабиринта!", "Vind de weg uit het doolhof!", "找到走出迷宫的路吧！", "找到走出迷宮的路吧！", "めいろの でぐちを みつけよう！"],
}

# The dressing-up game names the realm it is played in; the realm's name stays as it is.
DRESSING_UP_REALMS = ["Hub", "Sabrae", "Pellomar", "Ulvenne", "Zintobo2", "Maxovars", "Pavrel", "Kestrow4", "Ulvenne2",
                      "ChristmasEvent", "SarandorEvent", "Sarandor", "Orvessa", "Zamirel"]
DRESSING_UP = ["Dress up for {realm}!", "Habille-toi pour {realm} !", "Vestiti per {realm}!", "Zieh dich für {realm} an!",
               "¡Vístete para {realm}!", "Vista-se para {realm}!", "Наряжайся для {realm}!", "Kleed je aan voor {realm}!",
               "为{realm}换上漂亮衣服吧！", "為{realm}換上漂亮衣服吧！", "{realm}の ための ふくを きよう！"]
for realm in DRESSING_UP_REALMS:
    TEXTS["Activity_Intro_DressingUpGame_" + realm] = [form.format(realm=realm) for form in DRESSING_UP]
