<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
        <translation>Erabilera: revadiz-ivuvode [AUKERA] [ORRIA.bmp]
Marrazketa teknikoko praktika: ikasleak objektu baten sei bistak Europako eta
Amerikako sistemetako gurutzeetan kokatzen ditu, zuzentzen ditu eta emaitza
irakasleari bidaltzen dio posta elektronikoz.
ORRIA.bmp emanez gero, orri hori irekitzen du hastean, «Ireki» erabilita bezala.

Aukerak:
  -h, --help     laguntza hau erakutsi eta irten
  -v, --version  bertsioa erakutsi eta irten

Ariketa-orriak: %1
Irakasleentzako gida (orriak revadiz-sheet-ekin sortzea): %2
Ikastetxearen ezarpenak (klaseko karpeta, irakaslearen helbidea): %3
</translation>
    </message>
</context>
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
    <message>
        <source>Aquí va %1 de la cruz europea; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>Hemen Europako gurutzearen %1 doa; koadro honetan bista bat dago, baina gaizki jarrita: eraman ezazu erdira arrastatuz.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>Hemen Amerikako gurutzearen %1 doa; koadro honetan bista bat dago, baina gaizki jarrita: eraman ezazu erdira arrastatuz.</translation>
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
    <name>FileKind</name>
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
        <translation>Izendun kanalizazio bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>Gailu bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Ez da fitxategi arrunt bat.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>Ezin da %1 gida nabigatzailean ireki.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Gida (nabigatzailean)</translation>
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
    <name>MistakeNotes</name>
    <message>
        <source>Explicación de la corrección</source>
        <translation>Zuzenketaren azalpena</translation>
    </message>
    <message>
        <source>Los cuadros con marco rojo y un aspa están mal. Cada uno explica por qué: señálalo con el puntero o haz clic en él; con el teclado, llega a su aspa con el tabulador.</source>
        <translation>Marko gorria eta X bat duten koadroak gaizki daude. Bakoitzak zergatik azaltzen du: seinalatu erakuslearekin edo egin klik gainean; teklatuarekin, iritsi bere X-ra tabuladorearekin.</translation>
    </message>
</context>
<context>
    <name>PlacementController</name>
    <message>
        <source>Aquí se dejará la vista cogida</source>
        <translation>Hemen utziko da hartutako bista</translation>
    </message>
    <message>
        <source>Cogida. %1: Espacio o Intro la deja aquí; Escape la devuelve.</source>
        <translation>Hartuta. %1: Zuriuneak edo Sartu teklak hemen uzten du; Ihes teklak itzultzen du.</translation>
    </message>
    <message>
        <source>Cogida: haz clic en un cuadro para dejarla; Escape la devuelve.</source>
        <translation>Hartuta: egin klik koadro batean uzteko; Ihes teklak itzultzen du.</translation>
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
Copyright © 2026 Revadiz Ivuvode-ren egileak.
GPLv3+ lizentzia: GNU GPL 3. bertsioa edo berriagoa &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Software librea da: aldatu eta birbanatu dezakezu.
Ez du INOLAKO BERMERIK, legeak uzten duen neurrian.
</translation>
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
    <name>RevadizNotas</name>
    <message>
        <source>aviso: </source>
        <translation>abisua: </translation>
    </message>
    <message>
        <source>no se ha encontrado ningún resultado; no se escribe nada</source>
        <translation>ez da emaitzarik aurkitu; ez da ezer idazten</translation>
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
        <translation>Ikasleek Revadiz Ivuvode-tik posta bidez bidaltzen dituzten emaitzak klaseko
taula batean biltzen ditu.

  revadiz-notas [AUKERAK] SARRERA...

SARRERA bakoitza gordetako mezu bat (.eml, baita posta-programa batzuek eransten
duten revadiz-resultados.eml ere), Thunderbird-ek gordetzen dituenak bezalako
mbox fitxategi bat (adibidez, Inbox), resultados.csv edo croquis.csv
(marrazkiena) erregistro bat, result.txt bat edo karpeta bat da, osorik
arakatzen dena. Emaitza bakoitza behin zenbatzen da, hainbat mezutan edo
fitxategitan iritsi bada ere. Irakurri ezin dena abisatu eta saltatu egiten da.

notas.csv (kalkulu-orri baterako) eta notas.html (taula eta akatsen grafiko
bat) idazten ditu uneko karpetan, edo --salida aukerakoan, existitzen ez bada
sortuta. --lista aukerarekin, moodle.csv (notak Moodlen inportatzeko) eta
xapi.json (zuzendutako orri bakoitzaren xAPI adierazpenak) ere idazten ditu.

