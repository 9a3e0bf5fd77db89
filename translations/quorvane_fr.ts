<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>There is nothing to search for.</source>
        <translation>Il n’y a rien à rechercher.</translation>
    </message>
    <message>
        <source>There is no lesson %1 in the archive.</source>
        <translation>L’archive ne contient aucune séance %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>A date is written as yyyy-MM-dd, 2024-09-30 for example.</source>
        <translation>Une date s’écrit yyyy-MM-dd, par exemple 2024-09-30.</translation>
    </message>
    <message>
        <source>Lesson %1 is removed from the archive.</source>
        <translation>La séance %1 est retirée de l’archive.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>Give one of --lessons, --export-lesson, --search, --attendance and --forget-lesson at a time.</source>
        <translation>Indiquez une seule des options --lessons, --export-lesson, --search, --attendance et --forget-lesson à la fois.</translation>
    </message>
    <message>
        <source>Say where to write with --to.</source>
        <translation>Indiquez avec --to où écrire.</translation>
    </message>
    <message>
        <source>%1 is no lesson number.</source>
        <translation>%1 n’est pas un numéro de séance.</translation>
    </message>
    <message>
        <source>Lesson %1 is being recorded now.</source>
        <translation>La séance %1 est en cours d’enregistrement.</translation>
    </message>
    <message>
        <source>the file cannot be switched to write-ahead logging</source>
        <translation>le fichier ne peut pas passer en journalisation anticipée</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir l’archive des séances %1 : %2</translation>
    </message>
    <message>
        <source>The lesson archive %1 was written by a newer version of the program (layout %2; this one knows %3). It is left as it is: nothing is read from it or written to it.</source>
        <translation>L’archive des séances %1 a été écrite par une version plus récente du programme (structure %2 ; celle-ci connaît la %3). Elle est laissée telle quelle : rien n’y est lu ni écrit.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>autre chose qu’un fichier se trouve à sa place</translation>
    </message>
    <message>
        <source>it is no database</source>
        <translation>ce n’est pas une base de données</translation>
    </message>
    <message>
        <source>the database&apos;s own check fails</source>
        <translation>la vérification propre de la base de données échoue</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>elle est endommagée et ne peut pas être mise de côté</translation>
    </message>
    <message>
        <source>the lesson&apos;s lock %1 cannot be taken</source>
        <translation>impossible de prendre le verrou %1 de la séance</translation>
    </message>
    <message>
        <source>The lesson archive cannot keep up with the lesson (the disk is too slow); the rest of the lesson is not archived.</source>
        <translation>L’archive des séances ne suit pas le rythme de la séance (le disque est trop lent) ; la suite de la séance n’est pas archivée.</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be written: %2</source>
        <translation>Impossible d’écrire l’archive des séances %1 : %2</translation>
    </message>
    <message>
        <source>There is no lesson of %1 in the archive.</source>
        <translation>Il n’y a aucun cours de %1 dans l’archive.</translation>
    </message>
    <message>
        <source>Its courses: %1.</source>
        <translation>Cours de l’archive : %1.</translation>
    </message>
</context>
<context>
    <name>Attendance</name>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>First online</source>
        <translation>Première connexion</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Minutes online</source>
        <translation>Minutes en ligne</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Arrived late</source>
        <translation>Arrivé en retard</translation>
    </message>
    <message>
        <source>Left early</source>
        <translation>Parti en avance</translation>
    </message>
</context>
<context>
    <name>AttendanceController</name>
    <message>
        <source>Save Attendance...</source>
        <translation>Enregistrer les présences...</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The attendance report could not be saved: %1</source>
        <translation>Le relevé des présences n’a pas pu être enregistré&#xa0;: %1</translation>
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
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Titre actif</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Titre inactif</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte de menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texte du titre</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face de bouton</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texte du titre inactif</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Surbrillance de bouton</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texte d’info-bulle</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fond d’info-bulle</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Élément survolé</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Dégradé du titre actif</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Dégradé du titre inactif</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Sélection de menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Can not Send Empty message!</source>
        <translation>Impossible d’envoyer un message vide&#xa0;!</translation>
    </message>
    <message>
        <source>To use the Audio function,please go to %1 download Microsoft Speech API!</source>
        <translation>Pour utiliser la fonction Audio, veuillez télécharger Microsoft Speech API à l’adresse %1.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Do you want to save the transcript?</source>
        <translation>Voulez-vous enregistrer l’historique de la discussion&#xa0;?</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
