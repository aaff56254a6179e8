<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: revadiz-ivuvode [OPCIÓN] [HOJA.bmp]
Práctica de dibujo técnico: el alumno coloca las seis vistas de un objeto en las
cruces del sistema europeo y del americano, las corrige y envía el resultado al
profesor por correo electrónico.
Con HOJA.bmp, abre esa hoja al empezar, como si se eligiera con «Abrir».

Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

Hojas de ejercicios: %1
Guía para el profesorado (crear hojas con revadiz-sheet): %2
Ajustes del centro (carpeta de la clase, dirección del profesor): %3
</source>
        <translation>Ús: revadiz-ivuvode [OPCIÓ] [FULL.bmp]
Pràctica de dibuix tècnic: l&apos;alumne col·loca les sis vistes d&apos;un objecte a les
creus del sistema europeu i de l&apos;americà, les corregeix i envia el resultat al
professor per correu electrònic.
Amb FULL.bmp, obre aquest full en començar, com si es triés amb «Obre».

Opcions:
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt

Fulls d&apos;exercicis: %1
Guia per al professorat (crear fulls amb revadiz-sheet): %2
Configuració del centre (carpeta de la classe, adreça del professor): %3
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz europea.</source>
        <translation>Aquest quadre s&apos;ha quedat buit: aquí va %1 de la creu europea.</translation>
    </message>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz americana.</source>
        <translation>Aquest quadre s&apos;ha quedat buit: aquí va %1 de la creu americana.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz europea.</source>
        <translation>Hi has posat %2 de l&apos;objecte de l&apos;altra creu; aquí va %1 de la creu europea.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz americana.</source>
        <translation>Hi has posat %2 de l&apos;objecte de l&apos;altra creu; aquí va %1 de la creu americana.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: es la colocación del sistema americano.</source>
        <translation>Aquí va %1 de la creu europea; hi has posat %2: és la col·locació del sistema americà.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: es la colocación del sistema europeo.</source>
        <translation>Aquí va %1 de la creu americana; hi has posat %2: és la col·locació del sistema europeu.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>Aquí va %1 de la creu europea; hi has posat %2: l&apos;alçat va al centre de la creu i la vista posterior, al final de la fila.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>Aquí va %1 de la creu americana; hi has posat %2: l&apos;alçat va al centre de la creu i la vista posterior, al final de la fila.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>Aquí va %1 de la creu europea; hi has posat %2, que va en un altre quadre d&apos;aquesta creu.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>Aquí va %1 de la creu americana; hi has posat %2, que va en un altre quadre d&apos;aquesta creu.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>Aquí va %1 de la creu europea; hi ha una vista en aquest quadre, però mal col·locada: arrossega-la al centre.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>Aquí va %1 de la creu americana; hi ha una vista en aquest quadre, però mal col·locada: arrossega-la al centre.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Error desconegut</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>És un enllaç a un fitxer que no existeix.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>És una carpeta, no un fitxer.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>És una canonada amb nom, no un fitxer.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>És un dispositiu, no un fitxer.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>No és un fitxer normal.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>No es pot obrir la guia %1 al navegador.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Guia (al navegador)</translation>
    </message>
</context>
<context>
    <name>MailBundle</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2</source>
        <translation>No es pot llegir el fitxer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MailNotices</name>
    <message>
        <source>Envío de correo</source>
        <translation>Enviament de correu</translation>
    </message>
    <message>
        <source> Escribe la dirección de correo electrónico y pulsa<byte value="xd"/>      CONTROL + INTRO para enviar el mensaje<byte value="xd"/>Para separar varias direcciones de correo usa el carácter &lt; ; &gt;<byte value="xd"/>       y la tecla &lt;ESC&gt; para anular el envío </source>
        <translation> Escriu l&apos;adreça de correu electrònic i prem<byte value="xd"/>      CONTROL + INTRO per enviar el missatge<byte value="xd"/>Per separar diverses adreces de correu fes servir el caràcter &lt; ; &gt;<byte value="xd"/>       i la tecla &lt;ESC&gt; per anul·lar l&apos;enviament </translation>
    </message>
    <message>
        <source>Envio de correo</source>
        <translation>Enviament de correu</translation>
    </message>
    <message>
        <source>Mensaje de correo finalizado</source>
        <translation>Missatge de correu acabat</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. El informe se ha guardado en %1</source>
        <translation>No s&apos;ha trobat cap programa de correu. L&apos;informe s&apos;ha desat a %1</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje: %1