Aukerak:
  -o, --salida KARPETA     fitxategiak idazteko karpeta
  -l, --lista KLASEA.csv   klaseko zerrenda: ikaslea, taldea eta posta edo ID
                           zenbakia, zutabeen izenak lehen lerroan
  -p, --plataforma URL     ikastetxeko plataformaren helbidea, xapi.json-erako
                           zerrendak ID zenbakiak ematen dituenean
  -h, --help               laguntza hau erakutsi eta irten
  -v, --version            bertsioa erakutsi eta irten

Xehetasun gehiago irakasleentzako gidan:
  %1
</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta &quot;%1&quot;.</source>
        <translation>Ezin da «%1» karpeta sortu.</translation>
    </message>
    <message>
        <source>uso: revadiz-notas [-o CARPETA] [--lista CLASE.csv] ENTRADA... (--help para más)</source>
        <translation>erabilera: revadiz-notas [-o KARPETA] [--lista KLASEA.csv] SARRERA... (--help gehiagorako)</translation>
    </message>
</context>
<context>
    <name>RevadizSheet</name>
    <message>
        <source>%1: no se puede leer: %2</source>
        <translation>%1: ezin da irakurri: %2</translation>
    </message>
    <message>
        <source>%1: pasa de %2 MB; %3</source>
        <translation>%1: %2 MB baino gehiago; %3</translation>
    </message>
    <message>
        <source>es demasiado grande para un modelo 3D de clase</source>
        <translation>handiegia da klaseko 3D eredu baterako</translation>
    </message>
    <message>
        <source>un modelo ocupa unos pocos cientos de bytes</source>
        <translation>eredu batek ehunka byte gutxi hartzen ditu</translation>
    </message>
    <message>
        <source>aviso: %1 no está en UTF-8; se ha leído como Latin-1 (Windows-1252)</source>
        <translation>abisua: %1 ez dago UTF-8n; Latin-1 (Windows-1252) gisa irakurri da</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>aukera ezezaguna: %1</translation>
    </message>
    <message>
        <source>faltan el modelo y la carpeta</source>
        <translation>eredua eta karpeta falta dira</translation>
    </message>
    <message>
        <source>falta la carpeta de salida</source>
        <translation>irteerako karpeta falta da</translation>
    </message>
    <message>
        <source>sobran argumentos</source>
        <translation>argumentu gehiegi daude</translation>
    </message>
    <message>
        <source>--nombre: el nombre de la hoja %1</source>
        <translation>--nombre: orriaren izenak: %1</translation>
    </message>
    <message>
        <source>%1: el nombre de la hoja, tomado de este archivo, %2; dé otro con --nombre</source>
        <translation>%1: fitxategi honetatik hartutako orriaren izenak: %2; eman beste bat --nombre aukerarekin</translation>
    </message>
    <message>
        <source>%1 y %2 llevan %3 objetos entre los dos; una hoja lleva uno o dos</source>
        <translation>%1 eta %2 fitxategiek %3 objektu dituzte bien artean; orri batek bat edo bi ditu</translation>
    </message>
    <message>
        <source>%1: la hoja tendría un solo objeto, y sus dos cruces repetirían las mismas vistas (la segunda, el objeto girado un cuarto de vuelta): el alumnado no podría distinguirlas.
Dé un segundo objeto, en otro archivo o tras una línea «segundo objeto» en este, o use --un-objeto si quiere la hoja así.</source>
        <translation>%1: orriak objektu bakarra izango luke, eta bi gurutzeek bista berak errepikatuko lituzkete (bigarrenak, objektua laurden bira biratuta): ikasleek ezin izango lituzkete bereizi.
Eman bigarren objektu bat, beste fitxategi batean edo honetan «segundo objeto» lerro baten ondoren, edo erabili --un-objeto orria horrela nahi baduzu.</translation>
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
        <translation>Revadiz Ivuvode-ren ariketa-orri bat sortzen du testu-ereduetatik edo 3D
ereduetatik (STL edo OBJ).

  revadiz-sheet [AUKERAK] EREDUA KARPETA
  revadiz-sheet [AUKERAK] EREDUA1 EREDUA2 KARPETA

IZENA.bmp (hamabi bistak), IZENAA.bmp eta IZENAB.bmp (marrazkiak) idazten ditu
KARPETAn, existitzen ez bada sortuta. Lehen objektua lehen gurutzera (Europako
sistema) eta A marrazkira doa; bigarrena, bigarren gurutzera (Amerikako
sistema) eta B marrazkira. Fitxategi batek bi objektuak izan ditzake, &quot;segundo
objeto&quot; lerro batez bereizita. Ereduak UTF-8an irakurtzen dira; hala ez dagoena
Latin-1 (Windows-1252) gisa irakurtzen da, abisu batekin.

