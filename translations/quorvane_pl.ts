<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>There is nothing to search for.</source>
        <translation>Nie ma czego szukać.</translation>
    </message>
    <message>
        <source>There is no lesson %1 in the archive.</source>
        <translation>W archiwum nie ma lekcji %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>A date is written as yyyy-MM-dd, 2024-09-30 for example.</source>
        <translation>Datę zapisuje się jako yyyy-MM-dd, na przykład 2024-09-30.</translation>
    </message>
    <message>
        <source>Lesson %1 is removed from the archive.</source>
        <translation>Lekcja %1 została usunięta z archiwum.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Give one of --lessons, --export-lesson, --search, --attendance and --forget-lesson at a time.</source>
        <translation>Podaj naraz tylko jedną z opcji --lessons, --export-lesson, --search, --attendance i --forget-lesson.</translation>
    </message>
    <message>
        <source>Say where to write with --to.</source>
        <translation>Wskaż za pomocą --to, gdzie zapisać.</translation>
    </message>
    <message>
        <source>%1 is no lesson number.</source>
        <translation>%1 nie jest numerem lekcji.</translation>
    </message>
    <message>
        <source>Lesson %1 is being recorded now.</source>
        <translation>Lekcja %1 jest właśnie zapisywana.</translation>
    </message>
    <message>
        <source>the file cannot be switched to write-ahead logging</source>
        <translation>nie można przełączyć pliku na dziennik zapisu z wyprzedzeniem</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć archiwum lekcji %1: %2</translation>
    </message>
    <message>
        <source>The lesson archive %1 was written by a newer version of the program (layout %2; this one knows %3). It is left as it is: nothing is read from it or written to it.</source>
        <translation>Archiwum lekcji %1 zostało zapisane przez nowszą wersję programu (układ %2; ta wersja zna %3). Pozostaje bez zmian: nic nie jest z niego odczytywane ani do niego zapisywane.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>w jego miejscu jest coś innego niż plik</translation>
    </message>
    <message>
        <source>it is no database</source>
        <translation>to nie jest baza danych</translation>
    </message>
    <message>
        <source>the database&apos;s own check fails</source>
        <translation>własne sprawdzenie bazy danych kończy się błędem</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>jest uszkodzone i nie można go odłożyć na bok</translation>
    </message>
    <message>
        <source>the lesson&apos;s lock %1 cannot be taken</source>
        <translation>nie można założyć blokady lekcji %1</translation>
    </message>
    <message>
        <source>The lesson archive cannot keep up with the lesson (the disk is too slow); the rest of the lesson is not archived.</source>
        <translation>Archiwum lekcji nie nadąża za lekcją (dysk jest zbyt wolny); reszta lekcji nie zostanie zarchiwizowana.</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be written: %2</source>
        <translation>Nie można zapisać archiwum lekcji %1: %2</translation>
    </message>
    <message>
        <source>There is no lesson of %1 in the archive.</source>
        <translation>W archiwum nie ma lekcji kursu %1.</translation>
    </message>
    <message>
        <source>Its courses: %1.</source>
        <translation>Kursy w archiwum: %1.</translation>
    </message>
</context>
<context>
    <name>Attendance</name>
    <message>
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Obecny</translation>
    </message>
    <message>
        <source>First online</source>
        <translation>Pierwsze wejście</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Ostatnio online</translation>
    </message>
    <message>
        <source>Minutes online</source>
        <translation>Minuty online</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Arrived late</source>
        <translation>Spóźnienie</translation>
    </message>
    <message>
        <source>Left early</source>
        <translation>Wcześniejsze wyjście</translation>
    </message>
</context>
<context>
    <name>AttendanceController</name>
    <message>
        <source>Save Attendance...</source>
        <translation>Zapisz listę obecności...</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>The attendance report could not be saved: %1</source>
        <translation>Nie można zapisać listy obecności: %1</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>URL</source>
        <translation>Adres URL</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
</context>
<context>
    <name>ChatColors</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Miętowy</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Kremowy</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Średnioszary</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Pasek przewijania</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktywny pasek tytułu</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Nieaktywny pasek tytułu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Ramka okna</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Tekst menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Tekst okna</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Tekst paska tytułu</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktywne obramowanie</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Nieaktywne obramowanie</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Obszar roboczy aplikacji</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Tekst zaznaczenia</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Powierzchnia przycisku</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Cień przycisku</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Tekst wyszarzony</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Tekst przycisku</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Tekst nieaktywnego paska tytułu</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Podświetlenie przycisku</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Tekst podpowiedzi</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Tło podpowiedzi</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hiperłącze</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Gradient aktywnego paska tytułu</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Gradient nieaktywnego paska tytułu</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Zaznaczenie menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pasek menu</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Can not Send Empty message!</source>
        <translation>Nie można wysłać pustej wiadomości!</translation>
    </message>
    <message>
        <source>To use the Audio function,please go to %1 download Microsoft Speech API!</source>
        <translation>Aby korzystać z funkcji Audio, proszę pobrać Microsoft Speech API ze strony %1.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Do you want to save the transcript?</source>
        <translation>Czy zachować zapis rozmowy?</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Znajdź poprzedni</translation>
    </message>