El informe se ha guardado en %2</source>
        <translation>El programa de correu no ha pogut preparar el missatge: %1
L&apos;informe s&apos;ha desat a %2</translation>
    </message>
    <message>
        <source>Puede que el programa de correo no lleve adjuntos los resultados. Antes de enviar el mensaje, comprueba que lleva result.txt y resultados.csv; si no, adjúntalos tú desde la carpeta %1</source>
        <translation>Pot ser que el programa de correu no porti adjunts els resultats. Abans d’enviar el missatge, comprova que porta result.txt i resultados.csv; si no, adjunta’ls tu des de la carpeta %1</translation>
    </message>
</context>
<context>
    <name>MistakeNotes</name>
    <message>
        <source>Explicación de la corrección</source>
        <translation>Explicació de la correcció</translation>
    </message>
    <message>
        <source>Los cuadros con marco rojo y un aspa están mal. Cada uno explica por qué: señálalo con el puntero o haz clic en él; con el teclado, llega a su aspa con el tabulador.</source>
        <translation>Els quadres amb marc vermell i una aspa estan malament. Cadascun explica per què: assenyala&apos;l amb el punter o fes-hi clic; amb el teclat, arriba a la seva aspa amb el tabulador.</translation>
    </message>
</context>
<context>
    <name>PlacementController</name>
    <message>
        <source>Aquí se dejará la vista cogida</source>
        <translation>Aquí es deixarà la vista agafada</translation>
    </message>
    <message>
        <source>Cogida. %1: Espacio o Intro la deja aquí; Escape la devuelve.</source>
        <translation>Agafada. %1: Espai o Retorn la deixa aquí; Escapada la torna.</translation>
    </message>
    <message>
        <source>Cogida: haz clic en un cuadro para dejarla; Escape la devuelve.</source>
        <translation>Agafada: fes clic en un quadre per deixar-la-hi; Escapada la torna.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>%1 (Revadiz Ivuvode) %2
Copyright © 2026 los autores de Revadiz Ivuvode.
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Es software libre: puede modificarlo y redistribuirlo.
No tiene NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</source>
        <translation>%1 (Revadiz Ivuvode) %2
Copyright © 2026 els autors de Revadiz Ivuvode.
Llicència GPLv3+: GNU GPL versió 3 o posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
És programari lliure: podeu modificar-lo i redistribuir-lo.
No té CAP GARANTIA, en la mesura que ho permeti la llei.
</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2. Se ha dejado como estaba.</source>
        <translation>No es pot llegir el fitxer &quot;%1&quot;: %2. S&apos;ha deixat tal com era.</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>no és un fitxer normal</translation>
    </message>
</context>
<context>
    <name>RevadizNotas</name>
    <message>
        <source>aviso: </source>
        <translation>avís: </translation>
    </message>
    <message>
        <source>no se ha encontrado ningún resultado; no se escribe nada</source>
        <translation>no s&apos;ha trobat cap resultat; no s&apos;escriu res</translation>
    </message>
    <message>
        <source>Reúne en una tabla de la clase los resultados que el alumnado envía por correo
desde Revadiz Ivuvode.

  revadiz-notas [OPCIONES] ENTRADA...

Cada ENTRADA es un correo guardado (.eml, también el revadiz-resultados.eml que
algunos programas de correo llevan adjunto), un archivo mbox como los que guarda
Thunderbird (por ejemplo, Inbox), un registro resultados.csv o croquis.csv (de
los dibujos), un result.txt o una carpeta, que se recorre entera. Cada resultado
cuenta una vez aunque haya llegado en varios correos o archivos. Lo que no se
puede leer se avisa y se salta.

Escribe notas.csv (para una hoja de cálculo) y notas.html (la tabla y un
gráfico de los fallos) en la carpeta actual, o en la de --salida, que se crea si
no existe. Con --lista escribe además moodle.csv (para importar las notas en
Moodle) y xapi.json (declaraciones xAPI de cada hoja corregida).

