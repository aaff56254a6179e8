<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>Diagnosis</name>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz europea.</source>
        <translation>Lauki hau hutsik geratu da: hemen gurutze europarreko %1 doa.</translation>
    </message>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz americana.</source>
        <translation>Lauki hau hutsik geratu da: hemen gurutze amerikarreko %1 doa.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz europea.</source>
        <translation>Beste gurutzeko objektuaren %2 jarri duzu; hemen gurutze europarreko %1 doa.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz americana.</source>
        <translation>Beste gurutzeko objektuaren %2 jarri duzu; hemen gurutze amerikarreko %1 doa.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: es la colocación del sistema americano.</source>
        <translation>Hemen gurutze europarreko %1 doa; %2 jarri duzu: sistema amerikarraren kokapena da.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: es la colocación del sistema europeo.</source>
        <translation>Hemen gurutze amerikarreko %1 doa; %2 jarri duzu: sistema europarraren kokapena da.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>Hemen gurutze europarreko %1 doa; %2 jarri duzu: altxaera gurutzearen erdian doa, eta atzeko bista, errenkadaren amaieran.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>Hemen gurutze amerikarreko %1 doa; %2 jarri duzu: altxaera gurutzearen erdian doa, eta atzeko bista, errenkadaren amaieran.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>Hemen gurutze europarreko %1 doa; %2 jarri duzu, eta hori gurutze honetako beste lauki batean doa.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>Hemen gurutze amerikarreko %1 doa; %2 jarri duzu, eta hori gurutze honetako beste lauki batean doa.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Errore ezezaguna</translation>
    </message>
</context>
<context>
    <name>MailBundle</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2</source>
        <translation>Ezin da &quot;%1&quot; fitxategia irakurri: %2</translation>
    </message>
</context>
<context>
    <name>MailNotices</name>
    <message>
        <source>Envío de correo</source>
        <translation>Posta-bidalketa</translation>
    </message>
    <message>
        <source> Escribe la dirección de correo electrónico y pulsa<byte value="xd"/>      CONTROL + INTRO para enviar el mensaje<byte value="xd"/>Para separar varias direcciones de correo usa el carácter &lt; ; &gt;<byte value="xd"/>       y la tecla &lt;ESC&gt; para anular el envío </source>
        <translation> Idatzi helbide elektronikoa eta sakatu<byte value="xd"/>      KONTROL + SARTU mezua bidaltzeko<byte value="xd"/>Hainbat helbide bereizteko erabili &lt; ; &gt; karakterea<byte value="xd"/>       eta &lt;ESC&gt; tekla bidalketa bertan behera uzteko </translation>
    </message>
    <message>
        <source>Envio de correo</source>
        <translation>Posta-bidalketa</translation>
    </message>
    <message>
        <source>Mensaje de correo finalizado</source>
        <translation>Posta-mezua amaituta</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. El informe se ha guardado en %1</source>
        <translation>Ez da posta-programarik aurkitu. Txostena hemen gorde da: %1</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Ireki karpeta</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje: %1
El informe se ha guardado en %2</source>
        <translation>Posta-programak ezin izan du mezua prestatu: %1
Txostena hemen gorde da: %2</translation>
    </message>
    <message>
        <source>Puede que el programa de correo no lleve adjuntos los resultados. Antes de enviar el mensaje, comprueba que lleva result.txt y resultados.csv; si no, adjúntalos tú desde la carpeta %1</source>
        <translation>Baliteke posta-programak emaitzak erantsita ez eramatea. Mezua bidali aurretik, egiaztatu result.txt eta resultados.csv daramatzala; bestela, erantsi zuk zeuk %1 karpetatik</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>Existitzen ez den fitxategi baterako esteka da.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>Karpeta bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>Izena duen kanalizazio bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>Gailu bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Ez da fitxategi arrunta.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2. Se ha dejado como estaba.</source>
        <translation>Ezin da &quot;%1&quot; fitxategia irakurri: %2. Zegoen bezala utzi da.</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>ez da fitxategi arrunta</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: %2.</source>
        <translation>Ezin da &quot;%1&quot; fitxategia gorde: %2.</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>ez dago lekurik diskoan</translation>
    </message>
    <message>
        <source>no tiene permiso para escribir en esa carpeta</source>
        <translation>ez dago karpeta horretan idazteko baimenik</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>diskoa irakurtzeko soilik da</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>badago izen hori duen karpeta bat</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>karpeta ez da existitzen</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>izena luzeegia da</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>irakurketa- edo idazketa-errorea diskoan</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>sistemaren %1 errorea (%2)</translation>
    </message>
    <message>
        <source>no tiene permiso para leer ese archivo</source>
        <translation>ez dago fitxategi hori irakurtzeko baimenik</translation>
    </message>
    <message>
        <source>es una carpeta, no un archivo</source>
        <translation>karpeta bat da, ez fitxategi bat</translation>
    </message>
    <message>
        <source>ya hay un archivo con ese nombre</source>
        <translation>badago izen hori duen fitxategi bat</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>fitxategia ez da existitzen</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>bide-izenaren zati bat ez da karpeta bat</translation>
    </message>
