<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is nothing to search for.</source>
        <translation>Es gibt nichts zu suchen.</translation>
    </message>
    <message>
        <source>There is no lesson %1 in the archive.</source>
        <translation>Im Archiv gibt es keine Stunde %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A date is written as yyyy-MM-dd, 2024-09-30 for example.</source>
        <translation>Ein Datum wird als yyyy-MM-dd geschrieben, zum Beispiel 2024-09-30.</translation>
    </message>
    <message>
        <source>Lesson %1 is removed from the archive.</source>
        <translation>Stunde %1 ist aus dem Archiv entfernt.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Give one of --lessons, --export-lesson, --search, --attendance and --forget-lesson at a time.</source>
        <translation>Bitte nur eines von --lessons, --export-lesson, --search, --attendance und --forget-lesson auf einmal angeben.</translation>
    </message>
    <message>
        <source>Say where to write with --to.</source>
        <translation>Mit --to angeben, wohin geschrieben wird.</translation>
    </message>
    <message>
        <source>%1 is no lesson number.</source>
        <translation>%1 ist keine Stundennummer.</translation>
    </message>
    <message>
        <source>Lesson %1 is being recorded now.</source>
        <translation>Stunde %1 wird gerade aufgezeichnet.</translation>
    </message>
    <message>
        <source>the file cannot be switched to write-ahead logging</source>
        <translation>die Datei kann nicht auf Write-Ahead-Logging umgestellt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be opened: %2</source>
        <translation>Das Stundenarchiv %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The lesson archive %1 was written by a newer version of the program (layout %2; this one knows %3). It is left as it is: nothing is read from it or written to it.</source>
        <translation>Das Stundenarchiv %1 wurde von einer neueren Version des Programms geschrieben (Aufbau %2; diese kennt %3). Es bleibt, wie es ist: Es wird nichts daraus gelesen und nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>an ihrer Stelle steht etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>it is no database</source>
        <translation>es ist keine Datenbank</translation>
    </message>
    <message>
        <source>the database&apos;s own check fails</source>
        <translation>die Prüfung der Datenbank selbst schlägt fehl</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>es ist beschädigt und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the lesson&apos;s lock %1 cannot be taken</source>
        <translation>die Sperre %1 der Stunde kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>The lesson archive cannot keep up with the lesson (the disk is too slow); the rest of the lesson is not archived.</source>
        <translation>Das Stundenarchiv kommt mit der Stunde nicht mit (die Festplatte ist zu langsam); der Rest der Stunde wird nicht archiviert.</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be written: %2</source>
        <translation>Das Stundenarchiv %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no lesson of %1 in the archive.</source>
        <translation>Im Archiv gibt es keine Unterrichtsstunde von %1.</translation>
    </message>
    <message>
        <source>Its courses: %1.</source>
        <translation>Kurse im Archiv: %1.</translation>
    </message>
</context>
<context>
    <name>Attendance</name>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>First online</source>
        <translation>Zuerst online</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Zuletzt online</translation>
    </message>
    <message>
        <source>Minutes online</source>
        <translation>Minuten online</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Arrived late</source>
        <translation>Zu spät gekommen</translation>
    </message>
    <message>
        <source>Left early</source>
        <translation>Früher gegangen</translation>
    </message>
</context>
<context>
    <name>AttendanceController</name>
    <message>
        <source>Save Attendance...</source>
        <translation>Anwesenheit speichern...</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The attendance report could not be saved: %1</source>
        <translation>Die Anwesenheitsliste konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>ChatColors</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Mintgrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Desktophintergrund</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titelleistentext</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Anwendungshintergrund</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Deaktivierter Text</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Text inaktiver Titelleiste</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Schaltflächenlicht</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>QuickInfo-Text</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>QuickInfo-Hintergrund</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Link-Hervorhebung</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Verlauf aktive Titelleiste</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Verlauf inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menümarkierung</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Can not Send Empty message!</source>
        <translation>Eine leere Nachricht kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>To use the Audio function,please go to %1 download Microsoft Speech API!</source>
        <translation>Um die Vorlesefunktion zu nutzen, laden Sie bitte die Microsoft Speech API von %1 herunter.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Do you want to save the transcript?</source>
        <translation>Möchten Sie den Chatverlauf speichern?</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Vorheriges suchen</translation>
    </message>