Opciones:
  -o, --salida CARPETA     carpeta donde escribir los archivos
  -l, --lista CLASE.csv    lista de la clase: alumno, grupo y correo o número
                           de ID, con los nombres de las columnas en la
                           primera línea
  -p, --plataforma URL     dirección de la plataforma del centro, para xapi.json
                           cuando la lista da números de ID
  -h, --help               muestra esta ayuda y termina
  -v, --version            muestra la versión y termina

Más detalles en la guía para el profesorado:
  %1
</source>
        <translation>Reuneix en una taula de la classe els resultats que l&apos;alumnat envia per correu
des de Revadiz Ivuvode.

  revadiz-notas [OPCIONS] ENTRADA...

Cada ENTRADA és un correu desat (.eml, també el revadiz-resultados.eml que
alguns programes de correu duen adjunt), un fitxer mbox com els que desa
Thunderbird (per exemple, Inbox), un registre resultados.csv o croquis.csv (dels
dibuixos), un result.txt o una carpeta, que es recorre sencera. Cada resultat
compta una vegada encara que hagi arribat en diversos correus o fitxers. El que
no es pot llegir s&apos;avisa i se salta.

Escriu notas.csv (per a un full de càlcul) i notas.html (la taula i un gràfic
dels errors) a la carpeta actual, o a la de --salida, que es crea si no existeix.
Amb --lista escriu a més moodle.csv (per importar les notes a Moodle) i
xapi.json (declaracions xAPI de cada full corregit).

Opcions:
  -o, --salida CARPETA     carpeta on escriure els fitxers
  -l, --lista CLASSE.csv   llista de la classe: alumne, grup i correu o número
                           d&apos;ID, amb els noms de les columnes a la primera
                           línia
  -p, --plataforma URL     adreça de la plataforma del centre, per a xapi.json
                           quan la llista dona números d&apos;ID
  -h, --help               mostra aquesta ajuda i surt
  -v, --version            mostra la versió i surt

Més detalls a la guia per al professorat:
  %1
</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta &quot;%1&quot;.</source>
        <translation>No es pot crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>uso: revadiz-notas [-o CARPETA] [--lista CLASE.csv] ENTRADA... (--help para más)</source>
        <translation>ús: revadiz-notas [-o CARPETA] [--lista CLASSE.csv] ENTRADA... (--help per a més)</translation>
    </message>
</context>
<context>
    <name>RevadizSheet</name>
    <message>
        <source>%1: no se puede leer: %2</source>
        <translation>%1: no es pot llegir: %2</translation>
    </message>
    <message>
        <source>%1: pasa de %2 MB; %3</source>
        <translation>%1: passa de %2 MB; %3</translation>
    </message>
    <message>
        <source>es demasiado grande para un modelo 3D de clase</source>
        <translation>és massa gran per a un model 3D de classe</translation>
    </message>
    <message>
        <source>un modelo ocupa unos pocos cientos de bytes</source>
        <translation>un model ocupa uns pocs centenars de bytes</translation>
    </message>
    <message>
        <source>aviso: %1 no está en UTF-8; se ha leído como Latin-1 (Windows-1252)</source>
        <translation>avís: %1 no és en UTF-8; s&apos;ha llegit com a Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>opció desconeguda: %1</translation>
    </message>
    <message>
        <source>faltan el modelo y la carpeta</source>
        <translation>falten el model i la carpeta</translation>
    </message>
    <message>
        <source>falta la carpeta de salida</source>
        <translation>falta la carpeta de sortida</translation>
    </message>
    <message>
        <source>sobran argumentos</source>
        <translation>sobren arguments</translation>
    </message>
    <message>
        <source>--nombre: el nombre de la hoja %1</source>
        <translation>--nombre: el nom del full %1</translation>
    </message>
    <message>
        <source>%1: el nombre de la hoja, tomado de este archivo, %2; dé otro con --nombre</source>
        <translation>%1: el nom del full, pres d&apos;aquest fitxer, %2; doneu-ne un altre amb --nombre</translation>
    </message>
    <message>
        <source>%1 y %2 llevan %3 objetos entre los dos; una hoja lleva uno o dos</source>
        <translation>%1 i %2 duen %3 objectes entre tots dos; un full en duu un o dos</translation>
    </message>
    <message>
        <source>%1: la hoja tendría un solo objeto, y sus dos cruces repetirían las mismas vistas (la segunda, el objeto girado un cuarto de vuelta): el alumnado no podría distinguirlas.