</context>
<context>
    <name>SheetDialog</name>
    <message>
        <source>Archivos de 12 imágenes (*.BMP)</source>
        <translation>12 irudiko fitxategiak (*.BMP)</translation>
    </message>
</context>
<context>
    <name>Squares</name>
    <message>
        <source>la vista desde arriba (planta)</source>
        <translation>goiko bista (oinplanoa)</translation>
    </message>
    <message>
        <source>la vista desde abajo</source>
        <translation>beheko bista</translation>
    </message>
    <message>
        <source>la vista desde la izquierda</source>
        <translation>ezkerreko bista</translation>
    </message>
    <message>
        <source>la vista desde la derecha</source>
        <translation>eskuineko bista</translation>
    </message>
    <message>
        <source>el alzado</source>
        <translation>altxaera</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>atzeko bista</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Información</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memoria fisiko erabilgarria:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Erabilitako memoria:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode y Americano</source>
        <translation>Revadiz Ivuvode eta Amerikarra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Funcionamiento del programa:

Abre los archivos del tipo 12 imágenes BMP y arrastra cada vista a su posición 
correspondiente, según sea de Sistema Americano o Europeo (Indicada por el símbolo)

Pulsa sobre el botón Corregir para comprobar los aciertos. El contador indica el número total
de vistas corregidas y el porcentaje de aciertos.

Para enviar los resultados por correo electrónico pulsa sobre el botón y escribe la dirección.</source>
        <translation>Programaren funtzionamendua:

Ireki 12 irudiko BMP motako fitxategiak eta arrastatu bista bakoitza dagokion
lekura, Sistema Amerikarrekoa ala Europarrekoa den kontuan hartuta (ikurrak adierazten du)

Sakatu Zuzendu botoia zuzenak zenbatzeko. Kontagailuak zuzendutako bisten
kopurua eta zuzenen ehunekoa adierazten ditu.

Emaitzak posta elektronikoz bidaltzeko, sakatu botoia eta idatzi helbidea.</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Barkatu, ez da zure nabigatzailea aurkitu</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Ikaslearen datuak</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Idatzi zure datu pertsonalak emaitzak bidali aurretik:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Revadiz Ivuvode praktikak</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Hezkuntza Plastiko eta Bisualeko jarduerak</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Izen-abizenak:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Maila eta taldea:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Izen-abizenak</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Maila eta taldea</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Total aciertos</source>
        <translation>Zuzenak guztira</translation>
    </message>
    <message>
        <source>Total aciertos:</source>
        <translation>Zuzenak:</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema americano</source>
        <translation>Sistema amerikarreko objektuaren marrazkia</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema europeo</source>
        <translation>Sistema europarreko objektuaren marrazkia</translation>
    </message>
    <message>
        <source>Porcentaje de aciertos</source>
        <translation>Zuzenen ehunekoa</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Ireki</translation>
    </message>
    <message>
        <source>&amp;Corregir vistas</source>
        <translation>&amp;Zuzendu</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Datos</source>
        <translation>D&amp;atuak</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Bidali</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>La vista %1 no se pudo crear al arrancar</source>
        <translation>Ezin izan da %1. bista sortu abiaraztean</translation>
    </message>
    <message>
        <source>Vista %1</source>
        <translation>%1. bista</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema europeo</source>
        <translation>Sistema europarreko %1. laukia</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema americano</source>
        <translation>Sistema amerikarreko %1. laukia</translation>
    </message>
    <message>
        <source>Fuera de los cuadros</source>
        <translation>Laukietatik kanpo</translation>
    </message>
    <message>
        <source>En su casilla</source>
        <translation>Bere tokian</translation>
    </message>
    <message>
        <source>Sobre el cuadro %1</source>
        <translation>%1. laukiaren gainean</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Revadiz Ivuvode praktikak</translation>
    </message>
    <message>
        <source>Abrir una hoja de ejercicios</source>
        <translation>Ariketa-orri bat ireki</translation>
    </message>
    <message>
        <source>Corregir las vistas</source>
        <translation>Bistak zuzendu</translation>
    </message>
    <message>
        <source>Deshacer las colocaciones</source>
        <translation>Kokapenak desegin</translation>
    </message>
    <message>
        <source>Datos del alumno</source>
        <translation>Ikaslearen datuak</translation>
    </message>
    <message>
        <source>Enviar los resultados</source>
        <translation>Emaitzak bidali</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Informazioa eta laguntza</translation>
    </message>
</context>
<context>
    <name>Windows1252</name>
    <message>
        <source>No se puede convertir el texto a %1</source>
        <translation>Ezin da testua %1 kodeketara bihurtu</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Sistema europeo</source>
        <translation>Europako sistema</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>Amerikako sistema</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Ebazpenak</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Izena:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Taldea:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>Ezin da &quot;%1&quot; fitxategia gorde: programaren beste kopia bat erabiltzen ari da. Saiatu berriro.</translation>
    </message>
</context>
</TS>