.stl (bitarra edo ASCII) edo .obj fitxategi bat CAD programa batek esportatutako
objektu bat da: gehienez 2000000 triangeluko gainazal itxia, Z gorantz eta
aurreko aurpegia -Y aldera. Laukiak betetzeko eskalatzen da; aurpegiak 30 gradu
baino gehiago tolesten diren ertzak marrazten dira, eta gainazal kurbatuen
ingerada bista bakoitzean.

Orri batek bi objektu ditu: bakarrarekin, bigarren gurutzeak objektua laurden
bira biratuta erakutsiko luke eta lehenaren bistak errepikatuko lituzke.

Aukerak:
  --nombre IZENA   orriaren izena (berez, lehen ereduarena); &quot;/&quot; eta &quot;\&quot; gabe:
                   orria KARPETAn idazten da beti
  --estricto       bista berdinak errore gisa hartzen ditu
  --un-objeto      objektu bakarreko orria onartzen du, bista errepikatuez
                   abisatuz (--estricto aukerarekin ez da idazten)
  --pdf            IZENA.pdf ere idazten du, A4 fitxa inprimatzeko: marrazkiak
                   eta gurutze hutsak lauki-sare baten gainean ikasleentzat eta,
                   bigarren orrialdean, soluzioak
  --titulo IZENBURUA  fitxaren izenburua (berez, izenburua duen lehen testu
                   ereduarena edo orriaren izena)
  -h, --help       laguntza hau erakutsi eta irten
  -v, --version    bertsioa erakutsi eta irten

Irteera-egoera:
  0  orria idatzi da
  1  eredu batek errore bat du edo ezin da irakurri, edo ezin izan da orria
     idatzi
  2  agindua ez da baliozkoa: argumentuak falta dira edo gehiegi daude, edo
     aukera bat edo orriaren izena ez da baliozkoa

Ereduen formatua irakasleentzako gidan azaltzen da:
  %1
