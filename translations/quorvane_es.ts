<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>There is nothing to search for.</source>
        <translation>No hay nada que buscar.</translation>
    </message>
    <message>
        <source>There is no lesson %1 in the archive.</source>
        <translation>No hay ninguna clase %1 en el archivo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>A date is written as yyyy-MM-dd, 2024-09-30 for example.</source>
        <translation>Las fechas se escriben como yyyy-MM-dd, por ejemplo 2024-09-30.</translation>
    </message>
    <message>
        <source>Lesson %1 is removed from the archive.</source>
        <translation>La clase %1 se ha eliminado del archivo.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Give one of --lessons, --export-lesson, --search, --attendance and --forget-lesson at a time.</source>
        <translation>Indique solo una de --lessons, --export-lesson, --search, --attendance y --forget-lesson a la vez.</translation>
    </message>
    <message>
        <source>Say where to write with --to.</source>
        <translation>Indique con --to dónde escribir.</translation>
    </message>
    <message>
        <source>%1 is no lesson number.</source>
        <translation>%1 no es un número de clase.</translation>
    </message>
    <message>
        <source>Lesson %1 is being recorded now.</source>
        <translation>La clase %1 se está grabando ahora.</translation>
    </message>
    <message>
        <source>the file cannot be switched to write-ahead logging</source>
        <translation>el archivo no se puede pasar al registro de escritura anticipada</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo de clases %1: %2</translation>
    </message>
    <message>
        <source>The lesson archive %1 was written by a newer version of the program (layout %2; this one knows %3). It is left as it is: nothing is read from it or written to it.</source>
        <translation>El archivo de clases %1 lo escribió una versión más reciente del programa (estructura %2; esta conoce la %3). Se deja como está: no se lee ni se escribe nada en él.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>en su lugar hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>it is no database</source>
        <translation>no es una base de datos</translation>
    </message>
    <message>
        <source>the database&apos;s own check fails</source>
        <translation>la comprobación propia de la base de datos falla</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>está dañado y no se puede apartar</translation>
    </message>
    <message>
        <source>the lesson&apos;s lock %1 cannot be taken</source>
        <translation>no se puede tomar el bloqueo %1 de la clase</translation>
    </message>
    <message>
        <source>The lesson archive cannot keep up with the lesson (the disk is too slow); the rest of the lesson is not archived.</source>
        <translation>El archivo de clases no da abasto con la clase (el disco es demasiado lento); el resto de la clase no se archiva.</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo de clases %1: %2</translation>
    </message>
    <message>
        <source>There is no lesson of %1 in the archive.</source>
        <translation>No hay ninguna clase de %1 en el archivo.</translation>
    </message>
    <message>
        <source>Its courses: %1.</source>
        <translation>Cursos del archivo: %1.</translation>
    </message>
</context>
<context>
    <name>Attendance</name>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>First online</source>
        <translation>Primera conexión</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Última conexión</translation>
    </message>
    <message>
        <source>Minutes online</source>
        <translation>Minutos en línea</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Arrived late</source>
        <translation>Llegó tarde</translation>
    </message>
    <message>
        <source>Left early</source>
        <translation>Se fue antes</translation>
    </message>
</context>
<context>
    <name>AttendanceController</name>
    <message>
        <source>Save Attendance...</source>
        <translation>Guardar asistencia...</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>The attendance report could not be saved: %1</source>
        <translation>No se pudo guardar el informe de asistencia: %1</translation>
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
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>ChatColors</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Verde pálido</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris medio</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Título activo</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Título inactivo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Marco de ventana</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto de menú</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto de ventana</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texto de título</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borde activo</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borde inactivo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Área de trabajo de la aplicación</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texto resaltado</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Superficie de botón</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra de botón</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texto atenuado</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto de botón</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texto de título inactivo</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Brillo de botón</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texto de información</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fondo de información</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Elemento bajo el puntero</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Degradado de título activo</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Degradado de título inactivo</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Resaltado de menú</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Can not Send Empty message!</source>
        <translation>No se puede enviar un mensaje vacío.</translation>
    </message>
    <message>
        <source>To use the Audio function,please go to %1 download Microsoft Speech API!</source>
        <translation>Para usar la función Audio, descargue Microsoft Speech API desde %1.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Do you want to save the transcript?</source>
        <translation>¿Desea guardar el historial del chat?</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
