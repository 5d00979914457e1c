<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Calculatrice Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument de date non valide</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Mettre la propriété Active à False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Error: Not found any HTML browser !</source>
        <translation>Erreur : aucun navigateur HTML trouvé !</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Calculatrice Vexa  Version %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Site web de Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Logiciel libre de Vexa Soft, réalisé avec Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>Courriel : %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Écrivez-moi ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <translation>Site web : ...cliquez ici </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <translation>Programme   : Calculatrice</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <translation>Version       : %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>Table des caractères</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Grille des caractères</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Text for example</source>
        <translation>Texte d’exemple</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texte d’essai</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>Le fichier d’aide « %1 » est introuvable. Placez %2 à côté du programme ou réinstallez le programme.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier d’aide « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Aide de la Calculatrice Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Revenir au sujet précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Aller au sujet suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>La liste de tous les sujets</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Sujets d’aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Calculatrice Vexa   Version %1</translation>
    </message>
    <message>
        <source>The expression box holds at most %1 characters; the text was not inserted.</source>
        <translation>La zone d’expression contient au plus %1 caractères ; le texte n’a pas été inséré.</translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>au caractère %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Cliquez pour les formats du résultat</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <translation>Taille minimale</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Taille moyenne</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Taille maximale</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <translation>Table des caractères</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Prendre le résultat (Entrée)</translation>
    </message>
    <message>
        <source>Take the result</source>
        <translation>Prendre le résultat</translation>
    </message>
    <message>
        <source>Result format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <translation>Format du résultat %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <translation>Panneau supplémentaire</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendrier</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Table des caractères</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <translation>Format du résultat :</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Copier l’expression</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Décimal (virgule flottante)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Cust</source>
        <translation>Pers</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Base personnalisée</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>Erreur dans l’expression</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Fonction ou paramètre non défini</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>« ) » ou « ( » manquante</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Doit être un nombre entier</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) est infini</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Expression vide</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) et LOG(x) exigent x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) exige x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Division par 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Caractère interdit dans un nom</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Doit être une expression booléenne</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Paramètres de fonction non valides</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Expression trop imbriquée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <translation>&amp;Masquer dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>Enregistrer et charger l’historique des expressions</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <translation>Recalculer à chaque modification de la formule</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Base du système de numération personnalisé</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>Taille maximale de l’historique</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>Premier jour de la semaine (pour le calendrier)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 dimanche, 1 lundi, jusqu’à 6 samedi</translation>
    </message>
    <message>
        <source>Week start day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <translation>(calendrier)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Jule</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Calendrier Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Year-10</source>
        <translation>Année-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>Année+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>Année-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>Année+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
</context>
</TS>