</translation>
    </message>
    <message>
        <source>uso: revadiz-sheet [--nombre NOMBRE] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTULO] MODELO [MODELO2] CARPETA (--help para más)</source>
        <translation>erabilera: revadiz-sheet [--nombre IZENA] [--estricto] [--un-objeto] [--pdf] [--titulo IZENBURUA] EREDUA [EREDUA2] KARPETA (--help gehiagorako)</translation>
    </message>
    <message>
        <source>aviso: %1: %2</source>
        <translation>abisua: %1: %2</translation>
    </message>
    <message>
        <source>--nombre y --titulo necesitan un valor, y las demás opciones no llevan ninguno</source>
        <translation>--nombre eta --titulo aukerek balio bat behar dute, eta beste aukerek ez dute batere</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>abisua: %1</translation>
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
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Klaseko orriak</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Orri propioak</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Liburutegia</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>%1 karpetako orriak</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>zuriune bat</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>tabulazio bat</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>U+%1 kontrol-karakterea</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>objektua</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>lehen objektua</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>bigarren objektua</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>%1 geruza baino gehiago daude</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>geruza honek %1 errenkada baino gehiago ditu</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>errenkada honek %1 gelaxka baino gehiago ditu</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>«:» falta «%1» ondoren: idatzi «%1: %2»</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>objektuaren izena</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 ez da gelaxka bat; gelaxkak X (kuboa), . (hutsa) eta &gt; &lt; v ^ (ziriak) dira</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 ez da gelaxka-errenkada bat ezta gako-hitz bat ere; gelaxka-errenkada bat (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» edo «#» ikurrarekin hasten den iruzkin bat espero zen</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>fitxategia ez da testua: byte nuluak ditu (UTF-16n gordeta al dago?); gorde UTF-8 gisa</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>beste «segundo objeto» lerro bat: orri batek objektu bat edo bi ditu, eta bigarrena %1. lerroan hasten da jada</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>lehen objektua hutsik dago: ez dago gelaxka-errenkadarik «segundo objeto» aurretik</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>fitxategia hutsik dago</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>fitxategia gelaxka-errenkadarik gabe amaitzen da (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>bigarren objektua hutsik dago: ez dago gelaxka-errenkadarik «segundo objeto» ondoren</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>geruza honek %1 ditu eta lehenak %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>errenkada</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>errenkada</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>errenkada honek %1 ditu eta lehenak %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>gelaxka</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>gelaxka</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 hutsik dago: gelaxka guztiak «.» dira</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 objektuak %2 gelaxka ditu; 100 pixeleko lauki batean gehienez %3 sartzen dira eskala irakurgarri batean</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>hemen objektu bakarra sartzen da, «segundo objeto» gabe</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>eredua handiegia da: %1 triangelu baino gehiago</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 ez da zenbaki bat</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 ez da zenbaki finitu bat</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>koordenatuak falta dira: x, y eta z espero dira</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>datu gehiegi daude hiru koordenatuen ondoren</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>aurpegiak %1 erpin ditu; STLn aurpegi bakoitzak 3 ditu</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 ez da STLko hitz bat</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>%1 triangeluak zenbaki finitua ez den koordenatu bat du (NaN edo infinitua)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>ez da STL bat: ez da «solid» hitzarekin hasten, eta ez du STL bitar baten goiburuko 84 byteak</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>STL bitar moztua edo hondatua: goiburuak %1 triangelu (%2 byte) iragartzen ditu eta fitxategiak %3 byte ditu</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 ez da erpin-zenbaki bat</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>aurpegiak %1 erpina erabiltzen du eta %2 daude: indizeak 1etik lehenago idatzitako azken erpineraino doaz, edo -1etik atzerantz</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>aurpegi batek gutxienez 3 erpin behar ditu</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>eredua endekatua da: erpin guztiak puntu berean daude</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>eredua endekatua da: triangelu guztien azalera nulua da</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>sarea ez dago itxita: %1 arteko ertza %2 da, eta solido batean ertz bakoitza zehazki 2 triangelurena da</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>triangelu bakar batena</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triangelurena</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>aurpegiak ez daude modu koherentean orientatuta: %1 arteko ertzaren bi triangeluek norabide berean zeharkatzen dute</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>eredua hutsik dago: ez du triangelurik</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>eredua endekatua da: ez du bolumenik ixten</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>%1. lerroa: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>%1. lerroa, %2. zutabea: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>ezin da %1 BMP gisa kodetu</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>ezin da %1 karpeta sortu: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>lerroak %1 KB baino gehiago ditu: ez da CAD programa baten fitxategia</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>%1 koordenatua eredu batek onartzen duen ±%2 tartetik kanpo dago</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>erpin bat aurpegi batetik kanpo: «vertex» bakoitza «outer loop» eta «endloop» artean doa</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>aurpegiak 3 erpin baino gehiago ditu; STLn aurpegi bakoitzak 3 ditu</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>aurpegiak %1 erpin ditu, eta eskolako eredu baten aurpegi batek ez ditu %2 baino gehiago</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>ez dago eredua irakurtzeko adina memoria</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>ereduak %1 pieza bereizi ditu, eta orri batek objektu bakarra marrazten du: elkartu itzazu CAD programan edo esportatu fitxategi bereizietan</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>zulo konikoa</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>konoa</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>zuloa</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>zilindroa</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%2 diametroko %1 (zentroa %3, %4 ardatza) %5 aurpegi baino ez ditu eta poligono gisa marrazten da: esportatu bira bakoitzeko segmentu gehiagorekin, 32tik 48ra (OpenSCADen, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>ezin da hutsik egon</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>ezin da «.» edo «..» izan</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>ezin du «/» edo «\» izan: orria beti irteerako karpetan idazten da, biderik gabeko izen batekin</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>ezin du kontrol-karaktererik izan</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>objektua berdina da laurden bat biratu ondoren: eman bigarren objektu desberdin bat</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>bi objektuak berdinak dira eta posizio berean daude: haien ikuspegiak bi gurutzeetan errepikatuko lirateke</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>aurretik</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>atzetik</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>goitik</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>behetik</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>ezkerretik</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>eskuinetik</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (bi objektuen ikuspegia %3): aldatu objektuetako bat %3 ikusten den lekuan</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (lehen objektua %3 eta %4): gehitu %3 ikusten den eta %4 ikusten ez den zerbait</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (bigarren objektua %3 eta %4): gehitu %3 ikusten den eta %4 ikusten ez den zerbait</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (lehen objektua %3 eta bigarrena %4): aldatu objektuetako bat horrela ikusten den lekuan</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Orri-liburutegiaren katalogoa</translation>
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
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Marraztu koadro bakoitzean dagokion bista, eskalan: koadrotxo bakoitzak objektuaren unitate bat neurtzen du.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Marraztu koadro bakoitzean dagokion bista.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>%1 marrazkiaren neurriak, unitatetan:
zabalera %2, sakonera %3, altuera %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>A marrazkia: Europako sistema (lehen diedroa)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>B marrazkia: Amerikako sistema (hirugarren diedroa)</translation>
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