</context>
<context>
    <name>ChatMessages</name>
    <message>
        <source>[Audio from %1 %2 in private]</source>
        <translation>[Audio de %1 %2 en privé]</translation>
    </message>
    <message>
        <source>[Audio from %1 %2]</source>
        <translation>[Audio de %1 %2]</translation>
    </message>
    <message>
        <source>[%1 %2 in private]</source>
        <translation>[%1 %2 en privé]</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>[Audio %1 %2 to %3 in private]</source>
        <translation>[Audio %1 %2 à %3 en privé]</translation>
    </message>
    <message>
        <source>[%1 %2 to %3 in private]</source>
        <translation>[%1 %2 à %3 en privé]</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>Instant Message</source>
        <translation>Messagerie instantanée</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>TO:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Send (Ctrl+S)</source>
        <translation>Envoyer (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>ClassSession</name>
    <message>
        <source>Connecting to the name server...</source>
        <translation>Connexion au serveur de noms...</translation>
    </message>
    <message>
        <source>Error:No Name Server found. Please use Configuration Tool to specify a Name Server!</source>
        <translation>Erreur&#xa0;: aucun serveur de noms trouvé. Veuillez indiquer un serveur de noms à l’aide de l’outil de configuration.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>Lost Network Connection! Please check your network and restart the tool.</source>
        <translation>Connexion réseau perdue&#xa0;! Veuillez vérifier votre réseau et redémarrer le programme.</translation>
    </message>
    <message>
        <source>Dropped an over-long message from the server.</source>
        <translation>Un message trop long reçu du serveur a été ignoré.</translation>
    </message>
    <message>
        <source>Last msg by: %1 %2</source>
        <translation>Dernier message de %1 %2</translation>
    </message>
    <message>
        <source>Connecting to the communication server...</source>
        <translation>Connexion au serveur de communication...</translation>
    </message>
    <message>
        <source>No Communication Server found. Please contact Administrator.</source>
        <translation>Aucun serveur de communication trouvé. Veuillez contacter l’administrateur.</translation>
    </message>
    <message>
        <source>Connecting to the image server...</source>
        <translation>Connexion au serveur d’images...</translation>
    </message>
    <message>
        <source>No Image Server found. Please contact Administrator.</source>
        <translation>Aucun serveur d’images trouvé. Veuillez contacter l’administrateur.</translation>
    </message>
</context>
<context>
    <name>ClassTally</name>
    <message>
        <source>; %1 of %2 online</source>
        <translation>&#xa0;; %1 sur %2 en ligne</translation>
    </message>
    <message>
        <source>Poll: Yes %1, No %2, no answer %3</source>
        <translation>Sondage&#xa0;: Oui %1, Non %2, sans réponse %3</translation>
    </message>
</context>
<context>
    <name>ClassroomPage</name>
    <message>
        <source>Happy</source>
        <translation>Joie</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Tristesse</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Clin d’œil</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>En pleurs</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur booléenne valide</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Read the name server&apos;s address from FILE instead of config_teacher.ini; the face pictures are then kept in the folder of FILE.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Lire l’adresse du serveur de noms dans FILE au lieu de config_teacher.ini&#xa0;; les images de visage sont alors conservées dans le dossier de FILE.</translation>
    </message>
    <message>
        <source>Append every line exchanged with the servers and the messenger to FILE, with a time stamp; passwords are shown as ***.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Ajouter à FILE, avec horodatage, chaque ligne échangée avec les serveurs et la messagerie&#xa0;; les mots de passe y figurent sous la forme ***.</translation>
    </message>
    <message>
        <source>Show the program in the language CODE (de or zh_CN, for example; en for English) instead of the desktop&apos;s language.</source>
        <extracomment>CODE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Afficher le programme dans la langue CODE (par exemple de ou zh_CN&#xa0;; en pour l’anglais) au lieu de la langue du bureau.</translation>
    </message>
    <message>
        <source>The teacher&apos;s client of a networked virtual classroom.</source>
        <translation>Le poste enseignant d’une classe virtuelle en réseau.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open the settings: the name server, the classroom&apos;s character set, the language and what is kept of the lessons.</source>
        <translation>Ouvrir les paramètres&#xa0;: le serveur de noms, le jeu de caractères de la classe, la langue et ce qui est gardé des cours.</translation>
    </message>
    <message>
        <source>With --settings: change the settings of everybody on this computer (needs an administrator).</source>
        <translation>Avec --settings&#xa0;: modifier les paramètres de tous les utilisateurs de cet ordinateur (demande un administrateur).</translation>
    </message>
    <message>
        <source>List the lessons in the archive, newest first.</source>
        <translation>Liste les séances de l’archive, les plus récentes d’abord.</translation>
    </message>
    <message>
        <source>Write the transcript, attendance and report of lesson ID into the folder given with --to.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Écrit l’historique, les présences et le bilan de la séance ID dans le dossier indiqué par --to.</translation>
    </message>
    <message>
        <source>List the transcript lines of every archived lesson that hold the words of TEXT.</source>
        <extracomment>TEXT is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Liste les lignes de l’historique de toutes les séances archivées qui contiennent les mots de TEXT.</translation>
    </message>
    <message>
        <source>Write the attendance of every archived lesson of COURSE, as CSV, to the file given with --to.</source>
        <extracomment>COURSE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Écrit les présences de toutes les séances archivées de COURSE, au format CSV, dans le fichier indiqué par --to.</translation>
    </message>
    <message>
        <source>Remove lesson ID from the archive completely.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Retire complètement la séance ID de l’archive.</translation>
    </message>
    <message>
        <source>Where --export-lesson and --attendance write.</source>
        <extracomment>PATH is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Où --export-lesson et --attendance écrivent.</translation>
    </message>
    <message>
        <source>With --attendance: from DATE on (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Avec --attendance : à partir de DATE (yyyy-MM-dd).</translation>
    </message>
    <message>
        <source>With --attendance: up to DATE (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Avec --attendance : jusqu’à DATE (yyyy-MM-dd).</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 cannot be used: the classroom needs one of %3; %4 is used.</source>
        <translation>Le jeu de caractères «&#xa0;%1&#xa0;» du paramètre CharacterSet de la section [Wire] de %2 ne peut pas être utilisé&#xa0;: la classe exige l’un des jeux suivants&#xa0;: %3. %4 est utilisé à la place.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 is not known; %3 is used.</source>
        <translation>Le jeu de caractères «&#xa0;%1&#xa0;» du paramètre CharacterSet de la section [Wire] de %2 est inconnu&#xa0;; %3 est utilisé à la place.</translation>
    </message>
</context>
<context>
    <name>CourseController</name>
    <message>
        <source>Blocked: %1</source>
        <translation>Bloqué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>Course URL(Text, Video, Audio)</source>
        <translation>Adresses du cours (texte, vidéo, audio)</translation>
    </message>
    <message>
        <source>Main Page:</source>
        <translation>Page principale&#xa0;:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio&#xa0;:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vidéo&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FaceImagesController</name>
    <message>
        <source>At least one emotion should be checked</source>
        <translation>Veuillez cocher au moins une expression.</translation>
    </message>
    <message>
        <source>The face pictures are being received from the server. Please try again when that is over.</source>
        <translation>Les images de visage sont en cours de réception depuis le serveur. Veuillez réessayer une fois la réception terminée.</translation>
    </message>
    <message>
        <source>File should be provided for checked emotion</source>
        <translation>Veuillez indiquer un fichier pour chaque expression cochée.</translation>
    </message>
    <message>
        <source>file not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Selected face images have been uploaded to the server.</source>
        <translation>Les images de visage sélectionnées ont été envoyées au serveur.</translation>
    </message>
    <message>
        <source>Do you want to delete your selected face images?</source>
        <translation>Voulez-vous supprimer les images de visage sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Selected face images have been deleted.</source>
        <translation>Les images de visage sélectionnées ont été supprimées.</translation>
    </message>
    <message>
        <source>Local face images are now consistent with server.</source>
        <translation>Les images de visage locales sont maintenant identiques à celles du serveur.</translation>
    </message>
    <message>
        <source>Receiving face pictures...</source>
        <translation>Réception des images de visage...</translation>
    </message>
    <message>
        <source>Receiving face pictures: %1 of %2</source>
        <translation>Réception des images de visage&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>FaceImagesPage</name>
    <message>
        <source>Face Images</source>
        <translation>Images de visage</translation>
    </message>
    <message>
        <source>Happy :</source>
        <translation>Joie&#xa0;:</translation>
    </message>
    <message>
        <source>Sad :</source>
        <translation>Tristesse&#xa0;:</translation>
    </message>
    <message>
        <source>Winking :</source>
        <translation>Clin d’œil&#xa0;:</translation>
    </message>
    <message>
        <source>Crying :</source>
        <translation>En pleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>Cannot read the bitmap %1: the picture is too large (%2 x %3 pixels)</source>
        <translation>Impossible de lire l’image bitmap %1&#xa0;: l’image est trop grande (%2 x %3 pixels)</translation>
    </message>
    <message>
        <source>Cannot read the bitmap %1: %2</source>
        <translation>Impossible de lire l’image bitmap %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot scale a picture of %1 x %2 to %3 x %4</source>
        <translation>Impossible de redimensionner une image de %1 x %2 en %3 x %4</translation>
    </message>
</context>
<context>
    <name>Form_Lessons</name>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Words in any lesson&apos;s transcript</source>
        <translation>Mots de l’historique de n’importe quelle séance</translation>
    </message>
    <message>
        <source>&amp;Term attendance...</source>
        <translation>&amp;Présences du trimestre...</translation>
    </message>
    <message>
        <source>Lines found</source>
        <translation>Lignes trouvées</translation>
    </message>
    <message>
        <source>Lesson report</source>
        <translation>Bilan de la séance</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Enregistrer en page &amp;Web...</translation>
    </message>
    <message>
        <source>Export T&amp;ranscript...</source>
        <translation>Exporter l’&amp;historique...</translation>
    </message>
    <message>
        <source>Export &amp;Attendance...</source>
        <translation>Exporter les &amp;présences...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>No lesson has been archived yet.</source>
        <translation>Aucune séance n’a encore été archivée.</translation>
    </message>
    <message>
        <source>Choose a lesson to see its report.</source>
        <translation>Choisissez une séance pour voir son bilan.</translation>
    </message>
    <message>
        <source>The report could not be shown.</source>
        <translation>Le bilan n’a pas pu être affiché.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>The first %1 lines found are listed.</source>
        <translation>Les %1 premières lignes trouvées sont affichées.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) found.</source>
        <translation>
            <numerusform>%n ligne trouvée.</numerusform>
            <numerusform>%n lignes trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Page Web (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Impression du bilan de la séance dans %1...</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>Le bilan n’a pas pu être mis en page pour l’impression.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le bilan n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Form_Report</name>
    <message>
        <source>Lesson report</source>
        <translation>Bilan de la séance</translation>
    </message>
    <message>
        <source>Include the whole &amp;transcript</source>
        <translation>Inclure tout l’&amp;historique</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Enregistrer en page &amp;Web...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
</context>
<context>
    <name>Form_Settings</name>
    <message>
        <source>Quorvane Settings</source>
        <translation>Paramètres de Quorvane</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Serveur de noms</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Try whether the name server answers at this address</source>
        <translation>Vérifier si le serveur de noms répond à cette adresse</translation>
    </message>
    <message>
        <source>Test tries whether the name server answers at this address.</source>
        <translation>«&#xa0;Tester&#xa0;» vérifie si le serveur de noms répond à cette adresse.</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>The character set of the text exchanged with the classroom: ask the school&apos;s administrator which one its servers use</source>
        <translation>Le jeu de caractères des textes échangés avec la classe&#xa0;: demandez à l’administrateur de l’école lequel ses serveurs utilisent</translation>
    </message>
    <message>
        <source>&amp;Character set:</source>
        <translation>&amp;Jeu de caractères&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Lesson records</source>
        <translation>Archives des cours</translation>
    </message>
    <message>
        <source>&amp;Save the attendance and lesson reports when the window closes</source>
        <translation>&amp;Enregistrer les rapports de présence et de cours à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Keep the lessons in the archive</source>
        <translation>&amp;Garder les cours dans l’archive</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>&amp;Delete lessons after:</source>
        <translation>&amp;Supprimer les cours après&#xa0;:</translation>
    </message>
    <message>
        <source>Saved for everybody on this computer in %1</source>
        <translation>Enregistré pour tous les utilisateurs de cet ordinateur dans %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: type a whole number from 1 to 65535, the port the school&apos;s administrator gave you.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un port&#xa0;: saisissez un nombre entier de 1 à 65535, le port que l’administrateur de l’école vous a donné.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server as host.</source>
        <translation>Saisissez comme hôte le nom ou l’adresse du serveur de noms.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The settings of everybody on this computer need an administrator: start the tool with sudo quorvane --settings --system.</source>
        <translation>Les paramètres de tous les utilisateurs de cet ordinateur demandent un administrateur&#xa0;: lancez l’outil avec sudo quorvane --settings --system.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server first.</source>
        <translation>Saisissez d’abord le nom ou l’adresse du serveur de noms.</translation>
    </message>
    <message>
        <source>Trying %1, port %2 ...</source>
        <translation>Essai de %1, port %2 ...</translation>
    </message>
</context>
<context>
    <name>ImageServerStream</name>
    <message>
        <source>The image server announced %1 face images</source>
        <translation>Le serveur d’images a annoncé %1 images de visage</translation>
    </message>
    <message>
        <source>The image server sent a file name of more than %1 bytes</source>
        <translation>Le serveur d’images a envoyé un nom de fichier de plus de %1 octets</translation>
    </message>
    <message>
        <source>The image server sent a face image of %1 bytes</source>
        <translation>Le serveur d’images a envoyé une image de visage de %1 octets</translation>
    </message>
</context>
<context>
    <name>ImageTransfer</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>Connexion fermée normalement.</translation>
    </message>
    <message>
        <source>Cannot move %1 aside to %2</source>
        <translation>Impossible de mettre %1 de côté sous le nom %2</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>The image server stopped answering. The local face images were left as they were.</source>
        <translation>Le serveur d’images ne répond plus. Les images de visage locales n’ont pas été modifiées.</translation>
    </message>
</context>
<context>
    <name>JpegCodec</name>
    <message>
        <source>JPEG error: the file is empty</source>
        <translation>Erreur JPEG&#xa0;: le fichier est vide</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Erreur JPEG&#xa0;: %1</translation>
    </message>
    <message>
        <source>JPEG error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Erreur JPEG&#xa0;: l’image est trop grande (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>JPEG error: not enough memory for %1 x %2 pixels</source>
        <translation>Erreur JPEG&#xa0;: mémoire insuffisante pour %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>JPEG error: there is no picture to write</source>
        <translation>Erreur JPEG&#xa0;: aucune image à écrire</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; the program shows its English texts. Translations: %2.</source>
        <translation>Il n’existe pas de traduction pour «&#xa0;%1&#xa0;»&#xa0;; le programme s’affiche en anglais. Traductions disponibles&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>LazyBrowser</name>
    <message>
        <source>Web pages cannot be shown here: this display offers no OpenGL, which the browser needs. The rest of the program works as usual.</source>
        <translation>Les pages Web ne peuvent pas être affichées ici : cet affichage n’offre pas OpenGL, dont le navigateur a besoin. Le reste du programme fonctionne normalement.</translation>
    </message>
</context>
<context>
    <name>LessonArchiveController</name>
    <message>
        <source>%1 The lesson goes on without the lesson archive.</source>
        <translation>%1 La séance continue sans l’archive des séances.</translation>
    </message>
    <message>
        <source>The lesson archive was damaged. It is kept as %1, and a new archive records the lessons from now on.</source>
        <translation>L’archive des séances était endommagée. Elle est conservée sous %1, et une nouvelle archive enregistre les séances désormais.</translation>
    </message>
    <message>
        <source>%1, begun %2</source>
        <translation>%1, commencée le %2</translation>
    </message>
    <message>
        <source>%1: its attendance and lesson report are saved in %2.</source>
        <translation>%1 : ses présences et son bilan sont enregistrés dans %2.</translation>
    </message>
    <message>
        <source>%1: its reports could not be saved (%2).</source>
        <translation>%1 : ses rapports n’ont pas pu être enregistrés (%2).</translation>
    </message>
    <message>
        <source>%1: it is kept in the lesson archive (Lesson Archive...).</source>
        <translation>%1 : elle est conservée dans l’archive des séances (Archive des séances...).</translation>
    </message>
    <message numerus="yes">
        <source>The program ended during a lesson last time, so the lesson was interrupted:</source>
        <translation>
            <numerusform>Le programme s’est arrêté pendant une séance la dernière fois ; la séance a donc été interrompue :</numerusform>
            <numerusform>Le programme s’est arrêté pendant une séance la dernière fois ; les séances ont donc été interrompues :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonListModel</name>
    <message>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>link lost</source>
        <translation>connexion perdue</translation>
    </message>
    <message>
        <source>ended by the server</source>
        <translation>terminée par le serveur</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présents</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>LessonReport</name>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A duration: hours and minutes.</extracomment>
        <translation>%1&#xa0;h&#xa0;%2&#xa0;min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A duration: minutes and seconds.</extracomment>
        <translation>%1&#xa0;min&#xa0;%2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A duration: whole minutes.</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A duration: seconds.</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Présences</translation>
    </message>
    <message>
        <source>When each student was online</source>
        <translation>Présence en ligne de chaque élève</translation>
    </message>
    <message>
        <source>never online</source>
        <extracomment>In the chart of when each student was online, for a student who never was.</extracomment>
        <translation>jamais en ligne</translation>
    </message>
    <message>
        <source>%1: online %2 to %3</source>
        <extracomment>%1 is a student&apos;s name, %2 and %3 are times of day.</extracomment>
        <translation>%1&#xa0;: en ligne de %2 à %3</translation>
    </message>
    <message>
        <source>Online time of each student from the start to the end of the lesson.</source>
        <translation>Temps de présence en ligne de chaque élève, du début à la fin de la séance.</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>Participation</translation>
    </message>
    <message>
        <source>public</source>
        <extracomment>The legend of the messages chart: messages to the whole class.</extracomment>
        <translation>à toute la classe</translation>
    </message>
    <message>
        <source>private to the teacher</source>
        <extracomment>The legend of the messages chart: messages only the teacher received.</extracomment>
        <translation>en privé à l’enseignant</translation>
    </message>
    <message>
        <source>Messages written by each student</source>
        <translation>Messages écrits par chaque élève</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <extracomment>%1 is the name of someone who wrote but is not a student of the class.</extracomment>
        <translation>%1 (ne figure pas sur la liste de la classe)</translation>
    </message>
    <message>
        <source>%1 (%2 private)</source>
        <extracomment>The messages a student wrote: %1 in all, %2 of them private to the teacher.</extracomment>
        <translation>%1 (%2 en privé)</translation>
    </message>
    <message>
        <source>Chat messages each student wrote in this lesson.</source>
        <translation>Messages écrits dans la discussion par chaque élève pendant cette séance.</translation>
    </message>
    <message>
        <source>Every student wrote at least once.</source>
        <translation>Chaque élève a écrit au moins une fois.</translation>
    </message>
    <message>
        <source>Never wrote</source>
        <extracomment>The heading of the list of students who wrote no chat message.</extracomment>
        <translation>N’ont rien écrit</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Réactions</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n change of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n changement, le tout premier de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
            <numerusform>Ce bilan omet les %n premiers changements de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n changes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n changement, le tout premier de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
            <numerusform>Ce bilan omet les %n premiers changements de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>poll</source>
        <extracomment>The legend of the reactions chart: the time a quick poll was open.</extracomment>
        <translation>sondage</translation>
    </message>
    <message>
        <source>Students showing each face during the lesson</source>
        <translation>Élèves affichant chaque expression pendant la séance</translation>
    </message>
    <message>
        <source>Poll %1: %2</source>
        <extracomment>%1 is the number of the poll in the lesson, %2 its result.</extracomment>
        <translation>Sondage %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>students</source>
        <extracomment>The label of the reactions chart&apos;s vertical axis: how many students show a face.</extracomment>
        <translation>élèves</translation>
    </message>
    <message>
        <source>At the end: %1.</source>
        <extracomment>%1 is how many students showed each face when the lesson ended.</extracomment>
        <translation>En fin de séance&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n change of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>%n changement d’expression des élèves a été enregistré.</numerusform>
            <numerusform>%n changements d’expression des élèves ont été enregistrés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>%n changement d’expression des élèves a été enregistré.</numerusform>
            <numerusform>%n changements d’expression des élèves ont été enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick polls</source>
        <translation>Sondages éclair</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n poll of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n sondage, le tout premier de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
            <numerusform>Ce bilan omet les %n premiers sondages de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n polls of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n sondage, le tout premier de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
            <numerusform>Ce bilan omet les %n premiers sondages de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No poll in this lesson.</source>
        <translation>Aucun sondage pendant cette séance.</translation>
    </message>
    <message>
        <source>Asked</source>
        <extracomment>A column of the polls table: when the poll was asked.</extracomment>
        <translation>Lancé</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>A column of the polls table: when the poll was closed.</extracomment>
        <translation>Clôturé</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column of the polls table: the answers the poll got.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the list of course material pushed: this address was not given.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Course material</source>
        <translation>Supports de cours</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n push of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n diffusion, la toute première de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Ce bilan omet les %n premières diffusions de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n pushes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n diffusion, la toute première de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Ce bilan omet les %n premières diffusions de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No course material was pushed.</source>
        <translation>Aucun support de cours n’a été diffusé.</translation>
    </message>
    <message>
        <source>Pushed to the class</source>
        <translation>Diffusé à la classe</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Course material pushed to the teacher: %1 is who pushed it.</extracomment>
        <translation>Diffusé par %1</translation>
    </message>
    <message>
        <source>Main page</source>
        <extracomment>The web page of pushed course material.</extracomment>
        <translation>Page principale</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>The sound of pushed course material.</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>The film of pushed course material.</extracomment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>The whiteboard was not used.</source>
        <translation>Le tableau blanc n’a pas été utilisé.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n board of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n tableau, le tout premier de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
            <numerusform>Ce bilan omet les %n premiers tableaux de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n boards of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n tableau, le tout premier de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
            <numerusform>Ce bilan omet les %n premiers tableaux de la séance&#xa0;; seuls les plus récents sont conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent at %1</source>
        <extracomment>The caption of a board sent to the class: %1 is the time of day.</extracomment>
        <translation>Envoyé à %1</translation>
    </message>
    <message>
        <source>At the end of the lesson, %1</source>
        <extracomment>The caption of the board as the lesson ended: %1 is the time of day.</extracomment>
        <translation>En fin de séance, à %1</translation>
    </message>
    <message>
        <source>Chat transcript</source>
        <translation>Historique de la discussion</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n line of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n ligne, la toute première de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Ce bilan omet les %n premières lignes de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n lines of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n ligne, la toute première de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Ce bilan omet les %n premières lignes de la séance&#xa0;; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody wrote in the chat.</source>
        <translation>Personne n’a écrit dans la discussion.</translation>
    </message>
    <message>
        <source>Lesson report: %1</source>
        <extracomment>The page&apos;s heading: %1 is the course.</extracomment>
        <translation>Bilan de la séance&#xa0;: %1</translation>
    </message>
    <message>
        <source>(still running)</source>
        <extracomment>After the time the report was made, for a lesson that has not ended.</extracomment>
        <translation>(en cours)</translation>
    </message>
    <message>
        <source>Course</source>
        <extracomment>The course the lesson belongs to.</extracomment>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Enseignant</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the lesson.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The time of day the lesson started.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The time of day the lesson ended.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 students were present of the %2 on the class list.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Students present</source>
        <translation>Élèves présents</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the table of contents, for screen readers.</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The title of the page: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Bilan de la séance&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation, as the lang attribute of a web page wants it (de, fr, es, pl, zh-CN).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <extracomment>%1 is the name of the teacher, whose own messages the server hands back.</extracomment>
        <translation>%1 (enseignant)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n question of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Les temps d’attente omettent %n question, la toute première de la séance ; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Les temps d’attente omettent les %n premières questions de la séance ; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n questions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Les temps d’attente omettent %n question, la toute première de la séance ; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Les temps d’attente omettent les %n premières questions de la séance ; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question asked.</source>
        <translation>
            <numerusform>%n question posée.</numerusform>
            <numerusform>%n questions posées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions asked.</source>
        <translation>
            <numerusform>%n question posée.</numerusform>
            <numerusform>%n questions posées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answered.</source>
        <translation>
            <numerusform>%n avec réponse.</numerusform>
            <numerusform>%n avec réponse.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the teacher did</source>
        <translation>Ce que l’enseignant a fait</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n action of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n action, la toute première de la séance ; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Ce bilan omet les %n premières actions de la séance ; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n actions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Ce bilan omet %n action, la toute première de la séance ; seules les plus récentes sont conservées.</numerusform>
            <numerusform>Ce bilan omet les %n premières actions de la séance ; seules les plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n line; it is left out of this report.</source>
        <translation>
            <numerusform>L’historique comptait %n ligne ; elle ne figure pas dans ce bilan.</numerusform>
            <numerusform>L’historique comptait %n lignes ; elles ne figurent pas dans ce bilan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n lines; they are left out of this report.</source>
        <translation>
            <numerusform>L’historique comptait %n ligne ; elle ne figure pas dans ce bilan.</numerusform>
            <numerusform>L’historique comptait %n lignes ; elles ne figurent pas dans ce bilan.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student asked a question.</source>
        <translation>Aucun élève n’a posé de question.</translation>
    </message>
    <message>
        <source>Median wait</source>
        <extracomment>How long the median answered question waited for the teacher.</extracomment>
        <translation>Attente médiane</translation>
    </message>
    <message>
        <source>Longest wait</source>
        <extracomment>How long the answered question that waited longest waited.</extracomment>
        <translation>Attente la plus longue</translation>
    </message>
    <message>
        <source>Still waiting at the end</source>
        <extracomment>The heading of the students still waiting for the teacher when the lesson ended.</extracomment>
        <translation>Toujours en attente à la fin</translation>
    </message>
    <message>
        <source>since %1 (%2)</source>
        <extracomment>A student still waiting at the end: %1 since when, %2 for how long.</extracomment>
        <translation>depuis %1 (%2)</translation>
    </message>
    <message>
        <source>Quiet longest: %1, %2 from %3</source>
        <extracomment>The student who stayed quiet longest: %1 the name, %2 how long, %3 since when.</extracomment>
        <translation>Silencieux le plus longtemps : %1, %2 à partir de %3</translation>
    </message>
    <message>
        <source>Meeting sheet sent</source>
        <translation>Fiche de réunion envoyée</translation>
    </message>
    <message>
        <source>Purpose</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Meeting date</source>
        <extracomment>A field of the meeting sheet: the day of the meeting.</extracomment>
        <translation>Date de la réunion</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Push permission granted to %1</source>
        <translation>Droit d’envoi accordé à %1</translation>
    </message>
    <message>
        <source>Push permission revoked from %1</source>
        <translation>Droit d’envoi retiré à %1</translation>
    </message>
    <message>
        <source>Image management granted to %1</source>
        <translation>Gestion des images accordée à %1</translation>
    </message>
    <message>
        <source>Image management revoked from %1</source>
        <translation>Gestion des images retirée à %1</translation>
    </message>
    <message>
        <source>Private talking disabled</source>
        <translation>Discussion privée désactivée</translation>
    </message>
    <message>
        <source>Private talking allowed</source>
        <translation>Discussion privée autorisée</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched on</source>
        <translation>Envois au seul enseignant activés</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched off</source>
        <translation>Envois au seul enseignant désactivés</translation>
    </message>
    <message>
        <source>Course material pushed to the class</source>
        <translation>Support de cours envoyé à la classe</translation>
    </message>
    <message>
        <source>Board sent to the class</source>
        <translation>Tableau envoyé à la classe</translation>
    </message>
    <message>
        <source>The teacher sent nothing and changed no permission.</source>
        <translation>L’enseignant n’a rien envoyé et n’a modifié aucun droit.</translation>
    </message>
</context>
<context>
    <name>LessonReportController</name>
    <message>
        <source>Cannot create a temporary folder for the lesson report</source>
        <translation>Impossible de créer un dossier temporaire pour le bilan de la séance</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The report could not be laid out for printing.</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». La mise en page du bilan pour l’impression a échoué.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The lesson report could not be saved: %1</source>
        <translation>Le bilan de la séance n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The report window&apos;s title: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Bilan de la séance : %1, %2</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Impression du bilan de la séance dans %1...</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>Meeting Information</source>
        <translation>Informations sur la réunion</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Conclusion</translation>
    </message>
</context>
<context>
    <name>MessengerController</name>
    <message>
        <source>Please sign in Skype using name : %1</source>
        <translation>Veuillez vous connecter à Skype avec le nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Login into Skype, functions available now!</source>
        <translation>Connecté à Skype&#xa0;: les fonctions sont maintenant disponibles.</translation>
    </message>
    <message>
        <source>No permission to manipulate Skype!</source>
        <translation>Vous n’êtes pas autorisé à piloter Skype.</translation>
    </message>
    <message>
        <source>Retrieving your  status ...</source>
        <translation>Récupération de votre statut...</translation>
    </message>
    <message>
        <source>Your Skype status is online!</source>
        <translation>Votre statut Skype&#xa0;: en ligne.</translation>
    </message>
    <message>
        <source>Your Skype status is offline!</source>
        <translation>Votre statut Skype&#xa0;: hors ligne.</translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Message Board</source>
        <translation>Panneau de messages</translation>
    </message>
    <message>
        <source>Please sign in Skype first!</source>
        <translation>Veuillez d’abord vous connecter à Skype.</translation>
    </message>
    <message>
        <source>Messenger presence</source>
        <translation>Présence sur la messagerie</translation>
    </message>
    <message>
        <source>Sign in, then check that you are online.</source>
        <translation>Connectez-vous, puis vérifiez que vous êtes en ligne.</translation>
    </message>
</context>
<context>
    <name>NameServerProbe</name>
    <message>
        <source>No answer from %1, port %2, within %3 seconds: the computer may be off, or a firewall may drop the connection.</source>
        <translation>Pas de réponse de %1, port %2, en %3 secondes&#xa0;: l’ordinateur est peut-être éteint, ou un pare-feu rejette la connexion.</translation>
    </message>
    <message>
        <source>The name server at %1, port %2, answers.</source>
        <translation>Le serveur de noms à %1, port %2, répond.</translation>
    </message>
    <message>
        <source>There is no computer named %1: check the spelling of the host.</source>
        <translation>Aucun ordinateur ne s’appelle %1&#xa0;: vérifiez l’orthographe de l’hôte.</translation>
    </message>
    <message>
        <source>The computer %1 is there, but nothing takes connections on port %2: check the port, or whether the name server runs.</source>
        <translation>L’ordinateur %1 existe, mais rien n’accepte de connexions sur le port %2&#xa0;: vérifiez le port, ou si le serveur de noms tourne.</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached: %3</source>
        <translation>%1, port %2 injoignable&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>PermissionsController</name>
    <message>
        <source>Do you want to grant Push Permission to %1?</source>
        <translation>Voulez-vous accorder le droit de diffusion à %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already has push permission!</source>
        <translation>%1 a déjà le droit de diffusion.</translation>
    </message>
    <message>
        <source>You want to revoke Push Permission of %1?</source>
        <translation>Voulez-vous retirer le droit de diffusion à %1&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to grant Image Management permission to %1?</source>
        <translation>Voulez-vous accorder le droit de gestion des images à %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already has Image Management permission!</source>
        <translation>%1 a déjà le droit de gestion des images.</translation>
    </message>
    <message>
        <source>Do you want to revoke Image Management Permission of %1?</source>
        <translation>Voulez-vous retirer le droit de gestion des images à %1&#xa0;?</translation>
    </message>
    <message>
        <source>Please select the name of the student from the left list at first!</source>
        <translation>Veuillez d’abord sélectionner le nom de l’élève dans la liste de gauche.</translation>
    </message>
    <message>
        <source>Please select the name of the student from the right list at first!</source>
        <translation>Veuillez d’abord sélectionner le nom de l’élève dans la liste de droite.</translation>
    </message>
</context>
<context>
    <name>PushPermissionPage</name>
    <message>
        <source>Push Permission Management</source>
        <translation>Gestion des droits de diffusion</translation>
    </message>
    <message>
        <source>Grant/Revoke push permission to Student:</source>
        <translation>Accorder/retirer le droit de diffusion à l’élève&#xa0;:</translation>
    </message>
    <message>
        <source>Note: The left list is all the students. The right list is students who has push permission</source>
        <translation>Remarque&#xa0;: la liste de gauche contient tous les élèves, celle de droite les élèves qui ont le droit de diffusion.</translation>
    </message>
    <message>
        <source>Only Push to Teacher</source>
        <translation>Ne diffuser qu’à l’enseignant</translation>
    </message>
    <message>
        <source>Disable Private Talking</source>
        <translation>Désactiver les messages privés</translation>
    </message>
    <message>
        <source>Grant/Revoke Image Management Permission</source>
        <translation>Accorder/retirer le droit de gestion des images</translation>
    </message>
    <message>
        <source>Left list: All Students</source>
        <translation>Liste de gauche&#xa0;: tous les élèves</translation>
    </message>
    <message>
        <source>Right list: Students with Privilege</source>
        <translation>Liste de droite&#xa0;: élèves autorisés</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Voulez-vous vraiment quitter cette page&#xa0;? Les modifications que vous avez apportées risquent de ne pas être enregistrées.</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>happy</source>
        <extracomment>The face a student shows.</extracomment>
        <translation>content</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>clin d’œil</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>en pleurs</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>endormi</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>A row of the list of waiting students: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1, waiting for %2: %3</source>
        <extracomment>What a screen reader says of a waiting student: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1, attend depuis %2 : %3</translation>
    </message>
    <message>
        <source>%1 · quiet for %2</source>
        <extracomment>A row of the list of quiet students: %1 the name, %2 how long.</extracomment>
        <translation>%1 · silencieux depuis %2</translation>
    </message>
    <message>
        <source>%1 has been quiet for %2</source>
        <extracomment>What a screen reader says of a quiet student: %1 the name, %2 how long.</extracomment>
        <translation>%1 est silencieux depuis %2</translation>
    </message>
    <message>
        <source>(offline)</source>
        <extracomment>After a waiting student who has gone offline.</extracomment>
        <translation>(hors ligne)</translation>
    </message>
    <message>
        <source>now offline</source>
        <extracomment>What a screen reader adds for a waiting student who has gone offline.</extracomment>
        <translation>maintenant hors ligne</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A student&apos;s message quoted in the list.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>How long a student has waited or been quiet, in whole minutes.</extracomment>
        <translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The caption of the button of the waiting students&apos; list.</extracomment>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiet</source>
        <extracomment>The caption of the button of the quiet students&apos; list.</extracomment>
        <translation>
            <numerusform>%n silencieux</numerusform>
            <numerusform>%n silencieux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsPanel</name>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>On a waiting student&apos;s row: write to them in the chat.</extracomment>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>On a waiting student&apos;s row: take them off the list without writing to them.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Write to</source>
        <extracomment>On a quiet student&apos;s row: write to them in the chat.</extracomment>
        <translation>Écrire à</translation>
    </message>
    <message>
        <source>Seen</source>
        <extracomment>On a quiet student&apos;s row: the teacher has seen them; off the list until quiet again.</extracomment>
        <translation>Vu</translation>
    </message>
    <message>
        <source>&amp;Waiting for you</source>
        <translation>&amp;Vous attendent</translation>
    </message>
    <message>
        <source>Someone has waited too long. Show or hide the waiting students (F9)</source>
        <translation>Quelqu’un attend depuis trop longtemps. Afficher ou masquer les élèves en attente (F9)</translation>
    </message>
    <message>
        <source>Show or hide the waiting students (F9)</source>
        <translation>Afficher ou masquer les élèves en attente (F9)</translation>
    </message>
    <message>
        <source>&amp;Quiet (%1)</source>
        <extracomment>The heading of the list of quiet students, with how many it holds.</extracomment>
        <translation>&amp;Silencieux (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>SearchHitModel</name>
    <message>
        <source>Lesson</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>SeatText</name>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>happy</source>
        <translation>joie</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>tristesse</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>clin d’œil</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>en pleurs</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>sommeil</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <translation>%1 (enseignant)</translation>
    </message>
    <message>
        <source>%1, offline</source>
        <translation>%1, hors ligne</translation>
    </message>
    <message>
        <source>%1, online, %2</source>
        <translation>%1, en ligne, %2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>In the status bar after a save: %1 is the file saved.</extracomment>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>TForm_Login</name>
    <message>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>LastName:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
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
    <name>TForm_Main</name>
    <message>
        <source>Transcript</source>
        <translation>Historique de la discussion</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Seat map</source>
        <translation>Plan de classe</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Students with image management permission</source>
        <translation>Élèves ayant le droit de gérer les images</translation>
    </message>
    <message>
        <source>Students online</source>
        <translation>Élèves en ligne</translation>
    </message>
    <message>
        <source>Students with push permission</source>
        <translation>Élèves ayant le droit de diffusion</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Message Board</source>
        <translation>Panneau de messages</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Happy picture file</source>
        <translation>Fichier de l’image «&#xa0;joie&#xa0;»</translation>
    </message>
    <message>
        <source>Sad picture file</source>
        <translation>Fichier de l’image «&#xa0;tristesse&#xa0;»</translation>
    </message>
    <message>
        <source>Winking picture file</source>
        <translation>Fichier de l’image «&#xa0;clin d’œil&#xa0;»</translation>
    </message>
    <message>
        <source>Crying picture file</source>
        <translation>Fichier de l’image «&#xa0;en pleurs&#xa0;»</translation>
    </message>
    <message>
        <source>Browse for the happy picture</source>
        <translation>Choisir l’image «&#xa0;joie&#xa0;»</translation>
    </message>
    <message>
        <source>Browse for the sad picture</source>
        <translation>Choisir l’image «&#xa0;tristesse&#xa0;»</translation>
    </message>
    <message>
        <source>Browse for the winking picture</source>
        <translation>Choisir l’image «&#xa0;clin d’œil&#xa0;»</translation>
    </message>
    <message>
        <source>Browse for the crying picture</source>
        <translation>Choisir l’image «&#xa0;en pleurs&#xa0;»</translation>
    </message>
    <message>
        <source>Preview main page</source>
        <translation>Aperçu de la page principale</translation>
    </message>
    <message>
        <source>Preview audio</source>
        <translation>Aperçu de l’audio</translation>
    </message>
    <message>
        <source>Preview video</source>
        <translation>Aperçu de la vidéo</translation>
    </message>
    <message>
        <source>The folder for face pictures, %1, cannot be created. The lesson goes on without face pictures.</source>
        <translation>Impossible de créer le dossier des images de visage (%1). La séance continue sans images de visage.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Diffuser</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Send (Ctrl+X)</source>
        <translation>Envoyer (Ctrl+X)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Accorder</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>Vérifier le statut</translation>
    </message>
    <message>
        <source>Lesson Report...</source>
        <translation>Bilan de la séance...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Save as Web Page...</source>
        <translation>Enregistrer en page web...</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Texte enrichi RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>JPEG Files</source>
        <translation>Fichiers JPEG</translation>
    </message>
    <message>
        <source>24 bits Bitmap Files</source>
        <translation>Fichiers bitmap 24 bits</translation>
    </message>
    <message>
        <source>Chatting Room</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Manage Face Image</source>
        <translation>Images de visage</translation>
    </message>
    <message>
        <source>Push Permission</source>
        <translation>Droits de diffusion</translation>
    </message>
    <message>
        <source>Meeting Information</source>
        <translation>Infos de réunion</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Last event</source>
        <translation>Dernier événement</translation>
    </message>
    <message>
        <source>Pointer position</source>
        <translation>Position du pointeur</translation>
    </message>
    <message>
        <source>Lesson Archive...</source>
        <translation>Archive des séances...</translation>
    </message>
</context>
<context>
    <name>TForm_Select</name>
    <message>
        <source>Select:</source>
        <translation>Sélection&#xa0;:</translation>
    </message>
    <message>
        <source>Please Select the Courses:</source>
        <translation>Veuillez sélectionner les cours&#xa0;:</translation>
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
        <translation>Décompte de la classe</translation>
    </message>
    <message>
        <source>%1 of %2 online</source>
        <translation>%1 sur %2 en ligne</translation>
    </message>
    <message>
        <source>%1% answered (%2 of %3)</source>
        <translation>%1&#xa0;% de réponses (%2 sur %3)</translation>
    </message>
    <message>
        <source>Quick poll</source>
        <translation>Sondage éclair</translation>
    </message>
    <message>
        <source>Count the Yes and No answers from now on. Nothing is sent to anyone.</source>
        <translation>Compter dès maintenant les réponses Oui et Non. Rien n’est envoyé à personne.</translation>
    </message>
    <message>
        <source>Last poll:</source>
        <translation>Dernier sondage&#xa0;:</translation>
    </message>
    <message>
        <source>Stop poll</source>
        <translation>Arrêter le sondage</translation>
    </message>
    <message>
        <source>%1% answered</source>
        <translation>%1&#xa0;% de réponses</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>the share of the class that answered, when there is no room for words</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TcpClient</name>
    <message>
        <source>Socket Error # %1
%2</source>
        <translation>Erreur de socket n°&#xa0;%1
%2</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>Connexion fermée normalement.</translation>
    </message>
    <message>
        <source>Host not found: %1 (%2)</source>
        <translation>Hôte introuvable&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>the lookup took too long</source>
        <translation>la résolution du nom a pris trop de temps</translation>
    </message>
</context>
<context>
    <name>TermAttendanceDialog</name>
    <message>
        <source>Term Attendance</source>
        <translation>Présences du trimestre</translation>
    </message>
    <message>
        <source>&amp;Course:</source>
        <translation>&amp;Cours :</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Impossible d’écrire la trace dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link.</source>
        <translation>c’est un lien symbolique.</translation>
    </message>
    <message>
        <source>it is not a file of your own.</source>
        <translation>ce n’est pas un fichier qui vous appartient.</translation>
    </message>
</context>
<context>
    <name>TranscriptFindBar</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Rechercher dans l’historique</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Résultat précédent (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Résultat suivant (F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Escape)</translation>
    </message>
</context>
<context>
    <name>WhiteboardController</name>
    <message>
        <source>Undo Last Shape</source>
        <translation>Annuler la dernière forme</translation>
    </message>
    <message>
        <source>Save Board as PNG...</source>
        <translation>Enregistrer le tableau en PNG...</translation>
    </message>
    <message>
        <source>Origin: (%1, %2)</source>
        <translation>Origine&#xa0;: (%1, %2)</translation>
    </message>
    <message>
        <source>Current: (%1, %2)</source>
        <translation>Actuel&#xa0;: (%1, %2)</translation>
    </message>
    <message>
        <source>Input Box:</source>
        <translation>Saisie de texte&#xa0;:</translation>
    </message>
    <message>
        <source>please input the text on the graph</source>
        <translation>Veuillez saisir le texte à placer sur le tableau</translation>
    </message>
    <message>
        <source>PNG image(*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The board picture cannot be encoded as PNG.</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». L’image du tableau ne peut pas être encodée en PNG.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
</context>
<context>
    <name>WhiteboardPage</name>
    <message>
        <source>DrawTools</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation>Style de trait</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Trait pointillé</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>BrushStyle</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Solid fill</source>
        <translation>Remplissage plein</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Sans remplissage</translation>
    </message>
    <message>
        <source>Cross-hatched fill</source>
        <translation>Hachures croisées</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>WhiteBoard Tool </source>
        <translation>Outils du tableau blanc </translation>
    </message>
    <message>
        <source>Custom Colour...</source>
        <translation>Couleur personnalisée...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Couleurs système</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message numerus="yes">
        <source>%n new messages</source>
        <translation>
            <numerusform>%n nouveau message</numerusform>
            <numerusform>%n nouveaux messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>Impossible de charger l’image %1</translation>
    </message>
</context>
<context>
    <name>WireCharset</name>
    <message>
        <source>These characters cannot be sent to the classroom: %1 (the classroom uses %2).</source>
        <translation>Ces caractères ne peuvent pas être envoyés à la classe&#xa0;: %1 (la classe utilise %2).</translation>
    </message>
</context>
</TS>