</context>
<context>
    <name>ChatMessages</name>
    <message>
        <source>[Audio from %1 %2 in private]</source>
        <translation>[Audio de %1 %2 en privado]</translation>
    </message>
    <message>
        <source>[Audio from %1 %2]</source>
        <translation>[Audio de %1 %2]</translation>
    </message>
    <message>
        <source>[%1 %2 in private]</source>
        <translation>[%1 %2 en privado]</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>[Audio %1 %2 to %3 in private]</source>
        <translation>[Audio %1 %2 a %3 en privado]</translation>
    </message>
    <message>
        <source>[%1 %2 to %3 in private]</source>
        <translation>[%1 %2 a %3 en privado]</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>Instant Message</source>
        <translation>Mensajería instantánea</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>TO:</source>
        <translation>PARA:</translation>
    </message>
    <message>
        <source>Send (Ctrl+S)</source>
        <translation>Enviar (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>ClassSession</name>
    <message>
        <source>Connecting to the name server...</source>
        <translation>Conectando con el servidor de nombres...</translation>
    </message>
    <message>
        <source>Error:No Name Server found. Please use Configuration Tool to specify a Name Server!</source>
        <translation>Error: no se encontró ningún servidor de nombres. Indique uno con la herramienta de configuración.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Lost Network Connection! Please check your network and restart the tool.</source>
        <translation>Se perdió la conexión de red. Compruebe la red y reinicie el programa.</translation>
    </message>
    <message>
        <source>Dropped an over-long message from the server.</source>
        <translation>Se descartó un mensaje demasiado largo recibido del servidor.</translation>
    </message>
    <message>
        <source>Last msg by: %1 %2</source>
        <translation>Último mensaje de: %1 %2</translation>
    </message>
    <message>
        <source>Connecting to the communication server...</source>
        <translation>Conectando con el servidor de comunicaciones...</translation>
    </message>
    <message>
        <source>No Communication Server found. Please contact Administrator.</source>
        <translation>No se encontró el servidor de comunicaciones. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Connecting to the image server...</source>
        <translation>Conectando con el servidor de imágenes...</translation>
    </message>
    <message>
        <source>No Image Server found. Please contact Administrator.</source>
        <translation>No se encontró el servidor de imágenes. Póngase en contacto con el administrador.</translation>
    </message>
</context>
<context>
    <name>ClassTally</name>
    <message>
        <source>; %1 of %2 online</source>
        <translation>; %1 de %2 en línea</translation>
    </message>
    <message>
        <source>Poll: Yes %1, No %2, no answer %3</source>
        <translation>Sondeo: Sí %1, No %2, sin respuesta %3</translation>
    </message>
</context>
<context>
    <name>ClassroomPage</name>
    <message>
        <source>Happy</source>
        <translation>Alegre</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>Guiñando</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Llorando</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&quot;%1&quot; no es un valor booleano válido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Read the name server&apos;s address from FILE instead of config_teacher.ini; the face pictures are then kept in the folder of FILE.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Lee la dirección del servidor de nombres desde FILE en lugar de config_teacher.ini; en ese caso, las imágenes de caras se guardan en la carpeta de FILE.</translation>
    </message>
    <message>
        <source>Append every line exchanged with the servers and the messenger to FILE, with a time stamp; passwords are shown as ***.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Añade a FILE cada línea intercambiada con los servidores y con el programa de mensajería, con su marca de tiempo; las contraseñas se muestran como ***.</translation>
    </message>
    <message>
        <source>Show the program in the language CODE (de or zh_CN, for example; en for English) instead of the desktop&apos;s language.</source>
        <extracomment>CODE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Muestra el programa en el idioma CODE (por ejemplo, de o zh_CN; en para inglés) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>The teacher&apos;s client of a networked virtual classroom.</source>
        <translation>Cliente del docente para un aula virtual en red.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Open the settings: the name server, the classroom&apos;s character set, the language and what is kept of the lessons.</source>
        <translation>Abrir la configuración: el servidor de nombres, el juego de caracteres del aula, el idioma y lo que se conserva de las clases.</translation>
    </message>
    <message>
        <source>With --settings: change the settings of everybody on this computer (needs an administrator).</source>
        <translation>Con --settings: cambiar la configuración de todos en este ordenador (necesita un administrador).</translation>
    </message>
    <message>
        <source>List the lessons in the archive, newest first.</source>
        <translation>Lista las clases del archivo, las más recientes primero.</translation>
    </message>
    <message>
        <source>Write the transcript, attendance and report of lesson ID into the folder given with --to.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Escribe el historial, la asistencia y el informe de la clase ID en la carpeta indicada con --to.</translation>
    </message>
    <message>
        <source>List the transcript lines of every archived lesson that hold the words of TEXT.</source>
        <extracomment>TEXT is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Lista las líneas del historial de todas las clases archivadas que contienen las palabras de TEXT.</translation>
    </message>
    <message>
        <source>Write the attendance of every archived lesson of COURSE, as CSV, to the file given with --to.</source>
        <extracomment>COURSE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Escribe la asistencia de todas las clases archivadas de COURSE, en CSV, en el archivo indicado con --to.</translation>
    </message>
    <message>
        <source>Remove lesson ID from the archive completely.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Elimina la clase ID del archivo por completo.</translation>
    </message>
    <message>
        <source>Where --export-lesson and --attendance write.</source>
        <extracomment>PATH is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Dónde escriben --export-lesson y --attendance.</translation>
    </message>
    <message>
        <source>With --attendance: from DATE on (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Con --attendance: desde DATE (yyyy-MM-dd).</translation>
    </message>
    <message>
        <source>With --attendance: up to DATE (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>Con --attendance: hasta DATE (yyyy-MM-dd).</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 cannot be used: the classroom needs one of %3; %4 is used.</source>
        <translation>El juego de caracteres &quot;%1&quot; del ajuste CharacterSet de la sección [Wire] de %2 no se puede usar: el aula necesita uno de estos: %3; se usa %4.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 is not known; %3 is used.</source>
        <translation>El juego de caracteres &quot;%1&quot; del ajuste CharacterSet de la sección [Wire] de %2 es desconocido; se usa %3.</translation>
    </message>
</context>
<context>
    <name>CourseController</name>
    <message>
        <source>Blocked: %1</source>
        <translation>Bloqueado: %1</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>Course URL(Text, Video, Audio)</source>
        <translation>URL del curso (texto, video, audio)</translation>
    </message>
    <message>
        <source>Main Page:</source>
        <translation>Página principal:</translation>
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
        <translation>Marque al menos una expresión.</translation>
    </message>
    <message>
        <source>The face pictures are being received from the server. Please try again when that is over.</source>
        <translation>Se están recibiendo las imágenes de caras desde el servidor. Vuelva a intentarlo cuando termine la recepción.</translation>
    </message>
    <message>
        <source>File should be provided for checked emotion</source>
        <translation>Indique un archivo para cada expresión marcada.</translation>
    </message>
    <message>
        <source>file not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Selected face images have been uploaded to the server.</source>
        <translation>Las imágenes de caras seleccionadas se han subido al servidor.</translation>
    </message>
    <message>
        <source>Do you want to delete your selected face images?</source>
        <translation>¿Desea eliminar las imágenes de caras seleccionadas?</translation>
    </message>
    <message>
        <source>Selected face images have been deleted.</source>
        <translation>Se han eliminado las imágenes de caras seleccionadas.</translation>
    </message>
    <message>
        <source>Local face images are now consistent with server.</source>
        <translation>Las imágenes de caras locales ya coinciden con las del servidor.</translation>
    </message>
    <message>
        <source>Receiving face pictures...</source>
        <translation>Recibiendo imágenes de caras...</translation>
    </message>
    <message>
        <source>Receiving face pictures: %1 of %2</source>
        <translation>Recibiendo imágenes de caras: %1 de %2</translation>
    </message>
</context>
<context>
    <name>FaceImagesPage</name>
    <message>
        <source>Face Images</source>
        <translation>Imágenes de caras</translation>
    </message>
    <message>
        <source>Happy :</source>
        <translation>Alegre:</translation>
    </message>
    <message>
        <source>Sad :</source>
        <translation>Triste:</translation>
    </message>
    <message>
        <source>Winking :</source>
        <translation>Guiñando:</translation>
    </message>
    <message>
        <source>Crying :</source>
        <translation>Llorando:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Descargar todas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>Cannot read the bitmap %1: the picture is too large (%2 x %3 pixels)</source>
        <translation>No se puede leer el mapa de bits %1: la imagen es demasiado grande (%2 x %3 píxeles)</translation>
    </message>
    <message>
        <source>Cannot read the bitmap %1: %2</source>
        <translation>No se puede leer el mapa de bits %1: %2</translation>
    </message>
    <message>
        <source>Cannot scale a picture of %1 x %2 to %3 x %4</source>
        <translation>No se puede escalar una imagen de %1 x %2 a %3 x %4</translation>
    </message>
</context>
<context>
    <name>Form_Lessons</name>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Words in any lesson&apos;s transcript</source>
        <translation>Palabras del historial de cualquier clase</translation>
    </message>
    <message>
        <source>&amp;Term attendance...</source>
        <translation>Asistencia del &amp;trimestre...</translation>
    </message>
    <message>
        <source>Lines found</source>
        <translation>Líneas encontradas</translation>
    </message>
    <message>
        <source>Lesson report</source>
        <translation>Informe de clase</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Guardar como página &amp;web...</translation>
    </message>
    <message>
        <source>Export T&amp;ranscript...</source>
        <translation>Exportar &amp;historial...</translation>
    </message>
    <message>
        <source>Export &amp;Attendance...</source>
        <translation>Exportar &amp;asistencia...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No lesson has been archived yet.</source>
        <translation>Todavía no se ha archivado ninguna clase.</translation>
    </message>
    <message>
        <source>Choose a lesson to see its report.</source>
        <translation>Elija una clase para ver su informe.</translation>
    </message>
    <message>
        <source>The report could not be shown.</source>
        <translation>No se pudo mostrar el informe.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>The first %1 lines found are listed.</source>
        <translation>Se muestran las primeras %1 líneas encontradas.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) found.</source>
        <translation>
            <numerusform>%n línea encontrada.</numerusform>
            <numerusform>%n líneas encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Imprimiendo el informe de clase en %1...</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>No se pudo maquetar el informe para imprimirlo.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Form_Report</name>
    <message>
        <source>Lesson report</source>
        <translation>Informe de clase</translation>
    </message>
    <message>
        <source>Include the whole &amp;transcript</source>
        <translation>Incluir todo el &amp;historial</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>Guardar como página &amp;web...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
</context>
<context>
    <name>Form_Settings</name>
    <message>
        <source>Quorvane Settings</source>
        <translation>Configuración de Quorvane</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Servidor de nombres</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Pro&amp;bar</translation>
    </message>
    <message>
        <source>Try whether the name server answers at this address</source>
        <translation>Comprobar si el servidor de nombres responde en esta dirección</translation>
    </message>
    <message>
        <source>Test tries whether the name server answers at this address.</source>
        <translation>«Probar» comprueba si el servidor de nombres responde en esta dirección.</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>The character set of the text exchanged with the classroom: ask the school&apos;s administrator which one its servers use</source>
        <translation>El juego de caracteres de los textos intercambiados con el aula: pregunte al administrador de la escuela cuál usan sus servidores</translation>
    </message>
    <message>
        <source>&amp;Character set:</source>
        <translation>&amp;Juego de caracteres:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Lesson records</source>
        <translation>Registros de las clases</translation>
    </message>
    <message>
        <source>&amp;Save the attendance and lesson reports when the window closes</source>
        <translation>&amp;Guardar los informes de asistencia y de clase al cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Keep the lessons in the archive</source>
        <translation>&amp;Conservar las clases en el archivo</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>&amp;Delete lessons after:</source>
        <translation>Bo&amp;rrar las clases después de:</translation>
    </message>
    <message>
        <source>Saved for everybody on this computer in %1</source>
        <translation>Guardado para todos en este ordenador en %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: type a whole number from 1 to 65535, the port the school&apos;s administrator gave you.</source>
        <translation>«%1» no es un puerto: escriba un número entero de 1 a 65535, el puerto que le dio el administrador de la escuela.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server as host.</source>
        <translation>Escriba como host el nombre o la dirección del servidor de nombres.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>The settings of everybody on this computer need an administrator: start the tool with sudo quorvane --settings --system.</source>
        <translation>La configuración de todos en este ordenador necesita un administrador: inicie la herramienta con sudo quorvane --settings --system.</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server first.</source>
        <translation>Escriba primero el nombre o la dirección del servidor de nombres.</translation>
    </message>
    <message>
        <source>Trying %1, port %2 ...</source>
        <translation>Probando %1, puerto %2 ...</translation>
    </message>
</context>
<context>
    <name>ImageServerStream</name>
    <message>
        <source>The image server announced %1 face images</source>
        <translation>El servidor de imágenes anunció %1 imágenes de caras</translation>
    </message>
    <message>
        <source>The image server sent a file name of more than %1 bytes</source>
        <translation>El servidor de imágenes envió un nombre de archivo de más de %1 bytes</translation>
    </message>
    <message>
        <source>The image server sent a face image of %1 bytes</source>
        <translation>El servidor de imágenes envió una imagen de cara de %1 bytes</translation>
    </message>
</context>
<context>
    <name>ImageTransfer</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>La conexión se cerró correctamente.</translation>
    </message>
    <message>
        <source>Cannot move %1 aside to %2</source>
        <translation>No se puede mover %1 provisionalmente a %2</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>The image server stopped answering. The local face images were left as they were.</source>
        <translation>El servidor de imágenes dejó de responder. Las imágenes de caras locales no se han modificado.</translation>
    </message>
</context>
<context>
    <name>JpegCodec</name>
    <message>
        <source>JPEG error: the file is empty</source>
        <translation>Error de JPEG: el archivo está vacío</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Error de JPEG: %1</translation>
    </message>
    <message>
        <source>JPEG error: the picture is too large (%1 x %2 pixels)</source>
        <translation>Error de JPEG: la imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>JPEG error: not enough memory for %1 x %2 pixels</source>
        <translation>Error de JPEG: no hay memoria suficiente para %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>JPEG error: there is no picture to write</source>
        <translation>Error de JPEG: no hay ninguna imagen que escribir</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; the program shows its English texts. Translations: %2.</source>
        <translation>No hay traducción para &quot;%1&quot;; el programa muestra sus textos en inglés. Traducciones: %2.</translation>
    </message>
</context>
<context>
    <name>LazyBrowser</name>
    <message>
        <source>Web pages cannot be shown here: this display offers no OpenGL, which the browser needs. The rest of the program works as usual.</source>
        <translation>Aquí no se pueden mostrar páginas web: esta pantalla no ofrece OpenGL, que el navegador necesita. El resto del programa funciona como siempre.</translation>
    </message>
</context>
<context>
    <name>LessonArchiveController</name>
    <message>
        <source>%1 The lesson goes on without the lesson archive.</source>
        <translation>%1 La clase continúa sin el archivo de clases.</translation>
    </message>
    <message>
        <source>The lesson archive was damaged. It is kept as %1, and a new archive records the lessons from now on.</source>
        <translation>El archivo de clases estaba dañado. Se conserva como %1, y un archivo nuevo registra las clases a partir de ahora.</translation>
    </message>
    <message>
        <source>%1, begun %2</source>
        <translation>%1, iniciada el %2</translation>
    </message>
    <message>
        <source>%1: its attendance and lesson report are saved in %2.</source>
        <translation>%1: su asistencia y su informe de clase se han guardado en %2.</translation>
    </message>
    <message>
        <source>%1: its reports could not be saved (%2).</source>
        <translation>%1: no se pudieron guardar sus informes (%2).</translation>
    </message>
    <message>
        <source>%1: it is kept in the lesson archive (Lesson Archive...).</source>
        <translation>%1: se conserva en el archivo de clases (Archivo de clases...).</translation>
    </message>
    <message numerus="yes">
        <source>The program ended during a lesson last time, so the lesson was interrupted:</source>
        <translation>
            <numerusform>El programa terminó la última vez durante una clase, así que la clase quedó interrumpida:</numerusform>
            <numerusform>El programa terminó la última vez durante una clase, así que las clases quedaron interrumpidas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonListModel</name>
    <message>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
    <message>
        <source>link lost</source>
        <translation>conexión perdida</translation>
    </message>
    <message>
        <source>ended by the server</source>
        <translation>terminada por el servidor</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curso</translation>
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
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentes</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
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
        <translation>%1 h %2 min</translation>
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
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>When each student was online</source>
        <translation>Cuándo estuvo en línea cada alumno</translation>
    </message>
    <message>
        <source>never online</source>
        <extracomment>In the chart of when each student was online, for a student who never was.</extracomment>
        <translation>nunca estuvo en línea</translation>
    </message>
    <message>
        <source>%1: online %2 to %3</source>
        <extracomment>%1 is a student&apos;s name, %2 and %3 are times of day.</extracomment>
        <translation>%1: en línea de %2 a %3</translation>
    </message>
    <message>
        <source>Online time of each student from the start to the end of the lesson.</source>
        <translation>Tiempo en línea de cada alumno desde el inicio hasta el final de la clase.</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>Intervenciones</translation>
    </message>
    <message>
        <source>public</source>
        <extracomment>The legend of the messages chart: messages to the whole class.</extracomment>
        <translation>públicos</translation>
    </message>
    <message>
        <source>private to the teacher</source>
        <extracomment>The legend of the messages chart: messages only the teacher received.</extracomment>
        <translation>privados al docente</translation>
    </message>
    <message>
        <source>Messages written by each student</source>
        <translation>Mensajes escritos por cada alumno</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <extracomment>%1 is the name of someone who wrote but is not a student of the class.</extracomment>
        <translation>%1 (no está en la lista de la clase)</translation>
    </message>
    <message>
        <source>%1 (%2 private)</source>
        <extracomment>The messages a student wrote: %1 in all, %2 of them private to the teacher.</extracomment>
        <translation>%1 (privados: %2)</translation>
    </message>
    <message>
        <source>Chat messages each student wrote in this lesson.</source>
        <translation>Mensajes de chat que escribió cada alumno en esta clase.</translation>
    </message>
    <message>
        <source>Every student wrote at least once.</source>
        <translation>Todos los alumnos escribieron al menos una vez.</translation>
    </message>
    <message>
        <source>Never wrote</source>
        <extracomment>The heading of the list of students who wrote no chat message.</extracomment>
        <translation>Nunca escribieron</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reacciones</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n change of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n cambio de cara, el primero de esta clase; solo se conservan los más recientes.</numerusform>
            <numerusform>Se omiten los primeros %n cambios de cara de esta clase; solo se conservan los más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n changes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n cambio de cara, el primero de esta clase; solo se conservan los más recientes.</numerusform>
            <numerusform>Se omiten los primeros %n cambios de cara de esta clase; solo se conservan los más recientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>poll</source>
        <extracomment>The legend of the reactions chart: the time a quick poll was open.</extracomment>
        <translation>sondeo</translation>
    </message>
    <message>
        <source>Students showing each face during the lesson</source>
        <translation>Alumnos que muestran cada cara durante la clase</translation>
    </message>
    <message>
        <source>Poll %1: %2</source>
        <extracomment>%1 is the number of the poll in the lesson, %2 its result.</extracomment>
        <translation>Sondeo %1: %2</translation>
    </message>
    <message>
        <source>students</source>
        <extracomment>The label of the reactions chart&apos;s vertical axis: how many students show a face.</extracomment>
        <translation>alumnos</translation>
    </message>
    <message>
        <source>At the end: %1.</source>
        <extracomment>%1 is how many students showed each face when the lesson ended.</extracomment>
        <translation>Al final: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n change of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>Se registró %n cambio de cara de un alumno.</numerusform>
            <numerusform>Se registraron %n cambios de cara de los alumnos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>Se registró %n cambio de cara de un alumno.</numerusform>
            <numerusform>Se registraron %n cambios de cara de los alumnos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick polls</source>
        <translation>Sondeos rápidos</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n poll of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n sondeo, el primero de esta clase; solo se conservan los más recientes.</numerusform>
            <numerusform>Se omiten los primeros %n sondeos de esta clase; solo se conservan los más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n polls of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n sondeo, el primero de esta clase; solo se conservan los más recientes.</numerusform>
            <numerusform>Se omiten los primeros %n sondeos de esta clase; solo se conservan los más recientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No poll in this lesson.</source>
        <translation>No hubo sondeos en esta clase.</translation>
    </message>
    <message>
        <source>Asked</source>
        <extracomment>A column of the polls table: when the poll was asked.</extracomment>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>A column of the polls table: when the poll was closed.</extracomment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column of the polls table: the answers the poll got.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the list of course material pushed: this address was not given.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Course material</source>
        <translation>Material del curso</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n push of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n publicación, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n publicaciones de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n pushes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n publicación, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n publicaciones de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No course material was pushed.</source>
        <translation>No se publicó material del curso.</translation>
    </message>
    <message>
        <source>Pushed to the class</source>
        <translation>Publicado para la clase</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Course material pushed to the teacher: %1 is who pushed it.</extracomment>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Main page</source>
        <extracomment>The web page of pushed course material.</extracomment>
        <translation>Página principal</translation>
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
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>The whiteboard was not used.</source>
        <translation>No se usó la pizarra.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n board of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n imagen de pizarra, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n imágenes de pizarra de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n boards of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n imagen de pizarra, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n imágenes de pizarra de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent at %1</source>
        <extracomment>The caption of a board sent to the class: %1 is the time of day.</extracomment>
        <translation>Enviada a las %1</translation>
    </message>
    <message>
        <source>At the end of the lesson, %1</source>
        <extracomment>The caption of the board as the lesson ended: %1 is the time of day.</extracomment>
        <translation>Al final de la clase, %1</translation>
    </message>
    <message>
        <source>Chat transcript</source>
        <translation>Historial del chat</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n line of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n línea del chat, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n líneas del chat de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n lines of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n línea del chat, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n líneas del chat de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody wrote in the chat.</source>
        <translation>Nadie escribió en el chat.</translation>
    </message>
    <message>
        <source>Lesson report: %1</source>
        <extracomment>The page&apos;s heading: %1 is the course.</extracomment>
        <translation>Informe de clase: %1</translation>
    </message>
    <message>
        <source>(still running)</source>
        <extracomment>After the time the report was made, for a lesson that has not ended.</extracomment>
        <translation>(en curso)</translation>
    </message>
    <message>
        <source>Course</source>
        <extracomment>The course the lesson belongs to.</extracomment>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the lesson.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The time of day the lesson started.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The time of day the lesson ended.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 students were present of the %2 on the class list.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Students present</source>
        <translation>Alumnos presentes</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the table of contents, for screen readers.</extracomment>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The title of the page: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Informe de clase: %1, %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation, as the lang attribute of a web page wants it (de, fr, es, pl, zh-CN).</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <extracomment>%1 is the name of the teacher, whose own messages the server hands back.</extracomment>
        <translation>%1 (docente)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n question of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite de los tiempos de espera %n pregunta, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten de los tiempos de espera las primeras %n preguntas de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n questions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite de los tiempos de espera %n pregunta, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten de los tiempos de espera las primeras %n preguntas de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question asked.</source>
        <translation>
            <numerusform>%n pregunta hecha.</numerusform>
            <numerusform>%n preguntas hechas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions asked.</source>
        <translation>
            <numerusform>%n pregunta hecha.</numerusform>
            <numerusform>%n preguntas hechas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answered.</source>
        <translation>
            <numerusform>%n respondida.</numerusform>
            <numerusform>%n respondidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>What the teacher did</source>
        <translation>Lo que hizo el profesor</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n action of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n acción, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n acciones de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n actions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>Se omite %n acción, la primera de esta clase; solo se conservan las más recientes.</numerusform>
            <numerusform>Se omiten las primeras %n acciones de esta clase; solo se conservan las más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n line; it is left out of this report.</source>
        <translation>
            <numerusform>El historial tenía %n línea; no se incluye en este informe.</numerusform>
            <numerusform>El historial tenía %n líneas; no se incluyen en este informe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n lines; they are left out of this report.</source>
        <translation>
            <numerusform>El historial tenía %n línea; no se incluye en este informe.</numerusform>
            <numerusform>El historial tenía %n líneas; no se incluyen en este informe.</numerusform>
        </translation>
    </message>
    <message>
        <source>No student asked a question.</source>
        <translation>Ningún alumno hizo una pregunta.</translation>
    </message>
    <message>
        <source>Median wait</source>
        <extracomment>How long the median answered question waited for the teacher.</extracomment>
        <translation>Espera mediana</translation>
    </message>
    <message>
        <source>Longest wait</source>
        <extracomment>How long the answered question that waited longest waited.</extracomment>
        <translation>Espera más larga</translation>
    </message>
    <message>
        <source>Still waiting at the end</source>
        <extracomment>The heading of the students still waiting for the teacher when the lesson ended.</extracomment>
        <translation>Aún esperando al final</translation>
    </message>
    <message>
        <source>since %1 (%2)</source>
        <extracomment>A student still waiting at the end: %1 since when, %2 for how long.</extracomment>
        <translation>desde las %1 (%2)</translation>
    </message>
    <message>
        <source>Quiet longest: %1, %2 from %3</source>
        <extracomment>The student who stayed quiet longest: %1 the name, %2 how long, %3 since when.</extracomment>
        <translation>Más tiempo en silencio: %1, %2 desde las %3</translation>
    </message>
    <message>
        <source>Meeting sheet sent</source>
        <translation>Hoja de reunión enviada</translation>
    </message>
    <message>
        <source>Purpose</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Meeting date</source>
        <extracomment>A field of the meeting sheet: the day of the meeting.</extracomment>
        <translation>Fecha de la reunión</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Orden del día</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>Conclusión</translation>
    </message>
    <message>
        <source>Push permission granted to %1</source>
        <translation>Permiso de envío concedido a %1</translation>
    </message>
    <message>
        <source>Push permission revoked from %1</source>
        <translation>Permiso de envío retirado a %1</translation>
    </message>
    <message>
        <source>Image management granted to %1</source>
        <translation>Gestión de imágenes concedida a %1</translation>
    </message>
    <message>
        <source>Image management revoked from %1</source>
        <translation>Gestión de imágenes retirada a %1</translation>
    </message>
    <message>
        <source>Private talking disabled</source>
        <translation>Conversación privada desactivada</translation>
    </message>
    <message>
        <source>Private talking allowed</source>
        <translation>Conversación privada permitida</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched on</source>
        <translation>Envíos solo al profesor activados</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched off</source>
        <translation>Envíos solo al profesor desactivados</translation>
    </message>
    <message>
        <source>Course material pushed to the class</source>
        <translation>Material del curso enviado a la clase</translation>
    </message>
    <message>
        <source>Board sent to the class</source>
        <translation>Pizarra enviada a la clase</translation>
    </message>
    <message>
        <source>The teacher sent nothing and changed no permission.</source>
        <translation>El profesor no envió nada ni cambió ningún permiso.</translation>
    </message>
</context>
<context>
    <name>LessonReportController</name>
    <message>
        <source>Cannot create a temporary folder for the lesson report</source>
        <translation>No se puede crear una carpeta temporal para el informe de clase</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The report could not be laid out for printing.</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. No se pudo dar formato al informe para imprimirlo.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>No se puede crear el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The lesson report could not be saved: %1</source>
        <translation>No se pudo guardar el informe de clase: %1</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The report window&apos;s title: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>Informe de clase: %1, %2</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>Imprimiendo el informe de clase en %1...</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>Meeting Information</source>
        <translation>Datos de la reunión</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Orden del día</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Conclusiones</translation>
    </message>
</context>
<context>
    <name>MessengerController</name>
    <message>
        <source>Please sign in Skype using name : %1</source>
        <translation>Inicie sesión en Skype con el nombre: %1</translation>
    </message>
    <message>
        <source>Login into Skype, functions available now!</source>
        <translation>Sesión iniciada en Skype: las funciones ya están disponibles.</translation>
    </message>
    <message>
        <source>No permission to manipulate Skype!</source>
        <translation>No hay permiso para controlar Skype.</translation>
    </message>
    <message>
        <source>Retrieving your  status ...</source>
        <translation>Obteniendo su estado...</translation>
    </message>
    <message>
        <source>Your Skype status is online!</source>
        <translation>Su estado en Skype es: en línea.</translation>
    </message>
    <message>
        <source>Your Skype status is offline!</source>
        <translation>Su estado en Skype es: sin conexión.</translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Message Board</source>
        <translation>Panel de mensajes</translation>
    </message>
    <message>
        <source>Please sign in Skype first!</source>
        <translation>Primero inicie sesión en Skype.</translation>
    </message>
    <message>
        <source>Messenger presence</source>
        <translation>Presencia en el mensajero</translation>
    </message>
    <message>
        <source>Sign in, then check that you are online.</source>
        <translation>Inicie sesión y compruebe después que está en línea.</translation>
    </message>
</context>
<context>
    <name>NameServerProbe</name>
    <message>
        <source>No answer from %1, port %2, within %3 seconds: the computer may be off, or a firewall may drop the connection.</source>
        <translation>Sin respuesta de %1, puerto %2, en %3 segundos: puede que el ordenador esté apagado o que un cortafuegos descarte la conexión.</translation>
    </message>
    <message>
        <source>The name server at %1, port %2, answers.</source>
        <translation>El servidor de nombres en %1, puerto %2, responde.</translation>
    </message>
    <message>
        <source>There is no computer named %1: check the spelling of the host.</source>
        <translation>No hay ningún ordenador llamado %1: compruebe cómo se escribe el host.</translation>
    </message>
    <message>
        <source>The computer %1 is there, but nothing takes connections on port %2: check the port, or whether the name server runs.</source>
        <translation>El ordenador %1 existe, pero nada acepta conexiones en el puerto %2: compruebe el puerto o si el servidor de nombres está en marcha.</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached: %3</source>
        <translation>No se puede alcanzar %1, puerto %2: %3</translation>
    </message>
</context>
<context>
    <name>PermissionsController</name>
    <message>
        <source>Do you want to grant Push Permission to %1?</source>
        <translation>¿Desea conceder a %1 el permiso de publicación?</translation>
    </message>
    <message>
        <source>%1 already has push permission!</source>
        <translation>%1 ya tiene permiso de publicación.</translation>
    </message>
    <message>
        <source>You want to revoke Push Permission of %1?</source>
        <translation>¿Desea retirar a %1 el permiso de publicación?</translation>
    </message>
    <message>
        <source>Do you want to grant Image Management permission to %1?</source>
        <translation>¿Desea conceder a %1 el permiso de gestión de imágenes?</translation>
    </message>
    <message>
        <source>%1 already has Image Management permission!</source>
        <translation>%1 ya tiene permiso de gestión de imágenes.</translation>
    </message>
    <message>
        <source>Do you want to revoke Image Management Permission of %1?</source>
        <translation>¿Desea retirar a %1 el permiso de gestión de imágenes?</translation>
    </message>
    <message>
        <source>Please select the name of the student from the left list at first!</source>
        <translation>Primero seleccione el nombre del alumno en la lista de la izquierda.</translation>
    </message>
    <message>
        <source>Please select the name of the student from the right list at first!</source>
        <translation>Primero seleccione el nombre del alumno en la lista de la derecha.</translation>
    </message>
</context>
<context>
    <name>PushPermissionPage</name>
    <message>
        <source>Push Permission Management</source>
        <translation>Gestión del permiso de publicación</translation>
    </message>
    <message>
        <source>Grant/Revoke push permission to Student:</source>
        <translation>Conceder o retirar al alumno el permiso de publicación:</translation>
    </message>
    <message>
        <source>Note: The left list is all the students. The right list is students who has push permission</source>
        <translation>Nota: la lista de la izquierda muestra todos los alumnos; la de la derecha, los alumnos con permiso de publicación.</translation>
    </message>
    <message>
        <source>Only Push to Teacher</source>
        <translation>Publicar solo para el docente</translation>
    </message>
    <message>
        <source>Disable Private Talking</source>
        <translation>Desactivar charlas privadas</translation>
    </message>
    <message>
        <source>Grant/Revoke Image Management Permission</source>
        <translation>Conceder o retirar el permiso de gestión de imágenes</translation>
    </message>
    <message>
        <source>Left list: All Students</source>
        <translation>Lista izquierda: todos los alumnos</translation>
    </message>
    <message>
        <source>Right list: Students with Privilege</source>
        <translation>Lista derecha: alumnos con permiso</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>¿Seguro que desea salir de esta página? Es posible que no se guarden los cambios que haya hecho.</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>happy</source>
        <extracomment>The face a student shows.</extracomment>
        <translation>contento</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>guiñando un ojo</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>llorando</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>durmiendo</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>A row of the list of waiting students: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1, waiting for %2: %3</source>
        <extracomment>What a screen reader says of a waiting student: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1, esperando desde hace %2: %3</translation>
    </message>
    <message>
        <source>%1 · quiet for %2</source>
        <extracomment>A row of the list of quiet students: %1 the name, %2 how long.</extracomment>
        <translation>%1 · en silencio desde hace %2</translation>
    </message>
    <message>
        <source>%1 has been quiet for %2</source>
        <extracomment>What a screen reader says of a quiet student: %1 the name, %2 how long.</extracomment>
        <translation>%1 lleva %2 en silencio</translation>
    </message>
    <message>
        <source>(offline)</source>
        <extracomment>After a waiting student who has gone offline.</extracomment>
        <translation>(desconectado)</translation>
    </message>
    <message>
        <source>now offline</source>
        <extracomment>What a screen reader adds for a waiting student who has gone offline.</extracomment>
        <translation>ahora desconectado</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A student&apos;s message quoted in the list.</extracomment>
        <translation>«%1»</translation>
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
            <numerusform>%n esperando</numerusform>
            <numerusform>%n esperando</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiet</source>
        <extracomment>The caption of the button of the quiet students&apos; list.</extracomment>
        <translation>
            <numerusform>%n en silencio</numerusform>
            <numerusform>%n en silencio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsPanel</name>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>On a waiting student&apos;s row: write to them in the chat.</extracomment>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>On a waiting student&apos;s row: take them off the list without writing to them.</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Write to</source>
        <extracomment>On a quiet student&apos;s row: write to them in the chat.</extracomment>
        <translation>Escribir a</translation>
    </message>
    <message>
        <source>Seen</source>
        <extracomment>On a quiet student&apos;s row: the teacher has seen them; off the list until quiet again.</extracomment>
        <translation>Visto</translation>
    </message>
    <message>
        <source>&amp;Waiting for you</source>
        <translation>&amp;Esperándole</translation>
    </message>
    <message>
        <source>Someone has waited too long. Show or hide the waiting students (F9)</source>
        <translation>Alguien lleva demasiado tiempo esperando. Mostrar u ocultar los alumnos que esperan (F9)</translation>
    </message>
    <message>
        <source>Show or hide the waiting students (F9)</source>
        <translation>Mostrar u ocultar los alumnos que esperan (F9)</translation>
    </message>
    <message>
        <source>&amp;Quiet (%1)</source>
        <extracomment>The heading of the list of quiet students, with how many it holds.</extracomment>
        <translation>En &amp;silencio (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>SearchHitModel</name>
    <message>
        <source>Lesson</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>SeatText</name>
    <message>
        <source>offline</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>happy</source>
        <translation>alegre</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>guiñando</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>llorando</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>durmiendo</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <translation>%1 (docente)</translation>
    </message>
    <message>
        <source>%1, offline</source>
        <translation>%1, sin conexión</translation>
    </message>
    <message>
        <source>%1, online, %2</source>
        <translation>%1, en línea, %2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>In the status bar after a save: %1 is the file saved.</extracomment>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>TForm_Login</name>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>LastName:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Transcript</source>
        <translation>Historial del chat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>Seat map</source>
        <translation>Plano de asientos</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>Students with image management permission</source>
        <translation>Alumnos con permiso de gestión de imágenes</translation>
    </message>
    <message>
        <source>Students online</source>
        <translation>Alumnos en línea</translation>
    </message>
    <message>
        <source>Students with push permission</source>
        <translation>Alumnos con permiso de publicación</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Orden del día</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>Conclusiones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Message Board</source>
        <translation>Panel de mensajes</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Happy picture file</source>
        <translation>Archivo de la imagen de alegría</translation>
    </message>
    <message>
        <source>Sad picture file</source>
        <translation>Archivo de la imagen de tristeza</translation>
    </message>
    <message>
        <source>Winking picture file</source>
        <translation>Archivo de la imagen de guiño</translation>
    </message>
    <message>
        <source>Crying picture file</source>
        <translation>Archivo de la imagen de llanto</translation>
    </message>
    <message>
        <source>Browse for the happy picture</source>
        <translation>Buscar la imagen de alegría</translation>
    </message>
    <message>
        <source>Browse for the sad picture</source>
        <translation>Buscar la imagen de tristeza</translation>
    </message>
    <message>
        <source>Browse for the winking picture</source>
        <translation>Buscar la imagen de guiño</translation>
    </message>
    <message>
        <source>Browse for the crying picture</source>
        <translation>Buscar la imagen de llanto</translation>
    </message>
    <message>
        <source>Preview main page</source>
        <translation>Vista previa de la página principal</translation>
    </message>
    <message>
        <source>Preview audio</source>
        <translation>Vista previa del audio</translation>
    </message>
    <message>
        <source>Preview video</source>
        <translation>Vista previa del video</translation>
    </message>
    <message>
        <source>The folder for face pictures, %1, cannot be created. The lesson goes on without face pictures.</source>
        <translation>No se puede crear la carpeta de imágenes de caras, %1. La clase continúa sin imágenes de caras.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Send (Ctrl+X)</source>
        <translation>Enviar (Ctrl+X)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Conceder</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>Ver estado</translation>
    </message>
    <message>
        <source>Lesson Report...</source>
        <translation>Informe de clase...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Save as Web Page...</source>
        <translation>Guardar como página web...</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Formato de texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>JPEG Files</source>
        <translation>Archivos JPEG</translation>
    </message>
    <message>
        <source>24 bits Bitmap Files</source>
        <translation>Archivos de mapa de bits de 24 bits</translation>
    </message>
    <message>
        <source>Chatting Room</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Manage Face Image</source>
        <translation>Gestionar caras</translation>
    </message>
    <message>
        <source>Push Permission</source>
        <translation>Permiso de publicación</translation>
    </message>
    <message>
        <source>Meeting Information</source>
        <translation>Datos de la reunión</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Last event</source>
        <translation>Último evento</translation>
    </message>
    <message>
        <source>Pointer position</source>
        <translation>Posición del puntero</translation>
    </message>
    <message>
        <source>Lesson Archive...</source>
        <translation>Archivo de clases...</translation>
    </message>
</context>
<context>
    <name>TForm_Select</name>
    <message>
        <source>Select:</source>
        <translation>Seleccionar:</translation>
    </message>
    <message>
        <source>Please Select the Courses:</source>
        <translation>Seleccione los cursos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TallyStrip</name>
    <message>
        <source>Class tally</source>
        <translation>Recuento de la clase</translation>
    </message>
    <message>
        <source>%1 of %2 online</source>
        <translation>%1 de %2 en línea</translation>
    </message>
    <message>
        <source>%1% answered (%2 of %3)</source>
        <translation>%1% respondió (%2 de %3)</translation>
    </message>
    <message>
        <source>Quick poll</source>
        <translation>Sondeo rápido</translation>
    </message>
    <message>
        <source>Count the Yes and No answers from now on. Nothing is sent to anyone.</source>
        <translation>Cuenta las respuestas Sí y No desde ahora. No se envía nada a nadie.</translation>
    </message>
    <message>
        <source>Last poll:</source>
        <translation>Último sondeo:</translation>
    </message>
    <message>
        <source>Stop poll</source>
        <translation>Detener sondeo</translation>
    </message>
    <message>
        <source>%1% answered</source>
        <translation>%1% respondió</translation>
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
        <translation>Error de socket n.º %1
%2</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>La conexión se cerró correctamente.</translation>
    </message>
    <message>
        <source>Host not found: %1 (%2)</source>
        <translation>No se encontró el host: %1 (%2)</translation>
    </message>
    <message>
        <source>the lookup took too long</source>
        <translation>la resolución del nombre tardó demasiado</translation>
    </message>
</context>
<context>
    <name>TermAttendanceDialog</name>
    <message>
        <source>Term Attendance</source>
        <translation>Asistencia del trimestre</translation>
    </message>
    <message>
        <source>&amp;Course:</source>
        <translation>&amp;Curso:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>No se puede escribir el registro de comunicación en %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link.</source>
        <translation>es un enlace simbólico.</translation>
    </message>
    <message>
        <source>it is not a file of your own.</source>
        <translation>no es un archivo de su propiedad.</translation>
    </message>
</context>
<context>
    <name>TranscriptFindBar</name>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>Buscar en el historial</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Cerrar (Escape)</translation>
    </message>
</context>
<context>
    <name>WhiteboardController</name>
    <message>
        <source>Undo Last Shape</source>
        <translation>Deshacer última figura</translation>
    </message>
    <message>
        <source>Save Board as PNG...</source>
        <translation>Guardar pizarra como PNG...</translation>
    </message>
    <message>
        <source>Origin: (%1, %2)</source>
        <translation>Origen: (%1, %2)</translation>
    </message>
    <message>
        <source>Current: (%1, %2)</source>
        <translation>Actual: (%1, %2)</translation>
    </message>
    <message>
        <source>Input Box:</source>
        <translation>Introducir texto:</translation>
    </message>
    <message>
        <source>please input the text on the graph</source>
        <translation>Escriba el texto que desea añadir al dibujo</translation>
    </message>
    <message>
        <source>PNG image(*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The board picture cannot be encoded as PNG.</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. La imagen de la pizarra no se puede codificar como PNG.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Color del trazo</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Color de relleno</translation>
    </message>
</context>
<context>
    <name>WhiteboardPage</name>
    <message>
        <source>DrawTools</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>Línea punteada</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>Color del trazo</translation>
    </message>
    <message>
        <source>BrushStyle</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Solid fill</source>
        <translation>Relleno sólido</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <source>Cross-hatched fill</source>
        <translation>Relleno cuadriculado</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>WhiteBoard Tool </source>
        <translation>Herramientas de pizarra </translation>
    </message>
    <message>
        <source>Custom Colour...</source>
        <translation>Color personalizado...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>Colores del sistema</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message numerus="yes">
        <source>%n new messages</source>
        <translation>
            <numerusform>%n mensaje nuevo</numerusform>
            <numerusform>%n mensajes nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>No se puede cargar la imagen %1</translation>
    </message>
</context>
<context>
    <name>WireCharset</name>
    <message>
        <source>These characters cannot be sent to the classroom: %1 (the classroom uses %2).</source>
        <translation>Estos caracteres no se pueden enviar al aula: %1 (el aula usa %2).</translation>
    </message>
</context>
</TS>