</context>
<context>
    <name>ChatMessages</name>
    <message>
        <source>[Audio from %1 %2 in private]</source>
        <translation>[Audio von %1 %2 privat]</translation>
    </message>
    <message>
        <source>[Audio from %1 %2]</source>
        <translation>[Audio von %1 %2]</translation>
    </message>
    <message>
        <source>[%1 %2 in private]</source>
        <translation>[%1 %2 privat]</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>[Audio %1 %2 to %3 in private]</source>
        <translation>[Audio %1 %2 an %3 privat]</translation>
    </message>
    <message>
        <source>[%1 %2 to %3 in private]</source>
        <translation>[%1 %2 an %3 privat]</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>Instant Message</source>
        <translation>Sofortnachricht</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>TO:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Send (Ctrl+S)</source>
        <translation>Senden (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>ClassSession</name>
    <message>
        <source>Connecting to the name server...</source>
        <translation>Verbindung zum Namensserver wird hergestellt...</translation>
    </message>
    <message>
        <source>Error:No Name Server found. Please use Configuration Tool to specify a Name Server!</source>
        <translation>Fehler: Kein Namensserver gefunden. Bitte legen Sie mit dem Konfigurationsprogramm einen Namensserver fest.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Lost Network Connection! Please check your network and restart the tool.</source>
        <translation>Die Netzwerkverbindung ist unterbrochen. Bitte prüfen Sie Ihr Netzwerk und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Dropped an over-long message from the server.</source>
        <translation>Eine zu lange Nachricht vom Server wurde verworfen.</translation>
    </message>
    <message>
        <source>Last msg by: %1 %2</source>
        <translation>Zuletzt von: %1 %2</translation>
    </message>
    <message>
        <source>Connecting to the communication server...</source>
        <translation>Verbindung zum Kommunikationsserver wird hergestellt...</translation>
    </message>
    <message>
        <source>No Communication Server found. Please contact Administrator.</source>
        <translation>Kein Kommunikationsserver gefunden. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Connecting to the image server...</source>
        <translation>Verbindung zum Bildserver wird hergestellt...</translation>
    </message>
    <message>
        <source>No Image Server found. Please contact Administrator.</source>
        <translation>Kein Bildserver gefunden. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>ClassTally</name>
    <message>
        <source>; %1 of %2 online</source>
        <translation>; %1 von %2 online</translation>
    </message>
    <message>
        <source>Poll: Yes %1, No %2, no answer %3</source>
        <translation>Umfrage: Ja %1, Nein %2, keine Antwort %3</translation>
    </message>
</context>
<context>
    <name>ClassroomPage</name>
    <message>
        <source>Happy</source>
        <translation>Fröhlich</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Traurig</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Zwinkernd</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Weinend</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; ist kein gültiger Wahrheitswert</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Read the name server&apos;s address from FILE instead of config_teacher.ini; the face pictures are then kept in the folder of FILE.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Die Adresse des Namensservers aus FILE statt aus config_teacher.ini lesen; die Gesichtsbilder werden dann im Ordner von FILE abgelegt.</translation>
    </message>
    <message>
        <source>Append every line exchanged with the servers and the messenger to FILE, with a time stamp; passwords are shown as ***.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Jede mit den Servern und dem Messenger ausgetauschte Zeile mit Zeitstempel an FILE anhängen; Passwörter erscheinen als ***.</translation>
    </message>
    <message>
        <source>Show the program in the language CODE (de or zh_CN, for example; en for English) instead of the desktop&apos;s language.</source>
        <extracomment>CODE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Das Programm in der Sprache CODE anzeigen (zum Beispiel de oder zh_CN; en für Englisch) statt in der Sprache des Desktops.</translation>
    </message>
    <message>
        <source>The teacher&apos;s client of a networked virtual classroom.</source>
        <translation>Das Programm für Lehrkräfte in einem vernetzten virtuellen Klassenzimmer.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Open the settings: the name server, the classroom&apos;s character set, the language and what is kept of the lessons.</source>
        <translation>Die Einstellungen öffnen: Namensserver, Zeichensatz des Klassenzimmers, Sprache und was von den Stunden aufbewahrt wird.</translation>
    </message>
    <message>
        <source>With --settings: change the settings of everybody on this computer (needs an administrator).</source>
        <translation>Mit --settings: die Einstellungen für alle an diesem Computer ändern (braucht Administratorrechte).</translation>
    </message>
    <message>
        <source>List the lessons in the archive, newest first.</source>
        <translation>Die Stunden im Archiv auflisten, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>Write the transcript, attendance and report of lesson ID into the folder given with --to.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Verlauf, Anwesenheit und Bericht der Stunde ID in den mit --to angegebenen Ordner schreiben.</translation>
    </message>
    <message>
        <source>List the transcript lines of every archived lesson that hold the words of TEXT.</source>
        <extracomment>TEXT is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Die Zeilen der Verläufe aller archivierten Stunden auflisten, die die Wörter von TEXT enthalten.</translation>
    </message>
    <message>
        <source>Write the attendance of every archived lesson of COURSE, as CSV, to the file given with --to.</source>
        <extracomment>COURSE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Die Anwesenheit aller archivierten Stunden von COURSE als CSV in die mit --to angegebene Datei schreiben.</translation>
    </message>
    <message>
        <source>Remove lesson ID from the archive completely.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Die Stunde ID vollständig aus dem Archiv entfernen.</translation>
    </message>
    <message>
        <source>Where --export-lesson and --attendance write.</source>
        <extracomment>PATH is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Wohin --export-lesson und --attendance schreiben.</translation>
    </message>
    <message>
        <source>With --attendance: from DATE on (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Mit --attendance: ab DATE (yyyy-MM-dd).</translation>
    </message>
    <message>
        <source>With --attendance: up to DATE (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Mit --attendance: bis DATE (yyyy-MM-dd).</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 cannot be used: the classroom needs one of %3; %4 is used.</source>
        <translation>Der Zeichensatz &quot;%1&quot; in der Einstellung CharacterSet im Abschnitt [Wire] von %2 kann nicht verwendet werden: Das Klassenzimmer benötigt einen dieser Zeichensätze: %3. Stattdessen wird %4 verwendet.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 is not known; %3 is used.</source>
        <translation>Der Zeichensatz &quot;%1&quot; in der Einstellung CharacterSet im Abschnitt [Wire] von %2 ist unbekannt; stattdessen wird %3 verwendet.</translation>
    </message>
</context>
<context>
    <name>CourseController</name>
    <message>
        <source>Blocked: %1</source>
        <translation>Gesperrt: %1</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>Course URL(Text, Video, Audio)</source>
        <translation>Kurs-URL (Text, Video, Audio)</translation>
    </message>
    <message>
        <source>Main Page:</source>
        <translation>Hauptseite:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
</context>
<context>
    <name>FaceImagesController</name>
    <message>
        <source>At least one emotion should be checked</source>
        <translation>Bitte markieren Sie mindestens einen Gesichtsausdruck.</translation>
    </message>
    <message>
        <source>The face pictures are being received from the server. Please try again when that is over.</source>
        <translation>Die Gesichtsbilder werden gerade vom Server empfangen. Bitte versuchen Sie es danach erneut.</translation>
    </message>
    <message>
        <source>File should be provided for checked emotion</source>
        <translation>Bitte geben Sie für jeden markierten Gesichtsausdruck eine Datei an.</translation>
    </message>
    <message>
        <source>file not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Selected face images have been uploaded to the server.</source>
        <translation>Die ausgewählten Gesichtsbilder wurden auf den Server hochgeladen.</translation>
    </message>
    <message>
        <source>Do you want to delete your selected face images?</source>
        <translation>Möchten Sie die ausgewählten Gesichtsbilder löschen?</translation>
    </message>
    <message>
        <source>Selected face images have been deleted.</source>
        <translation>Die ausgewählten Gesichtsbilder wurden gelöscht.</translation>
    </message>
    <message>
        <source>Local face images are now consistent with server.</source>
        <translation>Die lokalen Gesichtsbilder stimmen jetzt mit dem Server überein.</translation>
    </message>
    <message>
        <source>Receiving face pictures...</source>
        <translation>Gesichtsbilder werden empfangen...</translation>
    </message>
    <message>
        <source>Receiving face pictures: %1 of %2</source>
        <translation>Gesichtsbilder werden empfangen: %1 von %2</translation>
    </message>
</context>
<context>
    <name>FaceImagesPage</name>
    <message>
        <source>Face Images</source>
        <translation>Gesichtsbilder</translation>
    </message>
    <message>
        <source>Happy :</source>
        <translation>Fröhlich:</translation>
    </message>
    <message>
        <source>Sad :</source>
        <translation>Traurig:</translation>
    </message>
    <message>
        <source>Winking :</source>
        <translation>Zwinkernd:</translation>
    </message>
    <message>
        <source>Crying :</source>
        <translation>Weinend:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>Cannot read the bitmap %1: the picture is too large (%2 x %3 pixels)</source>
        <translation>Die Bitmap %1 kann nicht gelesen werden: Das Bild ist zu groß (%2 x %3 Pixel)</translation>
    </message>
    <message>
        <source>Cannot read the bitmap %1: %2</source>
        <translation>Die Bitmap %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot scale a picture of %1 x %2 to %3 x %4</source>
        <translation>Ein Bild der Größe %1 x %2 kann nicht auf %3 x %4 skaliert werden</translation>
    </message>
</context>
<context>
    <name>Form_Lessons</name>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Words in any lesson&apos;s transcript</source>
        <translation>Wörter im Verlauf einer beliebigen Stunde</translation>
    </message>
    <message>
        <source>&amp;Term attendance...</source>
        <translation>&amp;Anwesenheit im Halbjahr...</translation>
    </message>
    <message>
        <source>Lines found</source>
        <translation>Gefundene Zeilen</translation>
    </message>
    <message>
        <source>Lesson report</source>
        <translation>Stundenbericht</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Als &amp;Webseite speichern...</translation>
    </message>
    <message>
        <source>Export T&amp;ranscript...</source>
        <translation>&amp;Verlauf exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Attendance...</source>
        <translation>&amp;Anwesenheit exportieren...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>No lesson has been archived yet.</source>
        <translation>Es wurde noch keine Stunde archiviert.</translation>
    </message>
    <message>
        <source>Choose a lesson to see its report.</source>
        <translation>Eine Stunde auswählen, um ihren Bericht zu sehen.</translation>
    </message>
    <message>
        <source>The report could not be shown.</source>
        <translation>Der Bericht konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>The first %1 lines found are listed.</source>
        <translation>Die ersten %1 gefundenen Zeilen werden aufgeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) found.</source>
        <translation>
            <numerusform>%n Zeile gefunden.</numerusform>
            <numerusform>%n Zeilen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Stundenbericht wird nach %1 gedruckt...</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Der Bericht konnte nicht für den Druck gesetzt werden.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Form_Report</name>
    <message>
        <source>Lesson report</source>
        <translation>Stundenbericht</translation>
    </message>
    <message>
        <source>Include the whole &amp;transcript</source>
        <translation>Den ganzen &amp;Verlauf aufnehmen</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Als &amp;Webseite speichern...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Form_Settings</name>
    <message>
        <source>Quorvane Settings</source>
        <translation>Quorvane-Einstellungen</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Namensserver</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Try whether the name server answers at this address</source>
        <translation>Prüfen, ob der Namensserver unter dieser Adresse antwortet</translation>
    </message>
    <message>
        <source>Test tries whether the name server answers at this address.</source>
        <translation>„Testen“ prüft, ob der Namensserver unter dieser Adresse antwortet.</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klassenzimmer</translation>
    </message>
    <message>
        <source>The character set of the text exchanged with the classroom: ask the school&apos;s administrator which one its servers use</source>
        <translation>Der Zeichensatz der Texte, die mit dem Klassenzimmer ausgetauscht werden: Fragen Sie die Administration der Schule, welchen ihre Server verwenden</translation>
    </message>
    <message>
        <source>&amp;Character set:</source>
        <translation>&amp;Zeichensatz:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <source>Lesson records</source>
        <translation>Aufzeichnungen der Stunden</translation>
    </message>
    <message>
        <source>&amp;Save the attendance and lesson reports when the window closes</source>
        <translation>Anwesenheits- und Stundenbericht beim Schließen des Fensters &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Keep the lessons in the archive</source>
        <translation>Stunden im Archiv auf&amp;bewahren</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tagen</translation>
    </message>
    <message>
        <source>&amp;Delete lessons after:</source>
        <translation>Stunden &amp;löschen nach:</translation>
    </message>
    <message>
        <source>Saved for everybody on this computer in %1</source>
        <translation>Gespeichert für alle an diesem Computer in %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: type a whole number from 1 to 65535, the port the school&apos;s administrator gave you.</source>
        <translation>„%1“ ist kein Port: Geben Sie eine ganze Zahl von 1 bis 65535 ein, den Port, den Ihnen die Administration der Schule genannt hat.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server as host.</source>
        <translation>Geben Sie als Host den Namen oder die Adresse des Namensservers ein.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The settings of everybody on this computer need an administrator: start the tool with sudo quorvane --settings --system.</source>
        <translation>Die Einstellungen für alle an diesem Computer brauchen Administratorrechte: Starten Sie das Werkzeug mit sudo quorvane --settings --system.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server first.</source>
        <translation>Geben Sie zuerst den Namen oder die Adresse des Namensservers ein.</translation>
    </message>
    <message>
        <source>Trying %1, port %2 ...</source>
        <translation>Versuche %1, Port %2 ...</translation>
    </message>
</context>
<context>
    <name>ImageServerStream</name>
    <message>
        <source>The image server announced %1 face images</source>
        <translation>Der Bildserver hat %1 Gesichtsbilder angekündigt</translation>
    </message>
    <message>
        <source>The image server sent a file name of more than %1 bytes</source>
        <translation>Der Bildserver hat einen Dateinamen mit mehr als %1 Bytes gesendet</translation>
    </message>
    <message>
        <source>The image server sent a face image of %1 bytes</source>
        <translation>Der Bildserver hat ein Gesichtsbild mit %1 Bytes gesendet</translation>
    </message>
</context>
<context>
    <name>ImageTransfer</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>Die Verbindung wurde ordnungsgemäß beendet.</translation>
    </message>
    <message>
        <source>Cannot move %1 aside to %2</source>
        <translation>%1 kann nicht als Sicherung nach %2 verschoben werden</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The image server stopped answering. The local face images were left as they were.</source>
        <translation>Der Bildserver antwortet nicht mehr. Die lokalen Gesichtsbilder wurden nicht verändert.</translation>
    </message>
</context>
<context>
    <name>JpegCodec</name>
    <message>
        <source>JPEG error: the file is empty</source>
        <translation>JPEG-Fehler: Die Datei ist leer</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG-Fehler: %1</translation>
    </message>
    <message>
        <source>JPEG error: the picture is too large (%1 x %2 pixels)</source>
        <translation>JPEG-Fehler: Das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>JPEG error: not enough memory for %1 x %2 pixels</source>
        <translation>JPEG-Fehler: Nicht genug Speicher für %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>JPEG error: there is no picture to write</source>
        <translation>JPEG-Fehler: Es gibt kein Bild zum Schreiben</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; the program shows its English texts. Translations: %2.</source>
        <translation>Für &quot;%1&quot; gibt es keine Übersetzung; das Programm zeigt seine englischen Texte an. Übersetzungen: %2.</translation>
    </message>
</context>
<context>
    <name>LazyBrowser</name>
    <message>
        <source>Web pages cannot be shown here: this display offers no OpenGL, which the browser needs. The rest of the program works as usual.</source>
        <translation>Webseiten können hier nicht angezeigt werden: Diese Anzeige bietet kein OpenGL, das der Browser braucht. Der Rest des Programms funktioniert wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>LessonArchiveController</name>
    <message>
        <source>%1 The lesson goes on without the lesson archive.</source>
        <translation>%1 Die Stunde geht ohne das Stundenarchiv weiter.</translation>
    </message>
    <message>
        <source>The lesson archive was damaged. It is kept as %1, and a new archive records the lessons from now on.</source>
        <translation>Das Stundenarchiv war beschädigt. Es wird als %1 aufbewahrt, und ein neues Archiv zeichnet die Stunden von nun an auf.</translation>
    </message>
    <message>
        <source>%1, begun %2</source>
        <translation>%1, begonnen %2</translation>
    </message>
    <message>
        <source>%1: its attendance and lesson report are saved in %2.</source>
        <translation>%1: Anwesenheit und Stundenbericht sind in %2 gespeichert.</translation>
    </message>
    <message>
        <source>%1: its reports could not be saved (%2).</source>
        <translation>%1: Die Berichte konnten nicht gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>%1: it is kept in the lesson archive (Lesson Archive...).</source>
        <translation>%1: Sie ist im Stundenarchiv aufbewahrt (Stundenarchiv...).</translation>
    </message>
    <message numerus="yes">
        <source>The program ended during a lesson last time, so the lesson was interrupted:</source>
        <translation>
            <numerusform>Das Programm wurde beim letzten Mal während einer Stunde beendet, deshalb wurde die Stunde unterbrochen:</numerusform>
            <numerusform>Das Programm wurde beim letzten Mal während einer Stunde beendet, deshalb wurden die Stunden unterbrochen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonListModel</name>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>link lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>ended by the server</source>
        <translation>vom Server beendet</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>LessonReport</name>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A duration: hours and minutes.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A duration: minutes and seconds.</extracomment>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A duration: whole minutes.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A duration: seconds.</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>When each student was online</source>
        <translation>Wann jeder Schüler online war</translation>
    </message>
    <message>
        <source>never online</source>
        <extracomment>In the chart of when each student was online, for a student who never was.</extracomment>
        <translation>nie online</translation>
    </message>
    <message>
        <source>%1: online %2 to %3</source>
        <extracomment>%1 is a student&apos;s name, %2 and %3 are times of day.</extracomment>
        <translation>%1: online von %2 bis %3</translation>
    </message>
    <message>
        <source>Online time of each student from the start to the end of the lesson.</source>
        <translation>Onlinezeit jedes Schülers vom Beginn bis zum Ende der Stunde.</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>Beteiligung</translation>
    </message>
    <message>
        <source>public</source>
        <extracomment>The legend of the messages chart: messages to the whole class.</extracomment>
        <translation>öffentlich</translation>
    </message>
    <message>
        <source>private to the teacher</source>
        <extracomment>The legend of the messages chart: messages only the teacher received.</extracomment>
        <translation>privat an die Lehrkraft</translation>
    </message>
    <message>
        <source>Messages written by each student</source>
        <translation>Nachrichten jedes Schülers</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <extracomment>%1 is the name of someone who wrote but is not a student of the class.</extracomment>
        <translation>%1 (nicht auf der Klassenliste)</translation>
    </message>
    <message>
        <source>%1 (%2 private)</source>
        <extracomment>The messages a student wrote: %1 in all, %2 of them private to the teacher.</extracomment>
        <translation>%1 (davon %2 privat)</translation>
    </message>
    <message>
        <source>Chat messages each student wrote in this lesson.</source>
        <translation>Chatnachrichten, die jeder Schüler in dieser Stunde geschrieben hat.</translation>
    </message>
    <message>
        <source>Every student wrote at least once.</source>
        <translation>Jeder Schüler hat mindestens einmal geschrieben.</translation>
    </message>
    <message>
        <source>Never wrote</source>
        <extracomment>The heading of the list of students who wrote no chat message.</extracomment>
        <translation>Nichts geschrieben</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reaktionen</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n change of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Änderung vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Änderungen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n changes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Änderung vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Änderungen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>poll</source>
        <extracomment>The legend of the reactions chart: the time a quick poll was open.</extracomment>
        <translation>Umfrage</translation>
    </message>
    <message>
        <source>Students showing each face during the lesson</source>
        <translation>Schüler je Gesichtsausdruck im Verlauf der Stunde</translation>
    </message>
    <message>
        <source>Poll %1: %2</source>
        <extracomment>%1 is the number of the poll in the lesson, %2 its result.</extracomment>
        <translation>Umfrage %1: %2</translation>
    </message>
    <message>
        <source>students</source>
        <extracomment>The label of the reactions chart&apos;s vertical axis: how many students show a face.</extracomment>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>At the end: %1.</source>
        <extracomment>%1 is how many students showed each face when the lesson ended.</extracomment>
        <translation>Am Ende: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n change of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>%n Änderung am Gesichtsausdruck eines Schülers erfasst.</numerusform>
            <numerusform>%n Änderungen am Gesichtsausdruck von Schülern erfasst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>%n Änderung am Gesichtsausdruck eines Schülers erfasst.</numerusform>
            <numerusform>%n Änderungen am Gesichtsausdruck von Schülern erfasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick polls</source>
        <translation>Blitzumfragen</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n poll of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Umfrage vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Umfragen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n polls of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Umfrage vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Umfragen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No poll in this lesson.</source>
        <translation>In dieser Stunde gab es keine Umfrage.</translation>
    </message>
    <message>
        <source>Asked</source>
        <extracomment>A column of the polls table: when the poll was asked.</extracomment>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>A column of the polls table: when the poll was closed.</extracomment>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column of the polls table: the answers the poll got.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the list of course material pushed: this address was not given.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Course material</source>
        <translation>Kursmaterial</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n push of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Verteilung vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Verteilungen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n pushes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Verteilung vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Verteilungen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No course material was pushed.</source>
        <translation>Es wurde kein Kursmaterial verteilt.</translation>
    </message>
    <message>
        <source>Pushed to the class</source>
        <translation>An die Klasse verteilt</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Course material pushed to the teacher: %1 is who pushed it.</extracomment>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>Main page</source>
        <extracomment>The web page of pushed course material.</extracomment>
        <translation>Hauptseite</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>The sound of pushed course material.</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>The film of pushed course material.</extracomment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>The whiteboard was not used.</source>
        <translation>Das Whiteboard wurde nicht benutzt.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n board of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Tafelbild vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Tafelbilder vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n boards of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Tafelbild vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Tafelbilder vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent at %1</source>
        <extracomment>The caption of a board sent to the class: %1 is the time of day.</extracomment>
        <translation>Gesendet um %1</translation>
    </message>
    <message>
        <source>At the end of the lesson, %1</source>
        <extracomment>The caption of the board as the lesson ended: %1 is the time of day.</extracomment>
        <translation>Am Ende der Stunde, %1</translation>
    </message>
    <message>
        <source>Chat transcript</source>
        <translation>Chatverlauf</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n line of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Zeile vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Zeilen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n lines of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Zeile vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Zeilen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody wrote in the chat.</source>
        <translation>Niemand hat im Chat geschrieben.</translation>
    </message>
    <message>
        <source>Lesson report: %1</source>
        <extracomment>The page&apos;s heading: %1 is the course.</extracomment>
        <translation>Stundenbericht: %1</translation>
    </message>
    <message>
        <source>(still running)</source>
        <extracomment>After the time the report was made, for a lesson that has not ended.</extracomment>
        <translation>(läuft noch)</translation>
    </message>
    <message>
        <source>Course</source>
        <extracomment>The course the lesson belongs to.</extracomment>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the lesson.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The time of day the lesson started.</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The time of day the lesson ended.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 students were present of the %2 on the class list.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Students present</source>
        <translation>Anwesende Schüler</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the table of contents, for screen readers.</extracomment>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The title of the page: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Stundenbericht: %1, %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation, as the lang attribute of a web page wants it (de, fr, es, pl, zh-CN).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <extracomment>%1 is the name of the teacher, whose own messages the server hands back.</extracomment>
        <translation>%1 (Lehrkraft)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n question of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht in den Wartezeiten enthalten: %n Frage vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht in den Wartezeiten enthalten: %n Fragen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n questions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht in den Wartezeiten enthalten: %n Frage vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht in den Wartezeiten enthalten: %n Fragen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question asked.</source>
        <translation>
            <numerusform>%n Frage gestellt.</numerusform>
            <numerusform>%n Fragen gestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions asked.</source>
        <translation>
            <numerusform>%n Frage gestellt.</numerusform>
            <numerusform>%n Fragen gestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answered.</source>
        <translation>
            <numerusform>%n beantwortet.</numerusform>
            <numerusform>%n beantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the teacher did</source>
        <translation>Was die Lehrkraft getan hat</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n action of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Aktion vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Aktionen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n actions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Nicht enthalten: %n Aktion vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
            <numerusform>Nicht enthalten: %n Aktionen vom Anfang der Stunde; nur die neuesten werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n line; it is left out of this report.</source>
        <translation>
            <numerusform>Der Verlauf hatte %n Zeile; sie ist in diesem Bericht nicht enthalten.</numerusform>
            <numerusform>Der Verlauf hatte %n Zeilen; sie sind in diesem Bericht nicht enthalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n lines; they are left out of this report.</source>
        <translation>
            <numerusform>Der Verlauf hatte %n Zeile; sie ist in diesem Bericht nicht enthalten.</numerusform>
            <numerusform>Der Verlauf hatte %n Zeilen; sie sind in diesem Bericht nicht enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student asked a question.</source>
        <translation>Kein Schüler hat eine Frage gestellt.</translation>
    </message>
    <message>
        <source>Median wait</source>
        <extracomment>How long the median answered question waited for the teacher.</extracomment>
        <translation>Mittlere Wartezeit</translation>
    </message>
    <message>
        <source>Longest wait</source>
        <extracomment>How long the answered question that waited longest waited.</extracomment>
        <translation>Längste Wartezeit</translation>
    </message>
    <message>
        <source>Still waiting at the end</source>
        <extracomment>The heading of the students still waiting for the teacher when the lesson ended.</extracomment>
        <translation>Am Ende noch wartend</translation>
    </message>
    <message>
        <source>since %1 (%2)</source>
        <extracomment>A student still waiting at the end: %1 since when, %2 for how long.</extracomment>
        <translation>seit %1 (%2)</translation>
    </message>
    <message>
        <source>Quiet longest: %1, %2 from %3</source>
        <extracomment>The student who stayed quiet longest: %1 the name, %2 how long, %3 since when.</extracomment>
        <translation>Am längsten still: %1, %2 ab %3</translation>
    </message>
    <message>
        <source>Meeting sheet sent</source>
        <translation>Besprechungsblatt gesendet</translation>
    </message>
    <message>
        <source>Purpose</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Meeting date</source>
        <extracomment>A field of the meeting sheet: the day of the meeting.</extracomment>
        <translation>Besprechungsdatum</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Push permission granted to %1</source>
        <translation>Push-Recht an %1 vergeben</translation>
    </message>
    <message>
        <source>Push permission revoked from %1</source>
        <translation>Push-Recht von %1 entzogen</translation>
    </message>
    <message>
        <source>Image management granted to %1</source>
        <translation>Bildverwaltung an %1 vergeben</translation>
    </message>
    <message>
        <source>Image management revoked from %1</source>
        <translation>Bildverwaltung von %1 entzogen</translation>
    </message>
    <message>
        <source>Private talking disabled</source>
        <translation>Private Gespräche abgeschaltet</translation>
    </message>
    <message>
        <source>Private talking allowed</source>
        <translation>Private Gespräche wieder erlaubt</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched on</source>
        <translation>Pushes nur an die Lehrkraft eingeschaltet</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched off</source>
        <translation>Pushes nur an die Lehrkraft ausgeschaltet</translation>
    </message>
    <message>
        <source>Course material pushed to the class</source>
        <translation>Kursmaterial an die Klasse gepusht</translation>
    </message>
    <message>
        <source>Board sent to the class</source>
        <translation>Tafel an die Klasse gesendet</translation>
    </message>
    <message>
        <source>The teacher sent nothing and changed no permission.</source>
        <translation>Die Lehrkraft hat nichts gesendet und keine Berechtigung geändert.</translation>
    </message>
</context>
<context>
    <name>LessonReportController</name>
    <message>
        <source>Cannot create a temporary folder for the lesson report</source>
        <translation>Für den Stundenbericht kann kein temporärer Ordner angelegt werden</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The report could not be laid out for printing.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. Der Bericht konnte nicht für den Druck aufbereitet werden.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The lesson report could not be saved: %1</source>
        <translation>Der Stundenbericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The report window&apos;s title: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Stundenbericht: %1, %2</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Stundenbericht wird nach %1 gedruckt...</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>Meeting Information</source>
        <translation>Besprechungsinfo</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Zweck:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>MessengerController</name>
    <message>
        <source>Please sign in Skype using name : %1</source>
        <translation>Bitte melden Sie sich bei Skype mit diesem Namen an: %1</translation>
    </message>
    <message>
        <source>Login into Skype, functions available now!</source>
        <translation>Bei Skype angemeldet. Die Funktionen stehen jetzt zur Verfügung.</translation>
    </message>
    <message>
        <source>No permission to manipulate Skype!</source>
        <translation>Keine Berechtigung zur Steuerung von Skype.</translation>
    </message>
    <message>
        <source>Retrieving your  status ...</source>
        <translation>Ihr Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Your Skype status is online!</source>
        <translation>Sie sind bei Skype online.</translation>
    </message>
    <message>
        <source>Your Skype status is offline!</source>
        <translation>Sie sind bei Skype offline.</translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Message Board</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Please sign in Skype first!</source>
        <translation>Bitte melden Sie sich zuerst bei Skype an.</translation>
    </message>
    <message>
        <source>Messenger presence</source>
        <translation>Messenger-Status</translation>
    </message>
    <message>
        <source>Sign in, then check that you are online.</source>
        <translation>Melden Sie sich an und prüfen Sie dann, ob Sie online sind.</translation>
    </message>
</context>
<context>
    <name>NameServerProbe</name>
    <message>
        <source>No answer from %1, port %2, within %3 seconds: the computer may be off, or a firewall may drop the connection.</source>
        <translation>Keine Antwort von %1, Port %2, innerhalb von %3 Sekunden: Der Computer ist vielleicht aus, oder eine Firewall verwirft die Verbindung.</translation>
    </message>
    <message>
        <source>The name server at %1, port %2, answers.</source>
        <translation>Der Namensserver unter %1, Port %2, antwortet.</translation>
    </message>
    <message>
        <source>There is no computer named %1: check the spelling of the host.</source>
        <translation>Es gibt keinen Computer namens %1: Prüfen Sie die Schreibweise des Hosts.</translation>
    </message>
    <message>
        <source>The computer %1 is there, but nothing takes connections on port %2: check the port, or whether the name server runs.</source>
        <translation>Den Computer %1 gibt es, aber an Port %2 nimmt nichts Verbindungen an: Prüfen Sie den Port oder ob der Namensserver läuft.</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached: %3</source>
        <translation>%1, Port %2 ist nicht erreichbar: %3</translation>
    </message>
</context>
<context>
    <name>PermissionsController</name>
    <message>
        <source>Do you want to grant Push Permission to %1?</source>
        <translation>Möchten Sie %1 das Verteilrecht erteilen?</translation>
    </message>
    <message>
        <source>%1 already has push permission!</source>
        <translation>%1 hat das Verteilrecht bereits.</translation>
    </message>
    <message>
        <source>You want to revoke Push Permission of %1?</source>
        <translation>Möchten Sie %1 das Verteilrecht entziehen?</translation>
    </message>
    <message>
        <source>Do you want to grant Image Management permission to %1?</source>
        <translation>Möchten Sie %1 das Recht zur Bildverwaltung erteilen?</translation>
    </message>
    <message>
        <source>%1 already has Image Management permission!</source>
        <translation>%1 hat das Recht zur Bildverwaltung bereits.</translation>
    </message>
    <message>
        <source>Do you want to revoke Image Management Permission of %1?</source>
        <translation>Möchten Sie %1 das Recht zur Bildverwaltung entziehen?</translation>
    </message>
    <message>
        <source>Please select the name of the student from the left list at first!</source>
        <translation>Bitte wählen Sie zuerst einen Schüler in der linken Liste aus.</translation>
    </message>
    <message>
        <source>Please select the name of the student from the right list at first!</source>
        <translation>Bitte wählen Sie zuerst einen Schüler in der rechten Liste aus.</translation>
    </message>
</context>
<context>
    <name>PushPermissionPage</name>
    <message>
        <source>Push Permission Management</source>
        <translation>Verteilrechte verwalten</translation>
    </message>
    <message>
        <source>Grant/Revoke push permission to Student:</source>
        <translation>Verteilrecht für Schüler erteilen/entziehen:</translation>
    </message>
    <message>
        <source>Note: The left list is all the students. The right list is students who has push permission</source>
        <translation>Hinweis: Die linke Liste enthält alle Schüler, die rechte Liste die Schüler mit Verteilrecht.</translation>
    </message>
    <message>
        <source>Only Push to Teacher</source>
        <translation>Nur an die Lehrkraft verteilen</translation>
    </message>
    <message>
        <source>Disable Private Talking</source>
        <translation>Private Gespräche sperren</translation>
    </message>
    <message>
        <source>Grant/Revoke Image Management Permission</source>
        <translation>Recht zur Bildverwaltung erteilen/entziehen</translation>
    </message>
    <message>
        <source>Left list: All Students</source>
        <translation>Linke Liste: alle Schüler</translation>
    </message>
    <message>
        <source>Right list: Students with Privilege</source>
        <translation>Rechte Liste: Schüler mit Berechtigung</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Möchten Sie diese Seite wirklich verlassen? Von Ihnen vorgenommene Änderungen könnten verlorengehen.</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>happy</source>
        <extracomment>The face a student shows.</extracomment>
        <translation>fröhlich</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>traurig</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>zwinkernd</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>weinend</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>schlafend</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>A row of the list of waiting students: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1, waiting for %2: %3</source>
        <extracomment>What a screen reader says of a waiting student: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1, wartet seit %2: %3</translation>
    </message>
    <message>
        <source>%1 · quiet for %2</source>
        <extracomment>A row of the list of quiet students: %1 the name, %2 how long.</extracomment>
        <translation>%1 · still seit %2</translation>
    </message>
    <message>
        <source>%1 has been quiet for %2</source>
        <extracomment>What a screen reader says of a quiet student: %1 the name, %2 how long.</extracomment>
        <translation>%1 ist seit %2 still</translation>
    </message>
    <message>
        <source>(offline)</source>
        <extracomment>After a waiting student who has gone offline.</extracomment>
        <translation>(offline)</translation>
    </message>
    <message>
        <source>now offline</source>
        <extracomment>What a screen reader adds for a waiting student who has gone offline.</extracomment>
        <translation>jetzt offline</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A student&apos;s message quoted in the list.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>How long a student has waited or been quiet, in whole minutes.</extracomment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n</source>
        <extracomment>After a student&apos;s newest message: how many more they sent before it.</extracomment>
        <translation>
            <numerusform>+%n</numerusform>
            <numerusform>+%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The caption of the button of the waiting students&apos; list.</extracomment>
        <translation>
            <numerusform>%n wartet</numerusform>
            <numerusform>%n warten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiet</source>
        <extracomment>The caption of the button of the quiet students&apos; list.</extracomment>
        <translation>
            <numerusform>%n still</numerusform>
            <numerusform>%n still</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsPanel</name>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>On a waiting student&apos;s row: write to them in the chat.</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>On a waiting student&apos;s row: take them off the list without writing to them.</extracomment>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Write to</source>
        <extracomment>On a quiet student&apos;s row: write to them in the chat.</extracomment>
        <translation>Schreiben an</translation>
    </message>
    <message>
        <source>Seen</source>
        <extracomment>On a quiet student&apos;s row: the teacher has seen them; off the list until quiet again.</extracomment>
        <translation>Gesehen</translation>
    </message>
    <message>
        <source>&amp;Waiting for you</source>
        <translation>&amp;Warten auf Sie</translation>
    </message>
    <message>
        <source>Someone has waited too long. Show or hide the waiting students (F9)</source>
        <translation>Jemand wartet schon zu lange. Wartende Schüler zeigen oder ausblenden (F9)</translation>
    </message>
    <message>
        <source>Show or hide the waiting students (F9)</source>
        <translation>Wartende Schüler zeigen oder ausblenden (F9)</translation>
    </message>
    <message>
        <source>&amp;Quiet (%1)</source>
        <extracomment>The heading of the list of quiet students, with how many it holds.</extracomment>
        <translation>&amp;Still (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SearchHitModel</name>
    <message>
        <source>Lesson</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>SeatText</name>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>happy</source>
        <translation>fröhlich</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>traurig</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>zwinkernd</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>weinend</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>schlafend</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <translation>%1 (Lehrkraft)</translation>
    </message>
    <message>
        <source>%1, offline</source>
        <translation>%1, offline</translation>
    </message>
    <message>
        <source>%1, online, %2</source>
        <translation>%1, online, %2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>In the status bar after a save: %1 is the file saved.</extracomment>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TForm_Login</name>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>LastName:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Transcript</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Seat map</source>
        <translation>Sitzplan</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle Schüler</translation>
    </message>
    <message>
        <source>Students with image management permission</source>
        <translation>Schüler mit Recht zur Bildverwaltung</translation>
    </message>
    <message>
        <source>Students online</source>
        <translation>Schüler online</translation>
    </message>
    <message>
        <source>Students with push permission</source>
        <translation>Schüler mit Verteilrecht</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Message Board</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Happy picture file</source>
        <translation>Bilddatei „Fröhlich“</translation>
    </message>
    <message>
        <source>Sad picture file</source>
        <translation>Bilddatei „Traurig“</translation>
    </message>
    <message>
        <source>Winking picture file</source>
        <translation>Bilddatei „Zwinkernd“</translation>
    </message>
    <message>
        <source>Crying picture file</source>
        <translation>Bilddatei „Weinend“</translation>
    </message>
    <message>
        <source>Browse for the happy picture</source>
        <translation>Bild für „Fröhlich“ auswählen</translation>
    </message>
    <message>
        <source>Browse for the sad picture</source>
        <translation>Bild für „Traurig“ auswählen</translation>
    </message>
    <message>
        <source>Browse for the winking picture</source>
        <translation>Bild für „Zwinkernd“ auswählen</translation>
    </message>
    <message>
        <source>Browse for the crying picture</source>
        <translation>Bild für „Weinend“ auswählen</translation>
    </message>
    <message>
        <source>Preview main page</source>
        <translation>Vorschau der Hauptseite</translation>
    </message>
    <message>
        <source>Preview audio</source>
        <translation>Vorschau des Audios</translation>
    </message>
    <message>
        <source>Preview video</source>
        <translation>Vorschau des Videos</translation>
    </message>
    <message>
        <source>The folder for face pictures, %1, cannot be created. The lesson goes on without face pictures.</source>
        <translation>Der Ordner für Gesichtsbilder (%1) kann nicht angelegt werden. Der Unterricht wird ohne Gesichtsbilder fortgesetzt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Send (Ctrl+X)</source>
        <translation>Senden (Ctrl+X)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Erteilen</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Entziehen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>Status prüfen</translation>
    </message>
    <message>
        <source>Lesson Report...</source>
        <translation>Stundenbericht...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Save as Web Page...</source>
        <translation>Als Webseite speichern...</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich-Text-Format (*.rtf)</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Nur Text (*.txt)</translation>
    </message>
    <message>
        <source>JPEG Files</source>
        <translation>JPEG-Dateien</translation>
    </message>
    <message>
        <source>24 bits Bitmap Files</source>
        <translation>24-Bit-Bitmap-Dateien</translation>
    </message>
    <message>
        <source>Chatting Room</source>
        <translation>Chatraum</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klassenzimmer</translation>
    </message>
    <message>
        <source>Manage Face Image</source>
        <translation>Gesichtsbilder</translation>
    </message>
    <message>
        <source>Push Permission</source>
        <translation>Verteilrechte</translation>
    </message>
    <message>
        <source>Meeting Information</source>
        <translation>Besprechungsinfo</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Last event</source>
        <translation>Letztes Ereignis</translation>
    </message>
    <message>
        <source>Pointer position</source>
        <translation>Zeigerposition</translation>
    </message>
    <message>
        <source>Lesson Archive...</source>
        <translation>Stundenarchiv...</translation>
    </message>
</context>
<context>
    <name>TForm_Select</name>
    <message>
        <source>Select:</source>
        <translation>Auswahl:</translation>
    </message>
    <message>
        <source>Please Select the Courses:</source>
        <translation>Bitte wählen Sie die Kurse aus:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TallyStrip</name>
    <message>
        <source>Class tally</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>%1 of %2 online</source>
        <translation>%1 von %2 online</translation>
    </message>
    <message>
        <source>%1% answered (%2 of %3)</source>
        <translation>%1 % geantwortet (%2 von %3)</translation>
    </message>
    <message>
        <source>Quick poll</source>
        <translation>Blitzumfrage</translation>
    </message>
    <message>
        <source>Count the Yes and No answers from now on. Nothing is sent to anyone.</source>
        <translation>Zählt ab jetzt die Antworten Ja und Nein. Es wird nichts verschickt.</translation>
    </message>
    <message>
        <source>Last poll:</source>
        <translation>Letzte Umfrage:</translation>
    </message>
    <message>
        <source>Stop poll</source>
        <translation>Umfrage beenden</translation>
    </message>
    <message>
        <source>%1% answered</source>
        <translation>%1 % geantwortet</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>the share of the class that answered, when there is no room for words</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TcpClient</name>
    <message>
        <source>Socket Error # %1
%2</source>
        <translation>Socket-Fehler Nr. %1
%2</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>Die Verbindung wurde ordnungsgemäß beendet.</translation>
    </message>
    <message>
        <source>Host not found: %1 (%2)</source>
        <translation>Host nicht gefunden: %1 (%2)</translation>
    </message>
    <message>
        <source>the lookup took too long</source>
        <translation>die Namensauflösung hat zu lange gedauert</translation>
    </message>
</context>
<context>
    <name>TermAttendanceDialog</name>
    <message>
        <source>Term Attendance</source>
        <translation>Anwesenheit im Halbjahr</translation>
    </message>
    <message>
        <source>&amp;Course:</source>
        <translation>&amp;Kurs:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Das Protokoll kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link.</source>
        <translation>es ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>it is not a file of your own.</source>
        <translation>es ist keine Datei, die Ihnen gehört.</translation>
    </message>
</context>
<context>
    <name>TranscriptFindBar</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Im Chatverlauf suchen</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Escape)</translation>
    </message>
</context>
<context>
    <name>WhiteboardController</name>
    <message>
        <source>Undo Last Shape</source>
        <translation>Letzte Form rückgängig</translation>
    </message>
    <message>
        <source>Save Board as PNG...</source>
        <translation>Tafelbild als PNG speichern...</translation>
    </message>
    <message>
        <source>Origin: (%1, %2)</source>
        <translation>Anfang: (%1, %2)</translation>
    </message>
    <message>
        <source>Current: (%1, %2)</source>
        <translation>Aktuell: (%1, %2)</translation>
    </message>
    <message>
        <source>Input Box:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>please input the text on the graph</source>
        <translation>Bitte geben Sie den Text für die Zeichnung ein</translation>
    </message>
    <message>
        <source>PNG image(*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The board picture cannot be encoded as PNG.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. Das Tafelbild kann nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
</context>
<context>
    <name>WhiteboardPage</name>
    <message>
        <source>DrawTools</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>BrushStyle</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Solid fill</source>
        <translation>Einfarbige Füllung</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <source>Cross-hatched fill</source>
        <translation>Kreuzschraffur</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>WhiteBoard Tool </source>
        <translation>Whiteboard-Werkzeug </translation>
    </message>
    <message>
        <source>Custom Colour...</source>
        <translation>Eigene Farbe...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Systemfarben</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%n new messages</source>
        <translation>
            <numerusform>%n neue Nachricht</numerusform>
            <numerusform>%n neue Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>Das Bild %1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>WireCharset</name>
    <message>
        <source>These characters cannot be sent to the classroom: %1 (the classroom uses %2).</source>
        <translation>Diese Zeichen können nicht an das Klassenzimmer gesendet werden: %1 (das Klassenzimmer verwendet %2).</translation>
    </message>
</context>
</TS>