</context>
<context>
    <name>ChatMessages</name>
    <message>
        <source>[Audio from %1 %2 in private]</source>
        <translation>[Audio od %1 %2 prywatnie]</translation>
    </message>
    <message>
        <source>[Audio from %1 %2]</source>
        <translation>[Audio od %1 %2]</translation>
    </message>
    <message>
        <source>[%1 %2 in private]</source>
        <translation>[%1 %2 prywatnie]</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>[Audio %1 %2 to %3 in private]</source>
        <translation>[Audio %1 %2 do %3 prywatnie]</translation>
    </message>
    <message>
        <source>[%1 %2 to %3 in private]</source>
        <translation>[%1 %2 do %3 prywatnie]</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>Instant Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>TO:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Send (Ctrl+S)</source>
        <translation>Wyślij (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>ClassSession</name>
    <message>
        <source>Connecting to the name server...</source>
        <translation>Łączenie z serwerem nazw...</translation>
    </message>
    <message>
        <source>Error:No Name Server found. Please use Configuration Tool to specify a Name Server!</source>
        <translation>Błąd: nie znaleziono serwera nazw. Proszę wskazać serwer nazw za pomocą narzędzia konfiguracyjnego.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>Lost Network Connection! Please check your network and restart the tool.</source>
        <translation>Utracono połączenie sieciowe! Proszę sprawdzić sieć i ponownie uruchomić program.</translation>
    </message>
    <message>
        <source>Dropped an over-long message from the server.</source>
        <translation>Odrzucono zbyt długą wiadomość z serwera.</translation>
    </message>
    <message>
        <source>Last msg by: %1 %2</source>
        <translation>Ostatnia wiadomość od: %1 %2</translation>
    </message>
    <message>
        <source>Connecting to the communication server...</source>
        <translation>Łączenie z serwerem komunikacyjnym...</translation>
    </message>
    <message>
        <source>No Communication Server found. Please contact Administrator.</source>
        <translation>Nie znaleziono serwera komunikacyjnego. Proszę skontaktować się z administratorem.</translation>
    </message>
    <message>
        <source>Connecting to the image server...</source>
        <translation>Łączenie z serwerem obrazów...</translation>
    </message>
    <message>
        <source>No Image Server found. Please contact Administrator.</source>
        <translation>Nie znaleziono serwera obrazów. Proszę skontaktować się z administratorem.</translation>
    </message>
</context>
<context>
    <name>ClassTally</name>
    <message>
        <source>; %1 of %2 online</source>
        <translation>; %1 z %2 online</translation>
    </message>
    <message>
        <source>Poll: Yes %1, No %2, no answer %3</source>
        <translation>Ankieta: Tak %1, Nie %2, bez odpowiedzi %3</translation>
    </message>
</context>
<context>
    <name>ClassroomPage</name>
    <message>
        <source>Happy</source>
        <translation>Radość</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Smutek</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Mrugnięcie</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Płacz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>„%1” nie jest prawidłową wartością logiczną</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Read the name server&apos;s address from FILE instead of config_teacher.ini; the face pictures are then kept in the folder of FILE.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Odczytuje adres serwera nazw z pliku FILE zamiast z config_teacher.ini; obrazki twarzy są wtedy przechowywane w folderze pliku FILE.</translation>
    </message>
    <message>
        <source>Append every line exchanged with the servers and the messenger to FILE, with a time stamp; passwords are shown as ***.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Dopisuje do pliku FILE każdy wiersz wymieniony z serwerami i komunikatorem, ze znacznikiem czasu; hasła są zapisywane jako ***.</translation>
    </message>
    <message>
        <source>Show the program in the language CODE (de or zh_CN, for example; en for English) instead of the desktop&apos;s language.</source>
        <extracomment>CODE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Wyświetla program w języku CODE (np. de lub zh_CN; en oznacza angielski) zamiast w języku pulpitu.</translation>
    </message>
    <message>
        <source>The teacher&apos;s client of a networked virtual classroom.</source>
        <translation>Program nauczyciela do prowadzenia zajęć w sieciowej wirtualnej klasie.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Open the settings: the name server, the classroom&apos;s character set, the language and what is kept of the lessons.</source>
        <translation>Otwórz ustawienia: serwer nazw, zestaw znaków klasy, język i to, co jest przechowywane z lekcji.</translation>
    </message>
    <message>
        <source>With --settings: change the settings of everybody on this computer (needs an administrator).</source>
        <translation>Z --settings: zmień ustawienia wszystkich na tym komputerze (wymaga administratora).</translation>
    </message>
    <message>
        <source>List the lessons in the archive, newest first.</source>
        <translation>Wyświetla lekcje z archiwum, od najnowszych.</translation>
    </message>
    <message>
        <source>Write the transcript, attendance and report of lesson ID into the folder given with --to.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Zapisuje zapis rozmowy, obecność i raport lekcji ID do folderu podanego w --to.</translation>
    </message>
    <message>
        <source>List the transcript lines of every archived lesson that hold the words of TEXT.</source>
        <extracomment>TEXT is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Wyświetla wiersze zapisów rozmów wszystkich zarchiwizowanych lekcji zawierające słowa z TEXT.</translation>
    </message>
    <message>
        <source>Write the attendance of every archived lesson of COURSE, as CSV, to the file given with --to.</source>
        <extracomment>COURSE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Zapisuje obecność ze wszystkich zarchiwizowanych lekcji kursu COURSE jako CSV do pliku podanego w --to.</translation>
    </message>
    <message>
        <source>Remove lesson ID from the archive completely.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Całkowicie usuwa lekcję ID z archiwum.</translation>
    </message>
    <message>
        <source>Where --export-lesson and --attendance write.</source>
        <extracomment>PATH is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Miejsce, do którego zapisują --export-lesson i --attendance.</translation>
    </message>
    <message>
        <source>With --attendance: from DATE on (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Z --attendance: od DATE (yyyy-MM-dd).</translation>
    </message>
    <message>
        <source>With --attendance: up to DATE (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Z --attendance: do DATE (yyyy-MM-dd).</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 cannot be used: the classroom needs one of %3; %4 is used.</source>
        <translation>Nie można użyć zestawu znaków „%1” z ustawienia CharacterSet w sekcji [Wire] pliku %2: klasa wymaga jednego z zestawów %3; używany jest %4.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 is not known; %3 is used.</source>
        <translation>Zestaw znaków „%1” z ustawienia CharacterSet w sekcji [Wire] pliku %2 jest nieznany; używany jest %3.</translation>
    </message>
</context>
<context>
    <name>CourseController</name>
    <message>
        <source>Blocked: %1</source>
        <translation>Zablokowano: %1</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>Course URL(Text, Video, Audio)</source>
        <translation>Adresy materiałów (tekst, wideo, audio)</translation>
    </message>
    <message>
        <source>Main Page:</source>
        <translation>Strona główna:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Wideo:</translation>
    </message>
</context>
<context>
    <name>FaceImagesController</name>
    <message>
        <source>At least one emotion should be checked</source>
        <translation>Należy zaznaczyć co najmniej jedną emocję</translation>
    </message>
    <message>
        <source>The face pictures are being received from the server. Please try again when that is over.</source>
        <translation>Trwa pobieranie obrazków twarzy z serwera. Proszę spróbować ponownie po jego zakończeniu.</translation>
    </message>
    <message>
        <source>File should be provided for checked emotion</source>
        <translation>Należy wskazać plik dla każdej zaznaczonej emocji</translation>
    </message>
    <message>
        <source>file not found: %1</source>
        <translation>nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Selected face images have been uploaded to the server.</source>
        <translation>Wybrane obrazki twarzy zostały wysłane na serwer.</translation>
    </message>
    <message>
        <source>Do you want to delete your selected face images?</source>
        <translation>Czy usunąć wybrane obrazki twarzy?</translation>
    </message>
    <message>
        <source>Selected face images have been deleted.</source>
        <translation>Wybrane obrazki twarzy zostały usunięte.</translation>
    </message>
    <message>
        <source>Local face images are now consistent with server.</source>
        <translation>Lokalne obrazki twarzy są teraz zgodne z serwerem.</translation>
    </message>
    <message>
        <source>Receiving face pictures...</source>
        <translation>Pobieranie obrazków twarzy...</translation>
    </message>
    <message>
        <source>Receiving face pictures: %1 of %2</source>
        <translation>Pobieranie obrazków twarzy: %1 z %2</translation>
    </message>
</context>
<context>
    <name>FaceImagesPage</name>
    <message>
        <source>Face Images</source>
        <translation>Obrazki twarzy</translation>
    </message>
    <message>
        <source>Happy :</source>
        <translation>Radość:</translation>
    </message>
    <message>
        <source>Sad :</source>
        <translation>Smutek:</translation>
    </message>
    <message>
        <source>Winking :</source>
        <translation>Mrugnięcie:</translation>
    </message>
    <message>
        <source>Crying :</source>
        <translation>Płacz:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Pobierz wszystkie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>Cannot read the bitmap %1: the picture is too large (%2 x %3 pixels)</source>
        <translation>Nie można odczytać mapy bitowej %1: obraz jest za duży (%2 x %3 pikseli)</translation>
    </message>
    <message>
        <source>Cannot read the bitmap %1: %2</source>
        <translation>Nie można odczytać mapy bitowej %1: %2</translation>
    </message>
    <message>
        <source>Cannot scale a picture of %1 x %2 to %3 x %4</source>
        <translation>Nie można przeskalować obrazu o wymiarach %1 x %2 do %3 x %4</translation>
    </message>
</context>
<context>
    <name>Form_Lessons</name>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lekcje</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Words in any lesson&apos;s transcript</source>
        <translation>Słowa z zapisu rozmowy dowolnej lekcji</translation>
    </message>
    <message>
        <source>&amp;Term attendance...</source>
        <translation>&amp;Obecność w semestrze...</translation>
    </message>
    <message>
        <source>Lines found</source>
        <translation>Znalezione wiersze</translation>
    </message>
    <message>
        <source>Lesson report</source>
        <translation>Raport z lekcji</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Zapisz jako stronę &amp;WWW...</translation>
    </message>
    <message>
        <source>Export T&amp;ranscript...</source>
        <translation>Eksportuj &amp;zapis rozmowy...</translation>
    </message>
    <message>
        <source>Export &amp;Attendance...</source>
        <translation>Eksportuj &amp;obecność...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>No lesson has been archived yet.</source>
        <translation>Nie zarchiwizowano jeszcze żadnej lekcji.</translation>
    </message>
    <message>
        <source>Choose a lesson to see its report.</source>
        <translation>Wybierz lekcję, aby zobaczyć jej raport.</translation>
    </message>
    <message>
        <source>The report could not be shown.</source>
        <translation>Nie można było wyświetlić raportu.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>The first %1 lines found are listed.</source>
        <translation>Wyświetlono pierwsze %1 znalezionych wierszy.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) found.</source>
        <translation>
            <numerusform>Znaleziono %n wiersz.</numerusform>
            <numerusform>Znaleziono %n wiersze.</numerusform>
            <numerusform>Znaleziono %n wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Strona WWW (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Drukowanie raportu z lekcji do %1...</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Nie można było przygotować układu raportu do druku.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie można było wydrukować raportu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Form_Report</name>
    <message>
        <source>Lesson report</source>
        <translation>Raport z lekcji</translation>
    </message>
    <message>
        <source>Include the whole &amp;transcript</source>
        <translation>Dołącz cały &amp;zapis rozmowy</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Zapisz jako stronę &amp;WWW...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
</context>
<context>
    <name>Form_Settings</name>
    <message>
        <source>Quorvane Settings</source>
        <translation>Ustawienia Quorvane</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Serwer nazw</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>Try whether the name server answers at this address</source>
        <translation>Sprawdź, czy serwer nazw odpowiada pod tym adresem</translation>
    </message>
    <message>
        <source>Test tries whether the name server answers at this address.</source>
        <translation>„Testuj” sprawdza, czy serwer nazw odpowiada pod tym adresem.</translation>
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
        <translation>Klasa</translation>
    </message>
    <message>
        <source>The character set of the text exchanged with the classroom: ask the school&apos;s administrator which one its servers use</source>
        <translation>Zestaw znaków tekstów wymienianych z klasą: zapytaj administratora szkoły, którego używają jej serwery</translation>
    </message>
    <message>
        <source>&amp;Character set:</source>
        <translation>&amp;Zestaw znaków:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Lesson records</source>
        <translation>Zapis lekcji</translation>
    </message>
    <message>
        <source>&amp;Save the attendance and lesson reports when the window closes</source>
        <translation>Zapi&amp;sz raporty obecności i lekcji przy zamykaniu okna</translation>
    </message>
    <message>
        <source>&amp;Keep the lessons in the archive</source>
        <translation>Przechowuj lekcje w &amp;archiwum</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dniach</translation>
    </message>
    <message>
        <source>&amp;Delete lessons after:</source>
        <translation>&amp;Usuń lekcje po:</translation>
    </message>
    <message>
        <source>Saved for everybody on this computer in %1</source>
        <translation>Zapisywane dla wszystkich na tym komputerze w %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Zapisywane w %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: type a whole number from 1 to 65535, the port the school&apos;s administrator gave you.</source>
        <translation>„%1” nie jest portem: wpisz liczbę całkowitą od 1 do 65535, port podany przez administratora szkoły.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server as host.</source>
        <translation>Wpisz jako host nazwę lub adres serwera nazw.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2</source>
        <translation>Nie udało się zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>The settings of everybody on this computer need an administrator: start the tool with sudo quorvane --settings --system.</source>
        <translation>Ustawienia wszystkich na tym komputerze wymagają administratora: uruchom narzędzie poleceniem sudo quorvane --settings --system.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server first.</source>
        <translation>Najpierw wpisz nazwę lub adres serwera nazw.</translation>
    </message>
    <message>
        <source>Trying %1, port %2 ...</source>
        <translation>Próba połączenia z %1, port %2 ...</translation>
    </message>
</context>
<context>
    <name>ImageServerStream</name>
    <message>
        <source>The image server announced %1 face images</source>
        <translation>Serwer obrazów podał nieprawidłową liczbę obrazków twarzy: %1</translation>
    </message>
    <message>
        <source>The image server sent a file name of more than %1 bytes</source>
        <translation>Serwer obrazów przesłał nazwę pliku dłuższą niż %1 B</translation>
    </message>
    <message>
        <source>The image server sent a face image of %1 bytes</source>
        <translation>Serwer obrazów przesłał obrazek twarzy o rozmiarze %1 B</translation>
    </message>
</context>
<context>
    <name>ImageTransfer</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>Połączenie zostało zamknięte przez drugą stronę.</translation>
    </message>
    <message>
        <source>Cannot move %1 aside to %2</source>
        <translation>Nie można tymczasowo przenieść %1 do %2</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <source>The image server stopped answering. The local face images were left as they were.</source>
        <translation>Serwer obrazów przestał odpowiadać. Lokalne obrazki twarzy pozostały bez zmian.</translation>
    </message>
</context>
<context>
    <name>JpegCodec</name>
    <message>
        <source>JPEG error: the file is empty</source>
        <translation>Błąd JPEG: plik jest pusty</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Błąd JPEG: %1</translation>
    </message>
    <message>
        <source>JPEG error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Błąd JPEG: obraz jest za duży (%1 x %2 pikseli)</translation>
    </message>
    <message>
        <source>JPEG error: not enough memory for %1 x %2 pixels</source>
        <translation>Błąd JPEG: za mało pamięci na obraz %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>JPEG error: there is no picture to write</source>
        <translation>Błąd JPEG: brak obrazu do zapisania</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; the program shows its English texts. Translations: %2.</source>
        <translation>Brak tłumaczenia dla „%1”; program wyświetla teksty w języku angielskim. Dostępne tłumaczenia: %2.</translation>
    </message>
</context>
<context>
    <name>LazyBrowser</name>
    <message>
        <source>Web pages cannot be shown here: this display offers no OpenGL, which the browser needs. The rest of the program works as usual.</source>
        <translation>Nie można tu wyświetlać stron WWW: ten ekran nie udostępnia OpenGL, którego potrzebuje przeglądarka. Reszta programu działa jak zwykle.</translation>
    </message>
</context>
<context>
    <name>LessonArchiveController</name>
    <message>
        <source>%1 The lesson goes on without the lesson archive.</source>
        <translation>%1 Lekcja trwa dalej bez archiwum lekcji.</translation>
    </message>
    <message>
        <source>The lesson archive was damaged. It is kept as %1, and a new archive records the lessons from now on.</source>
        <translation>Archiwum lekcji było uszkodzone. Zachowano je jako %1, a od teraz lekcje zapisuje nowe archiwum.</translation>
    </message>
    <message>
        <source>%1, begun %2</source>
        <translation>%1, rozpoczęta %2</translation>
    </message>
    <message>
        <source>%1: its attendance and lesson report are saved in %2.</source>
        <translation>%1: obecność i raport z lekcji zapisano w %2.</translation>
    </message>
    <message>
        <source>%1: its reports could not be saved (%2).</source>
        <translation>%1: nie można było zapisać raportów (%2).</translation>
    </message>
    <message>
        <source>%1: it is kept in the lesson archive (Lesson Archive...).</source>
        <translation>%1: jest przechowywana w archiwum lekcji (Archiwum lekcji...).</translation>
    </message>
    <message numerus="yes">
        <source>The program ended during a lesson last time, so the lesson was interrupted:</source>
        <translation>
            <numerusform>Ostatnio program zakończył się w trakcie lekcji, więc lekcja została przerwana:</numerusform>
            <numerusform>Ostatnio program zakończył się w trakcie lekcji, więc lekcje zostały przerwane:</numerusform>
            <numerusform>Ostatnio program zakończył się w trakcie lekcji, więc lekcje zostały przerwane:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonListModel</name>
    <message>
        <source>closed</source>
        <translation>zamknięta</translation>
    </message>
    <message>
        <source>link lost</source>
        <translation>utracono połączenie</translation>
    </message>
    <message>
        <source>ended by the server</source>
        <translation>zakończona przez serwer</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwana</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Obecni</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończenie</translation>
    </message>
</context>
<context>
    <name>LessonReport</name>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A duration: hours and minutes.</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A duration: minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A duration: whole minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A duration: seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Obecność</translation>
    </message>
    <message>
        <source>When each student was online</source>
        <translation>Kiedy poszczególni uczniowie byli online</translation>
    </message>
    <message>
        <source>never online</source>
        <extracomment>In the chart of when each student was online, for a student who never was.</extracomment>
        <translation>ani razu online</translation>
    </message>
    <message>
        <source>%1: online %2 to %3</source>
        <extracomment>%1 is a student&apos;s name, %2 and %3 are times of day.</extracomment>
        <translation>%1: online od %2 do %3</translation>
    </message>
    <message>
        <source>Online time of each student from the start to the end of the lesson.</source>
        <translation>Czas online każdego ucznia od początku do końca lekcji.</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>public</source>
        <extracomment>The legend of the messages chart: messages to the whole class.</extracomment>
        <translation>publiczne</translation>
    </message>
    <message>
        <source>private to the teacher</source>
        <extracomment>The legend of the messages chart: messages only the teacher received.</extracomment>
        <translation>prywatne do nauczyciela</translation>
    </message>
    <message>
        <source>Messages written by each student</source>
        <translation>Wiadomości napisane przez poszczególnych uczniów</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <extracomment>%1 is the name of someone who wrote but is not a student of the class.</extracomment>
        <translation>%1 (spoza listy klasy)</translation>
    </message>
    <message>
        <source>%1 (%2 private)</source>
        <extracomment>The messages a student wrote: %1 in all, %2 of them private to the teacher.</extracomment>
        <translation>%1 (w tym prywatne: %2)</translation>
    </message>
    <message>
        <source>Chat messages each student wrote in this lesson.</source>
        <translation>Wiadomości, które każdy uczeń napisał na czacie podczas tej lekcji.</translation>
    </message>
    <message>
        <source>Every student wrote at least once.</source>
        <translation>Każdy uczeń napisał co najmniej jedną wiadomość.</translation>
    </message>
    <message>
        <source>Never wrote</source>
        <extracomment>The heading of the list of students who wrote no chat message.</extracomment>
        <translation>Nic nie napisali</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reakcje</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n change of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszą zmianę z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze zmiany z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych zmian z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n changes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszą zmianę z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze zmiany z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych zmian z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message>
        <source>poll</source>
        <extracomment>The legend of the reactions chart: the time a quick poll was open.</extracomment>
        <translation>ankieta</translation>
    </message>
    <message>
        <source>Students showing each face during the lesson</source>
        <translation>Uczniowie pokazujący poszczególne miny podczas lekcji</translation>
    </message>
    <message>
        <source>Poll %1: %2</source>
        <extracomment>%1 is the number of the poll in the lesson, %2 its result.</extracomment>
        <translation>Ankieta %1: %2</translation>
    </message>
    <message>
        <source>students</source>
        <extracomment>The label of the reactions chart&apos;s vertical axis: how many students show a face.</extracomment>
        <translation>liczba uczniów</translation>
    </message>
    <message>
        <source>At the end: %1.</source>
        <extracomment>%1 is how many students showed each face when the lesson ended.</extracomment>
        <translation>Na koniec lekcji: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n change of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>Zarejestrowano %n zmianę miny ucznia.</numerusform>
            <numerusform>Zarejestrowano %n zmiany min uczniów.</numerusform>
            <numerusform>Zarejestrowano %n zmian min uczniów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>Zarejestrowano %n zmianę miny ucznia.</numerusform>
            <numerusform>Zarejestrowano %n zmiany min uczniów.</numerusform>
            <numerusform>Zarejestrowano %n zmian min uczniów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick polls</source>
        <translation>Szybkie ankiety</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n poll of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszą ankietę z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze ankiety z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych ankiet z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n polls of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszą ankietę z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze ankiety z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych ankiet z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message>
        <source>No poll in this lesson.</source>
        <translation>Podczas tej lekcji nie przeprowadzono żadnej ankiety.</translation>
    </message>
    <message>
        <source>Asked</source>
        <extracomment>A column of the polls table: when the poll was asked.</extracomment>
        <translation>Rozpoczęcie</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>A column of the polls table: when the poll was closed.</extracomment>
        <translation>Zakończenie</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column of the polls table: the answers the poll got.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the list of course material pushed: this address was not given.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Course material</source>
        <translation>Materiały kursu</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n push of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwsze udostępnienie z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze udostępnienia z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych udostępnień z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n pushes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwsze udostępnienie z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze udostępnienia z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych udostępnień z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message>
        <source>No course material was pushed.</source>
        <translation>Nie udostępniono żadnych materiałów.</translation>
    </message>
    <message>
        <source>Pushed to the class</source>
        <translation>Udostępniono klasie</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Course material pushed to the teacher: %1 is who pushed it.</extracomment>
        <translation>Od: %1</translation>
    </message>
    <message>
        <source>Main page</source>
        <extracomment>The web page of pushed course material.</extracomment>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>The sound of pushed course material.</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>The film of pushed course material.</extracomment>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>The whiteboard was not used.</source>
        <translation>Tablica nie była używana.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n board of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszy obraz tablicy z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze obrazy tablicy z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych obrazów tablicy z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n boards of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszy obraz tablicy z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze obrazy tablicy z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych obrazów tablicy z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent at %1</source>
        <extracomment>The caption of a board sent to the class: %1 is the time of day.</extracomment>
        <translation>Wysłano o %1</translation>
    </message>
    <message>
        <source>At the end of the lesson, %1</source>
        <extracomment>The caption of the board as the lesson ended: %1 is the time of day.</extracomment>
        <translation>Na koniec lekcji, %1</translation>
    </message>
    <message>
        <source>Chat transcript</source>
        <translation>Zapis rozmowy na czacie</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n line of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszy wiersz z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze wiersze z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych wierszy z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n lines of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszy wiersz z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze wiersze z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych wierszy z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody wrote in the chat.</source>
        <translation>Nikt nie pisał na czacie.</translation>
    </message>
    <message>
        <source>Lesson report: %1</source>
        <extracomment>The page&apos;s heading: %1 is the course.</extracomment>
        <translation>Raport z lekcji: %1</translation>
    </message>
    <message>
        <source>(still running)</source>
        <extracomment>After the time the report was made, for a lesson that has not ended.</extracomment>
        <translation>(lekcja nadal trwa)</translation>
    </message>
    <message>
        <source>Course</source>
        <extracomment>The course the lesson belongs to.</extracomment>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Nauczyciel</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the lesson.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The time of day the lesson started.</extracomment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The time of day the lesson ended.</extracomment>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 students were present of the %2 on the class list.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Students present</source>
        <translation>Obecni uczniowie</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the table of contents, for screen readers.</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The title of the page: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Raport z lekcji: %1, %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation, as the lang attribute of a web page wants it (de, fr, es, pl, zh-CN).</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <extracomment>%1 is the name of the teacher, whose own messages the server hands back.</extracomment>
        <translation>%1 (nauczyciel)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n question of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Czasy oczekiwania pomijają %n pierwsze pytanie z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Czasy oczekiwania pomijają %n pierwsze pytania z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Czasy oczekiwania pomijają %n pierwszych pytań z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n questions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Czasy oczekiwania pomijają %n pierwsze pytanie z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Czasy oczekiwania pomijają %n pierwsze pytania z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Czasy oczekiwania pomijają %n pierwszych pytań z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question asked.</source>
        <translation>
            <numerusform>Zadano %n pytanie.</numerusform>
            <numerusform>Zadano %n pytania.</numerusform>
            <numerusform>Zadano %n pytań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions asked.</source>
        <translation>
            <numerusform>Zadano %n pytanie.</numerusform>
            <numerusform>Zadano %n pytania.</numerusform>
            <numerusform>Zadano %n pytań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answered.</source>
        <translation>
            <numerusform>Odpowiedziano na %n.</numerusform>
            <numerusform>Odpowiedziano na %n.</numerusform>
            <numerusform>Odpowiedziano na %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the teacher did</source>
        <translation>Działania nauczyciela</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n action of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszą czynność z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze czynności z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych czynności z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n actions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Pominięto %n pierwszą czynność z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwsze czynności z tej lekcji; zachowano tylko najnowsze.</numerusform>
            <numerusform>Pominięto %n pierwszych czynności z tej lekcji; zachowano tylko najnowsze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n line; it is left out of this report.</source>
        <translation>
            <numerusform>Zapis rozmowy miał %n wiersz; pominięto go w tym raporcie.</numerusform>
            <numerusform>Zapis rozmowy miał %n wiersze; pominięto je w tym raporcie.</numerusform>
            <numerusform>Zapis rozmowy miał %n wierszy; pominięto je w tym raporcie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n lines; they are left out of this report.</source>
        <translation>
            <numerusform>Zapis rozmowy miał %n wiersz; pominięto go w tym raporcie.</numerusform>
            <numerusform>Zapis rozmowy miał %n wiersze; pominięto je w tym raporcie.</numerusform>
            <numerusform>Zapis rozmowy miał %n wierszy; pominięto je w tym raporcie.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student asked a question.</source>
        <translation>Żaden uczeń nie zadał pytania.</translation>
    </message>
    <message>
        <source>Median wait</source>
        <extracomment>How long the median answered question waited for the teacher.</extracomment>
        <translation>Mediana oczekiwania</translation>
    </message>
    <message>
        <source>Longest wait</source>
        <extracomment>How long the answered question that waited longest waited.</extracomment>
        <translation>Najdłuższe oczekiwanie</translation>
    </message>
    <message>
        <source>Still waiting at the end</source>
        <extracomment>The heading of the students still waiting for the teacher when the lesson ended.</extracomment>
        <translation>Wciąż czekający na koniec lekcji</translation>
    </message>
    <message>
        <source>since %1 (%2)</source>
        <extracomment>A student still waiting at the end: %1 since when, %2 for how long.</extracomment>
        <translation>od %1 (%2)</translation>
    </message>
    <message>
        <source>Quiet longest: %1, %2 from %3</source>
        <extracomment>The student who stayed quiet longest: %1 the name, %2 how long, %3 since when.</extracomment>
        <translation>Najdłużej milczał(a): %1, %2 od %3</translation>
    </message>
    <message>
        <source>Meeting sheet sent</source>
        <translation>Wysłano arkusz spotkania</translation>
    </message>
    <message>
        <source>Purpose</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Meeting date</source>
        <extracomment>A field of the meeting sheet: the day of the meeting.</extracomment>
        <translation>Data spotkania</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Porządek</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Wnioski</translation>
    </message>
    <message>
        <source>Push permission granted to %1</source>
        <translation>Przyznano prawo wysyłania: %1</translation>
    </message>
    <message>
        <source>Push permission revoked from %1</source>
        <translation>Odebrano prawo wysyłania: %1</translation>
    </message>
    <message>
        <source>Image management granted to %1</source>
        <translation>Przyznano zarządzanie obrazami: %1</translation>
    </message>
    <message>
        <source>Image management revoked from %1</source>
        <translation>Odebrano zarządzanie obrazami: %1</translation>
    </message>
    <message>
        <source>Private talking disabled</source>
        <translation>Rozmowy prywatne wyłączone</translation>
    </message>
    <message>
        <source>Private talking allowed</source>
        <translation>Rozmowy prywatne dozwolone</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched on</source>
        <translation>Wysyłanie tylko do nauczyciela włączone</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched off</source>
        <translation>Wysyłanie tylko do nauczyciela wyłączone</translation>
    </message>
    <message>
        <source>Course material pushed to the class</source>
        <translation>Wysłano materiały kursu do klasy</translation>
    </message>
    <message>
        <source>Board sent to the class</source>
        <translation>Wysłano tablicę do klasy</translation>
    </message>
    <message>
        <source>The teacher sent nothing and changed no permission.</source>
        <translation>Nauczyciel niczego nie wysłał ani nie zmienił żadnego uprawnienia.</translation>
    </message>
</context>
<context>
    <name>LessonReportController</name>
    <message>
        <source>Cannot create a temporary folder for the lesson report</source>
        <translation>Nie można utworzyć folderu tymczasowego dla raportu z lekcji</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Strona internetowa (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The report could not be laid out for printing.</source>
        <translation>Nie można utworzyć pliku „%1”. Nie udało się przygotować układu raportu do druku.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Nie można utworzyć pliku „%1”.</translation>
    </message>
    <message>
        <source>The lesson report could not be saved: %1</source>
        <translation>Nie można zapisać raportu z lekcji: %1</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The report window&apos;s title: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Raport z lekcji: %1, %2</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Drukowanie raportu z lekcji do %1...</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>Meeting Information</source>
        <translation>Informacje o spotkaniu</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Wnioski</translation>
    </message>
</context>
<context>
    <name>MessengerController</name>
    <message>
        <source>Please sign in Skype using name : %1</source>
        <translation>Proszę zalogować się do Skype, używając nazwy: %1</translation>
    </message>
    <message>
        <source>Login into Skype, functions available now!</source>
        <translation>Zalogowano do Skype – funkcje są już dostępne!</translation>
    </message>
    <message>
        <source>No permission to manipulate Skype!</source>
        <translation>Brak uprawnień do sterowania programem Skype!</translation>
    </message>
    <message>
        <source>Retrieving your  status ...</source>
        <translation>Pobieranie statusu...</translation>
    </message>
    <message>
        <source>Your Skype status is online!</source>
        <translation>Twój status w Skype: online!</translation>
    </message>
    <message>
        <source>Your Skype status is offline!</source>
        <translation>Twój status w Skype: offline!</translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Message Board</source>
        <translation>Tablica wiadomości</translation>
    </message>
    <message>
        <source>Please sign in Skype first!</source>
        <translation>Proszę najpierw zalogować się do Skype!</translation>
    </message>
    <message>
        <source>Messenger presence</source>
        <translation>Obecność w komunikatorze</translation>
    </message>
    <message>
        <source>Sign in, then check that you are online.</source>
        <translation>Zaloguj się, a następnie sprawdź, czy status to online.</translation>
    </message>
</context>
<context>
    <name>NameServerProbe</name>
    <message>
        <source>No answer from %1, port %2, within %3 seconds: the computer may be off, or a firewall may drop the connection.</source>
        <translation>Brak odpowiedzi od %1, port %2, w ciągu %3 sekund: komputer może być wyłączony albo zapora odrzuca połączenie.</translation>
    </message>
    <message>
        <source>The name server at %1, port %2, answers.</source>
        <translation>Serwer nazw pod %1, port %2, odpowiada.</translation>
    </message>
    <message>
        <source>There is no computer named %1: check the spelling of the host.</source>
        <translation>Nie ma komputera o nazwie %1: sprawdź pisownię hosta.</translation>
    </message>
    <message>
        <source>The computer %1 is there, but nothing takes connections on port %2: check the port, or whether the name server runs.</source>
        <translation>Komputer %1 istnieje, ale nic nie przyjmuje połączeń na porcie %2: sprawdź port albo czy serwer nazw działa.</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached: %3</source>
        <translation>Nie można połączyć się z %1, port %2: %3</translation>
    </message>
</context>
<context>
    <name>PermissionsController</name>
    <message>
        <source>Do you want to grant Push Permission to %1?</source>
        <translation>Czy nadać uczniowi %1 uprawnienie do udostępniania?</translation>
    </message>
    <message>
        <source>%1 already has push permission!</source>
        <translation>%1 ma już uprawnienie do udostępniania!</translation>
    </message>
    <message>
        <source>You want to revoke Push Permission of %1?</source>
        <translation>Czy odebrać uczniowi %1 uprawnienie do udostępniania?</translation>
    </message>
    <message>
        <source>Do you want to grant Image Management permission to %1?</source>
        <translation>Czy nadać uczniowi %1 uprawnienie do zarządzania obrazkami?</translation>
    </message>
    <message>
        <source>%1 already has Image Management permission!</source>
        <translation>%1 ma już uprawnienie do zarządzania obrazkami!</translation>
    </message>
    <message>
        <source>Do you want to revoke Image Management Permission of %1?</source>
        <translation>Czy odebrać uczniowi %1 uprawnienie do zarządzania obrazkami?</translation>
    </message>
    <message>
        <source>Please select the name of the student from the left list at first!</source>
        <translation>Proszę najpierw wybrać ucznia z lewej listy!</translation>
    </message>
    <message>
        <source>Please select the name of the student from the right list at first!</source>
        <translation>Proszę najpierw wybrać ucznia z prawej listy!</translation>
    </message>
</context>
<context>
    <name>PushPermissionPage</name>
    <message>
        <source>Push Permission Management</source>
        <translation>Zarządzanie uprawnieniami do udostępniania</translation>
    </message>
    <message>
        <source>Grant/Revoke push permission to Student:</source>
        <translation>Nadaj/odbierz uczniowi uprawnienie do udostępniania:</translation>
    </message>
    <message>
        <source>Note: The left list is all the students. The right list is students who has push permission</source>
        <translation>Uwaga: na lewej liście są wszyscy uczniowie, na prawej – uczniowie z uprawnieniem do udostępniania</translation>
    </message>
    <message>
        <source>Only Push to Teacher</source>
        <translation>Udostępniaj tylko nauczycielowi</translation>
    </message>
    <message>
        <source>Disable Private Talking</source>
        <translation>Wyłącz rozmowy prywatne</translation>
    </message>
    <message>
        <source>Grant/Revoke Image Management Permission</source>
        <translation>Nadaj/odbierz uprawnienie do zarządzania obrazkami</translation>
    </message>
    <message>
        <source>Left list: All Students</source>
        <translation>Lewa lista: wszyscy uczniowie</translation>
    </message>
    <message>
        <source>Right list: Students with Privilege</source>
        <translation>Prawa lista: uczniowie z uprawnieniem</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Czy na pewno opuścić tę stronę? Wprowadzone zmiany mogą nie zostać zapisane.</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>happy</source>
        <extracomment>The face a student shows.</extracomment>
        <translation>wesoły</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>smutny</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>mrugający</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>płaczący</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>śpiący</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>A row of the list of waiting students: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1, waiting for %2: %3</source>
        <extracomment>What a screen reader says of a waiting student: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1, czeka od %2: %3</translation>
    </message>
    <message>
        <source>%1 · quiet for %2</source>
        <extracomment>A row of the list of quiet students: %1 the name, %2 how long.</extracomment>
        <translation>%1 · milczy od %2</translation>
    </message>
    <message>
        <source>%1 has been quiet for %2</source>
        <extracomment>What a screen reader says of a quiet student: %1 the name, %2 how long.</extracomment>
        <translation>%1 milczy od %2</translation>
    </message>
    <message>
        <source>(offline)</source>
        <extracomment>After a waiting student who has gone offline.</extracomment>
        <translation>(offline)</translation>
    </message>
    <message>
        <source>now offline</source>
        <extracomment>What a screen reader adds for a waiting student who has gone offline.</extracomment>
        <translation>teraz offline</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A student&apos;s message quoted in the list.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>How long a student has waited or been quiet, in whole minutes.</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n</source>
        <extracomment>After a student&apos;s newest message: how many more they sent before it.</extracomment>
        <translation>
            <numerusform>+%n</numerusform>
            <numerusform>+%n</numerusform>
            <numerusform>+%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The caption of the button of the waiting students&apos; list.</extracomment>
        <translation>
            <numerusform>%n czeka</numerusform>
            <numerusform>%n czekają</numerusform>
            <numerusform>%n czeka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiet</source>
        <extracomment>The caption of the button of the quiet students&apos; list.</extracomment>
        <translation>
            <numerusform>%n milczy</numerusform>
            <numerusform>%n milczą</numerusform>
            <numerusform>%n milczy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsPanel</name>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>On a waiting student&apos;s row: write to them in the chat.</extracomment>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>On a waiting student&apos;s row: take them off the list without writing to them.</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Write to</source>
        <extracomment>On a quiet student&apos;s row: write to them in the chat.</extracomment>
        <translation>Napisz do</translation>
    </message>
    <message>
        <source>Seen</source>
        <extracomment>On a quiet student&apos;s row: the teacher has seen them; off the list until quiet again.</extracomment>
        <translation>Widziano</translation>
    </message>
    <message>
        <source>&amp;Waiting for you</source>
        <translation>&amp;Czekają na Ciebie</translation>
    </message>
    <message>
        <source>Someone has waited too long. Show or hide the waiting students (F9)</source>
        <translation>Ktoś czeka już zbyt długo. Pokaż lub ukryj czekających uczniów (F9)</translation>
    </message>
    <message>
        <source>Show or hide the waiting students (F9)</source>
        <translation>Pokaż lub ukryj czekających uczniów (F9)</translation>
    </message>
    <message>
        <source>&amp;Quiet (%1)</source>
        <extracomment>The heading of the list of quiet students, with how many it holds.</extracomment>
        <translation>&amp;Milczący (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>SearchHitModel</name>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Nadawca</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>radość</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>smutek</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>mrugnięcie</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>płacz</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>sen</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <translation>%1 (nauczyciel)</translation>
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
        <translation>Zapisano w %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>TForm_Login</name>
    <message>
        <source>First Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>LastName:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Transcript</source>
        <translation>Zapis rozmowy</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grubość pióra</translation>
    </message>
    <message>
        <source>Seat map</source>
        <translation>Plan miejsc</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Wszyscy uczniowie</translation>
    </message>
    <message>
        <source>Students with image management permission</source>
        <translation>Uczniowie z uprawnieniem do zarządzania obrazkami</translation>
    </message>
    <message>
        <source>Students online</source>
        <translation>Uczniowie online</translation>
    </message>
    <message>
        <source>Students with push permission</source>
        <translation>Uczniowie z uprawnieniem do udostępniania</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Wnioski</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Message Board</source>
        <translation>Tablica wiadomości</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Adres URL</translation>
    </message>
    <message>
        <source>Happy picture file</source>
        <translation>Plik obrazka radości</translation>
    </message>
    <message>
        <source>Sad picture file</source>
        <translation>Plik obrazka smutku</translation>
    </message>
    <message>
        <source>Winking picture file</source>
        <translation>Plik obrazka mrugnięcia</translation>
    </message>
    <message>
        <source>Crying picture file</source>
        <translation>Plik obrazka płaczu</translation>
    </message>
    <message>
        <source>Browse for the happy picture</source>
        <translation>Wybierz obrazek radości</translation>
    </message>
    <message>
        <source>Browse for the sad picture</source>
        <translation>Wybierz obrazek smutku</translation>
    </message>
    <message>
        <source>Browse for the winking picture</source>
        <translation>Wybierz obrazek mrugnięcia</translation>
    </message>
    <message>
        <source>Browse for the crying picture</source>
        <translation>Wybierz obrazek płaczu</translation>
    </message>
    <message>
        <source>Preview main page</source>
        <translation>Podgląd strony głównej</translation>
    </message>
    <message>
        <source>Preview audio</source>
        <translation>Podgląd audio</translation>
    </message>
    <message>
        <source>Preview video</source>
        <translation>Podgląd wideo</translation>
    </message>
    <message>
        <source>The folder for face pictures, %1, cannot be created. The lesson goes on without face pictures.</source>
        <translation>Nie można utworzyć folderu na obrazki twarzy (%1). Lekcja będzie kontynuowana bez obrazków twarzy.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Send (Ctrl+X)</source>
        <translation>Wyślij (Ctrl+X)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Nadaj</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>Sprawdź status</translation>
    </message>
    <message>
        <source>Lesson Report...</source>
        <translation>Raport z lekcji...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>Save as Web Page...</source>
        <translation>Zapisz jako stronę internetową...</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Format RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Strona internetowa (*.html)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Zwykły tekst (*.txt)</translation>
    </message>
    <message>
        <source>JPEG Files</source>
        <translation>Pliki JPEG</translation>
    </message>
    <message>
        <source>24 bits Bitmap Files</source>
        <translation>24-bitowe pliki bitmap</translation>
    </message>
    <message>
        <source>Chatting Room</source>
        <translation>Pokój czatu</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Manage Face Image</source>
        <translation>Obrazki twarzy</translation>
    </message>
    <message>
        <source>Push Permission</source>
        <translation>Prawa udostępniania</translation>
    </message>
    <message>
        <source>Meeting Information</source>
        <translation>Informacje o spotkaniu</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Last event</source>
        <translation>Ostatnie zdarzenie</translation>
    </message>
    <message>
        <source>Pointer position</source>
        <translation>Pozycja wskaźnika</translation>
    </message>
    <message>
        <source>Lesson Archive...</source>
        <translation>Archiwum lekcji...</translation>
    </message>
</context>
<context>
    <name>TForm_Select</name>
    <message>
        <source>Select:</source>
        <translation>Wybierz:</translation>
    </message>
    <message>
        <source>Please Select the Courses:</source>
        <translation>Proszę wybrać kursy:</translation>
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
        <translation>Podsumowanie klasy</translation>
    </message>
    <message>
        <source>%1 of %2 online</source>
        <translation>%1 z %2 online</translation>
    </message>
    <message>
        <source>%1% answered (%2 of %3)</source>
        <translation>%1% odpowiedzi (%2 z %3)</translation>
    </message>
    <message>
        <source>Quick poll</source>
        <translation>Szybka ankieta</translation>
    </message>
    <message>
        <source>Count the Yes and No answers from now on. Nothing is sent to anyone.</source>
        <translation>Od tej chwili zlicza odpowiedzi Tak i Nie. Nic nie jest nikomu wysyłane.</translation>
    </message>
    <message>
        <source>Last poll:</source>
        <translation>Ostatnia ankieta:</translation>
    </message>
    <message>
        <source>Stop poll</source>
        <translation>Zakończ ankietę</translation>
    </message>
    <message>
        <source>%1% answered</source>
        <translation>%1% odpowiedzi</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>the share of the class that answered, when there is no room for words</comment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TcpClient</name>
    <message>
        <source>Socket Error # %1
%2</source>
        <translation>Błąd gniazda nr %1
%2</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>Połączenie zostało zamknięte przez drugą stronę.</translation>
    </message>
    <message>
        <source>Host not found: %1 (%2)</source>
        <translation>Nie znaleziono hosta: %1 (%2)</translation>
    </message>
    <message>
        <source>the lookup took too long</source>
        <translation>wyszukiwanie adresu trwało zbyt długo</translation>
    </message>
</context>
<context>
    <name>TermAttendanceDialog</name>
    <message>
        <source>Term Attendance</source>
        <translation>Obecność w semestrze</translation>
    </message>
    <message>
        <source>&amp;Course:</source>
        <translation>&amp;Kurs:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Nie można zapisać dziennika komunikacji do pliku %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link.</source>
        <translation>jest to dowiązanie symboliczne.</translation>
    </message>
    <message>
        <source>it is not a file of your own.</source>
        <translation>nie jest to Twój własny plik.</translation>
    </message>
</context>
<context>
    <name>TranscriptFindBar</name>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Znajdź w zapisie rozmowy</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Poprzedni wynik (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Następny wynik (F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Zamknij (Escape)</translation>
    </message>
</context>
<context>
    <name>WhiteboardController</name>
    <message>
        <source>Undo Last Shape</source>
        <translation>Cofnij ostatni kształt</translation>
    </message>
    <message>
        <source>Save Board as PNG...</source>
        <translation>Zapisz tablicę jako PNG...</translation>
    </message>
    <message>
        <source>Origin: (%1, %2)</source>
        <translation>Początek: (%1, %2)</translation>
    </message>
    <message>
        <source>Current: (%1, %2)</source>
        <translation>Bieżący: (%1, %2)</translation>
    </message>
    <message>
        <source>Input Box:</source>
        <translation>Wpisz tekst:</translation>
    </message>
    <message>
        <source>please input the text on the graph</source>
        <translation>Proszę wpisać tekst, który ma się pojawić na tablicy</translation>
    </message>
    <message>
        <source>PNG image(*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The board picture cannot be encoded as PNG.</source>
        <translation>Nie można utworzyć pliku „%1”. Nie można zapisać obrazu tablicy w formacie PNG.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Kolor pióra</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Kolor wypełnienia</translation>
    </message>
</context>
<context>
    <name>WhiteboardPage</name>
    <message>
        <source>DrawTools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grubość pióra</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Kolor pióra</translation>
    </message>
    <message>
        <source>BrushStyle</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Solid fill</source>
        <translation>Pełne wypełnienie</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Bez wypełnienia</translation>
    </message>
    <message>
        <source>Cross-hatched fill</source>
        <translation>Kreskowanie krzyżowe</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>WhiteBoard Tool </source>
        <translation>Narzędzia tablicy </translation>
    </message>
    <message>
        <source>Custom Colour...</source>
        <translation>Kolor niestandardowy...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Kolory systemowe</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message numerus="yes">
        <source>%n new messages</source>
        <translation>
            <numerusform>%n nowa wiadomość</numerusform>
            <numerusform>%n nowe wiadomości</numerusform>
            <numerusform>%n nowych wiadomości</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>Nie można wczytać obrazu %1</translation>
    </message>
</context>
<context>
    <name>WireCharset</name>
    <message>
        <source>These characters cannot be sent to the classroom: %1 (the classroom uses %2).</source>
        <translation>Tych znaków nie można wysłać do klasy: %1 (klasa używa kodowania %2).</translation>
    </message>
</context>
</TS>
