"""Texts of the parents' side: the parental gate, the play-time limit, the parents' corner and
its sections, and the credits. The gate's heading is read by the child; everything after the
gate is read by a parent. Columns follow LANGUAGES in texts.py."""

TEXTS = {
    # The parental gate.
    "AgeVerification_Instructions": ["Grown-ups: please type your year of birth.", "Adultes : saisissez votre année de naissance.", "Adulti: inserite il vostro anno di nascita.", "Erwachsene: Bitte geben Sie Ihr Geburtsjahr ein.", "Adultos: escribid vuestro año de nacimiento.", "Adultos: digitem o ano de nascimento.", "Взрослым: введите год своего рождения.", "Volwassenen: typ uw geboortejaar.", "家长：请输入您的出生年份。", "家長：請輸入您的出生年份。", "おとなの方へ：生まれた年を入力してください。"],
    "AgeVerification_Delete": ["Delete", "Effacer", "Cancella", "Löschen", "Borrar", "Apagar", "Стереть", "Wissen", "删除", "刪除", "けす"],
}
