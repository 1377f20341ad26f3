# Texts of the painting game in the eleven languages, in the column order of texts.LANGUAGES.
# The intro text and the clear question's title live in texts.py.

TEXTS = {
    # The two answers of the popup that asks before a painting is cleared.
    "DeleteConfirmation_Yes": ["Yes, clear it", "Oui, efface", "Sì, cancella", "Ja, wegmachen", "Sí, bórralo", "Sim, apagar", "Да, сотри", "Ja, wissen", "好，擦掉", "好，擦掉", "うん、けす"],
    "DeleteConfirmation_No": ["No, keep it", "Non, garde", "No, tienilo", "Nein, behalten", "No, guárdalo", "Não, guardar", "Нет, оставь", "Nee, houden", "不，留着", "不，留著", "ううん、のこす"],
}