Dé un segundo objeto, en otro archivo o tras una línea «segundo objeto» en este, o use --un-objeto si quiere la hoja así.</source>
        <translation>%1: el full tindria un sol objecte, i les dues creus repetirien les mateixes vistes (la segona, l&apos;objecte girat un quart de volta): l&apos;alumnat no les podria distingir.
Doneu un segon objecte, en un altre fitxer o després d&apos;una línia «segundo objeto» en aquest, o feu servir --un-objeto si voleu el full així.</translation>
    </message>
    <message>
        <source>Crea una hoja de ejercicios de Revadiz Ivuvode a partir de modelos de texto o
de modelos 3D (STL u OBJ).

  revadiz-sheet [OPCIONES] MODELO CARPETA
  revadiz-sheet [OPCIONES] MODELO1 MODELO2 CARPETA

Escribe NOMBRE.bmp (las doce vistas), NOMBREA.bmp y NOMBREB.bmp (los dibujos)
en CARPETA, que se crea si no existe. El primer objeto va a la primera cruz
(sistema europeo) y al dibujo A; el segundo, a la segunda cruz (sistema
americano) y al dibujo B. Un archivo puede llevar los dos objetos separados
por una línea &quot;segundo objeto&quot;. Los modelos se leen en UTF-8; uno que no lo
esté se lee como Latin-1 (Windows-1252), con un aviso.

Un archivo .stl (binario o ASCII) u .obj es un objeto exportado por un
programa de CAD: una superficie cerrada de 2000000 triángulos como mucho, Z
hacia arriba y la cara de delante hacia -Y. Se escala para llenar los
cuadros; se dibujan las aristas donde las caras se doblan más de 30 grados y
el contorno de las superficies curvas en cada vista.

Una hoja lleva dos objetos: con uno solo, la segunda cruz lo mostraría girado
un cuarto de vuelta y repetiría vistas de la primera.

Opciones:
  --nombre NOMBRE  nombre de la hoja (por defecto, el del primer modelo); sin
                   &quot;/&quot; ni &quot;\&quot;: la hoja se escribe siempre en CARPETA
  --estricto       trata las vistas idénticas como error
  --un-objeto      admite una hoja de un solo objeto, avisando de las vistas
                   repetidas (con --estricto no se escribe)
  --pdf            escribe también NOMBRE.pdf, una ficha para imprimir en A4:
                   los dibujos y las cruces vacías sobre una cuadrícula para
                   el alumnado y, en la segunda página, las soluciones
  --titulo TÍTULO  el título de la ficha (por defecto, el del primer modelo
                   de texto que lo tenga o el nombre de la hoja)
  -h, --help       muestra esta ayuda y termina
  -v, --version    muestra la versión y termina

Estado de salida:
  0  la hoja se ha escrito
  1  un modelo tiene un error o no se puede leer, o la hoja no se ha podido
     escribir
  2  la orden no es válida: faltan o sobran argumentos, o no valen una opción
     o el nombre de la hoja

El formato de los modelos se explica en la guía para el profesorado:
  %1
</source>
        <translation>Crea un full d&apos;exercicis de Revadiz Ivuvode a partir de models de text o de
models 3D (STL o OBJ).

  revadiz-sheet [OPCIONS] MODEL CARPETA
  revadiz-sheet [OPCIONS] MODEL1 MODEL2 CARPETA

Escriu NOM.bmp (les dotze vistes), NOMA.bmp i NOMB.bmp (els dibuixos) a
CARPETA, que es crea si no existeix. El primer objecte va a la primera creu
(sistema europeu) i al dibuix A; el segon, a la segona creu (sistema americà) i
al dibuix B. Un fitxer pot dur els dos objectes separats per una línia
&quot;segundo objeto&quot;. Els models es llegeixen en UTF-8; un que no ho sigui es
llegeix com a Latin-1 (Windows-1252), amb un avís.

Un fitxer .stl (binari o ASCII) o .obj és un objecte exportat per un programa
de CAD: una superfície tancada de 2000000 triangles com a màxim, Z cap amunt i
la cara del davant cap a -Y. S&apos;escala per omplir els quadres; es dibuixen les
arestes on les cares es dobleguen més de 30 graus i el contorn de les
superfícies corbes a cada vista.

Un full duu dos objectes: amb un de sol, la segona creu el mostraria girat un
quart de volta i repetiria vistes de la primera.

Opcions:
  --nombre NOM     nom del full (per defecte, el del primer model); sense &quot;/&quot;
                   ni &quot;\&quot;: el full s&apos;escriu sempre a CARPETA
  --estricto       tracta les vistes idèntiques com a error
  --un-objeto      admet un full d&apos;un sol objecte, avisant de les vistes
                   repetides (amb --estricto no s&apos;escriu)
  --pdf            escriu també NOM.pdf, una fitxa per imprimir en A4: els
                   dibuixos i les creus buides sobre una quadrícula per a
                   l&apos;alumnat i, a la segona pàgina, les solucions
  --titulo TÍTOL   el títol de la fitxa (per defecte, el del primer model de
                   text que en tingui o el nom del full)
  -h, --help       mostra aquesta ajuda i surt
  -v, --version    mostra la versió i surt

Estat de sortida:
  0  s&apos;ha escrit el full
  1  un model té un error o no es pot llegir, o no s&apos;ha pogut escriure el full
  2  l&apos;ordre no és vàlida: falten o sobren arguments, o no valen una opció o el
     nom del full

El format dels models s&apos;explica a la guia per al professorat:
  %1
</translation>
    </message>
    <message>
        <source>uso: revadiz-sheet [--nombre NOMBRE] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTULO] MODELO [MODELO2] CARPETA (--help para más)</source>
        <translation>ús: revadiz-sheet [--nombre NOM] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTOL] MODEL [MODEL2] CARPETA (--help per a més)</translation>
    </message>
    <message>
        <source>aviso: %1: %2</source>
        <translation>avís: %1: %2</translation>
    </message>
    <message>
        <source>--nombre y --titulo necesitan un valor, y las demás opciones no llevan ninguno</source>
        <translation>--nombre i --titulo necessiten un valor, i les altres opcions no en porten cap</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>avís: %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: %2.</source>
        <translation>No es pot desar el fitxer &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>no queda espai al disc</translation>
    </message>
    <message>
        <source>no tiene permiso para escribir en esa carpeta</source>
        <translation>no té permís per escriure en aquesta carpeta</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>el disc és només de lectura</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>ja hi ha una carpeta amb aquest nom</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>la carpeta no existeix</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>el nom és massa llarg</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>error de lectura o escriptura al disc</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>error del sistema %1 (%2)</translation>
    </message>
    <message>
        <source>no tiene permiso para leer ese archivo</source>
        <translation>no té permís per llegir aquest fitxer</translation>
    </message>
    <message>
        <source>es una carpeta, no un archivo</source>
        <translation>és una carpeta, no un fitxer</translation>
    </message>
    <message>
        <source>ya hay un archivo con ese nombre</source>
        <translation>ja hi ha un fitxer amb aquest nom</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>el fitxer no existeix</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>una part del camí no és una carpeta</translation>
    </message>
</context>
<context>
    <name>SheetDialog</name>
    <message>
        <source>Archivos de 12 imágenes (*.BMP)</source>
        <translation>Fitxers de 12 imatges (*.BMP)</translation>
    </message>
</context>
<context>
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Fulls de la classe</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Fulls propis</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>Fulls de %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>un espai</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>el caràcter de control U+%1</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>l&apos;objecte</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>el primer objecte</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>el segon objecte</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>hi ha més de %1 capes</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>aquesta capa té més de %1 files</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>aquesta fila té més de %1 cel·les</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>falta «:» després de «%1»: escriviu «%1: %2»</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>nom de l&apos;objecte</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 no és una cel·la; les cel·les són X (cub), . (buida) i &gt; &lt; v ^ (tascons)</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 no és una fila de cel·les ni una paraula clau; s&apos;esperava una fila de cel·les (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentari que comenci per «#»</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>el fitxer no és de text: té bytes nuls (està desat en UTF-16?); deseu-lo com a UTF-8</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>una altra línia «segundo objeto»: un full duu un o dos objectes, i el segon ja comença a la línia %1</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>el primer objecte és buit: no hi ha cap fila de cel·les abans de «segundo objeto»</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>el fitxer és buit</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>el fitxer acaba sense cap fila de cel·les (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>el segon objecte és buit: no hi ha cap fila de cel·les després de «segundo objeto»</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>aquesta capa té %1 i la primera en té %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>files</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>aquesta fila té %1 i la primera en té %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>cel·la</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>cel·les</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 és buit: totes les cel·les són «.»</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 fa %2 cel·les; en un quadre de 100 píxels n&apos;hi caben com a màxim %3 a una escala llegible</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>aquí només hi cap un objecte, sense «segundo objeto»</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>el model és massa gran: més de %1 triangles</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 no és un nombre</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 no és un nombre finit</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>falten coordenades: s&apos;esperen x, y i z</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>sobren dades després de les tres coordenades</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>la cara té %1 vèrtexs; en STL cada cara en té 3</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 no és una paraula d&apos;STL</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>el triangle %1 té una coordenada que no és un nombre finit (NaN o infinit)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>no és un STL: ni comença per «solid» ni arriba als 84 bytes de la capçalera d&apos;un STL binari</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>STL binari tallat o malmès: la capçalera anuncia %1 triangles (%2 bytes) i el fitxer té %3 bytes</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 no és un número de vèrtex</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>la cara fa servir el vèrtex %1 i n&apos;hi ha %2: els índexs van de l&apos;1 a l&apos;últim vèrtex escrit abans, o del -1 cap enrere</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>una cara necessita almenys 3 vèrtexs</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>el model és degenerat: tots els vèrtexs són al mateix punt</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>el model és degenerat: tots els triangles tenen àrea nul·la</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>la malla no és tancada: l&apos;aresta entre %1 és de %2, i en un sòlid cada aresta és de 2 triangles exactament</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>un sol triangle</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triangles</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>les cares no estan orientades de manera coherent: els dos triangles de l&apos;aresta entre %1 la recorren en el mateix sentit</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>el model és buit: no té cap triangle</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>el model és degenerat: no tanca cap volum</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>línia %1: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>línia %1, columna %2: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>no es pot codificar %1 com a BMP</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>no es pot crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>la línia passa de %1 KB: no és un fitxer d&apos;un programa de CAD</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>la coordenada %1 surt de l&apos;interval de ±%2 que admet un model</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>un vèrtex fora d&apos;una cara: cada «vertex» va entre «outer loop» i «endloop»</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>la cara té més de 3 vèrtexs; en STL cada cara en té 3</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>la cara té %1 vèrtexs, i una cara d&apos;un model de classe no passa de %2</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>no hi ha prou memòria per llegir el model</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>el model té %1 peces separades, i un full dibuixa un sol objecte: uniu-les al programa de CAD o exporteu-les en fitxers a part</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>el forat cònic</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>el con</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>el forat</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>el cilindre</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%1 de diàmetre %2 amb centre a %3 (eix %4) només té %5 cares i es dibuixa com un polígon: exporteu-lo amb més segments per volta, de 32 a 48 (a OpenSCAD, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>no pot ser buit</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>no pot ser «.» ni «..»</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>no pot dur «/» ni «\»: el full s&apos;escriu sempre a la carpeta de sortida, amb un nom sense camí</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>no pot dur caràcters de control</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>l&apos;objecte és igual després d&apos;un quart de volta: doneu un segon objecte diferent</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>els dos objectes són iguals i estan en la mateixa posició: les seves vistes es repetirien a les dues creus</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>de front</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>des del darrere</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>des de dalt</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>des de baix</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>des de l&apos;esquerra</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>des de la dreta</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>les vistes %1 i %2 són idèntiques (la vista %3 dels dos objectes): canvieu un dels objectes on es veu %3</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>les vistes %1 i %2 són idèntiques (%3 i %4 del primer objecte): afegiu-hi alguna cosa que es vegi %3 i no %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>les vistes %1 i %2 són idèntiques (%3 i %4 del segon objecte): afegiu-hi alguna cosa que es vegi %3 i no %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>les vistes %1 i %2 són idèntiques (%3 del primer objecte i %4 del segon): canvieu un dels objectes on es veu així</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Catàleg de la biblioteca de fulls</translation>
    </message>
</context>
<context>
    <name>Squares</name>
    <message>
        <source>la vista desde arriba (planta)</source>
        <translation>la vista des de dalt (planta)</translation>
    </message>
    <message>
        <source>la vista desde abajo</source>
        <translation>la vista des de baix</translation>
    </message>
    <message>
        <source>la vista desde la izquierda</source>
        <translation>la vista des de l&apos;esquerra</translation>
    </message>
    <message>
        <source>la vista desde la derecha</source>
        <translation>la vista des de la dreta</translation>
    </message>
    <message>
        <source>el alzado</source>
        <translation>l&apos;alçat</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>la vista posterior</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Información</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memòria física disponible:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memòria utilitzada:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode y Americano</source>
        <translation>Pràctiques de Revadiz Ivuvode i Americà</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Funcionamiento del programa:

Abre los archivos del tipo 12 imágenes BMP y arrastra cada vista a su posición 
correspondiente, según sea de Sistema Americano o Europeo (Indicada por el símbolo)

Pulsa sobre el botón Corregir para comprobar los aciertos. El contador indica el número total
de vistas corregidas y el porcentaje de aciertos.

Para enviar los resultados por correo electrónico pulsa sobre el botón y escribe la dirección.</source>
        <translation>Funcionament del programa:

Obre els fitxers del tipus 12 imatges BMP i arrossega cada vista a la seva posició
corresponent, segons sigui del Sistema Americà o Europeu (indicat pel símbol)

Prem el botó Corregeix per comprovar els encerts. El comptador indica el nombre total
de vistes corregides i el percentatge d&apos;encerts.

Per enviar els resultats per correu electrònic prem el botó i escriu l&apos;adreça.</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Ho sento, no s&apos;ha trobat el teu navegador</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Dades de l&apos;alumne</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Introdueix les teves dades personals abans d&apos;enviar els resultats:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Pràctiques de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Activitats d&apos;Educació Visual i Plàstica</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Nom i cognoms:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Curs i grup:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Nom i cognoms</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Curs i grup</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Total aciertos</source>
        <translation>Total d&apos;encerts</translation>
    </message>
    <message>
        <source>Total aciertos:</source>
        <translation>Total d&apos;encerts:</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema americano</source>
        <translation>Dibuix de l&apos;objecte del sistema americà</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema europeo</source>
        <translation>Dibuix de l&apos;objecte del sistema europeu</translation>
    </message>
    <message>
        <source>Porcentaje de aciertos</source>
        <translation>Percentatge d&apos;encerts</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Corregir vistas</source>
        <translation>&amp;Corregeix</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Datos</source>
        <translation>D&amp;ades</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>La vista %1 no se pudo crear al arrancar</source>
        <translation>La vista %1 no s&apos;ha pogut crear en iniciar</translation>
    </message>
    <message>
        <source>Vista %1</source>
        <translation>Vista %1</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema europeo</source>
        <translation>Quadre %1 del sistema europeu</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema americano</source>
        <translation>Quadre %1 del sistema americà</translation>
    </message>
    <message>
        <source>Fuera de los cuadros</source>
        <translation>Fora dels quadres</translation>
    </message>
    <message>
        <source>En su casilla</source>
        <translation>A la seva casella</translation>
    </message>
    <message>
        <source>Sobre el cuadro %1</source>
        <translation>Sobre el quadre %1</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Pràctiques de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>Abrir una hoja de ejercicios</source>
        <translation>Obre un full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Corregir las vistas</source>
        <translation>Corregeix les vistes</translation>
    </message>
    <message>
        <source>Deshacer las colocaciones</source>
        <translation>Desfés les col·locacions</translation>
    </message>
    <message>
        <source>Datos del alumno</source>
        <translation>Dades de l&apos;alumne</translation>
    </message>
    <message>
        <source>Enviar los resultados</source>
        <translation>Envia els resultats</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Informació i ajuda</translation>
    </message>
</context>
<context>
    <name>Windows1252</name>
    <message>
        <source>No se puede convertir el texto a %1</source>
        <translation>No es pot convertir el text a %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Soluciones</source>
        <translation>Solucions</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Dibuixa a cada quadre la vista que li toca, a escala: cada quadret mesura una unitat de l&apos;objecte.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Dibuixa a cada quadre la vista que li toca.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>Mides del dibuix %1, en unitats:
amplada %2, fondària %3, alçada %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>Dibuix A: sistema europeu (primer diedre)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>Dibuix B: sistema americà (tercer diedre)</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>No es pot desar el fitxer &quot;%1&quot;: una altra còpia del programa l&apos;està fent servir. Torna-ho a provar.</translation>
    </message>
</context>
</TS>
