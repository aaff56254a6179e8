<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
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
        <translation>Uso: revadiz-ivuvode [OPCIÓN] [FOLLA.bmp]
Práctica de debuxo técnico: o alumno coloca as seis vistas dun obxecto nas
cruces do sistema europeo e do americano, corríxeas e envía o resultado ao
profesor por correo electrónico.
Con FOLLA.bmp, abre esa folla ao comezar, coma se se escollese con «Abrir».

Opcións:
  -h, --help     mostra esta axuda e remata
  -v, --version  mostra a versión e remata

Follas de exercicios: %1
Guía para o profesorado (crear follas con revadiz-sheet): %2
Axustes do centro (cartafol da clase, enderezo do profesor): %3
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz europea.</source>
        <translation>Este cadro quedou baleiro: aquí vai %1 da cruz europea.</translation>
    </message>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz americana.</source>
        <translation>Este cadro quedou baleiro: aquí vai %1 da cruz americana.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz europea.</source>
        <translation>Puxeches %2 do obxecto da outra cruz; aquí vai %1 da cruz europea.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz americana.</source>
        <translation>Puxeches %2 do obxecto da outra cruz; aquí vai %1 da cruz americana.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: es la colocación del sistema americano.</source>
        <translation>Aquí vai %1 da cruz europea; puxeches %2: é a colocación do sistema americano.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: es la colocación del sistema europeo.</source>
        <translation>Aquí vai %1 da cruz americana; puxeches %2: é a colocación do sistema europeo.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>Aquí vai %1 da cruz europea; puxeches %2: o alzado vai no centro da cruz e a vista posterior, ao final da fila.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>Aquí vai %1 da cruz americana; puxeches %2: o alzado vai no centro da cruz e a vista posterior, ao final da fila.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>Aquí vai %1 da cruz europea; puxeches %2, que vai noutro cadro desta cruz.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>Aquí vai %1 da cruz americana; puxeches %2, que vai noutro cadro desta cruz.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>Aquí vai %1 da cruz europea; hai unha vista neste cadro, pero mal colocada: arrástraa ao centro.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>Aquí vai %1 da cruz americana; hai unha vista neste cadro, pero mal colocada: arrástraa ao centro.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Erro descoñecido</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>É unha ligazón a un ficheiro que non existe.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>É un cartafol, non un ficheiro.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>É unha canalización con nome, non un ficheiro.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>É un dispositivo, non un ficheiro.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Non é un ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Axuda</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>Non se pode abrir a guía %1 no navegador.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Guía (no navegador)</translation>
    </message>
</context>
<context>
    <name>MailBundle</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2</source>
        <translation>Non se pode ler o ficheiro &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MailNotices</name>
    <message>
        <source>Envío de correo</source>
        <translation>Envío de correo</translation>
    </message>
    <message>
        <source> Escribe la dirección de correo electrónico y pulsa<byte value="xd"/>      CONTROL + INTRO para enviar el mensaje<byte value="xd"/>Para separar varias direcciones de correo usa el carácter &lt; ; &gt;<byte value="xd"/>       y la tecla &lt;ESC&gt; para anular el envío </source>
        <translation> Escribe o enderezo de correo electrónico e preme<byte value="xd"/>      CONTROL + INTRO para enviar a mensaxe<byte value="xd"/>Para separar varios enderezos de correo usa o carácter &lt; ; &gt;<byte value="xd"/>       e a tecla &lt;ESC&gt; para anular o envío </translation>
    </message>
    <message>
        <source>Envio de correo</source>
        <translation>Envío de correo</translation>
    </message>
    <message>
        <source>Mensaje de correo finalizado</source>
        <translation>Mensaxe de correo rematada</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. El informe se ha guardado en %1</source>
        <translation>Non se atopou ningún programa de correo. O informe gardouse en %1</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Abrir o cartafol</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje: %1
El informe se ha guardado en %2</source>
        <translation>O programa de correo non puido preparar a mensaxe: %1
O informe gardouse en %2</translation>
    </message>
    <message>
        <source>Puede que el programa de correo no lleve adjuntos los resultados. Antes de enviar el mensaje, comprueba que lleva result.txt y resultados.csv; si no, adjúntalos tú desde la carpeta %1</source>
        <translation>Pode que o programa de correo non leve anexos os resultados. Antes de enviar a mensaxe, comproba que leva result.txt e resultados.csv; se non, anéxaos ti desde o cartafol %1</translation>
    </message>
</context>
<context>
    <name>MistakeNotes</name>
    <message>
        <source>Explicación de la corrección</source>
        <translation>Explicación da corrección</translation>
    </message>
    <message>
        <source>Los cuadros con marco rojo y un aspa están mal. Cada uno explica por qué: señálalo con el puntero o haz clic en él; con el teclado, llega a su aspa con el tabulador.</source>
        <translation>Os cadros con marco vermello e un aspa están mal. Cada un explica por que: sinálao co punteiro ou fai clic nel; co teclado, chega ao seu aspa co tabulador.</translation>
    </message>
</context>
<context>
    <name>PlacementController</name>
    <message>
        <source>Aquí se dejará la vista cogida</source>
        <translation>Aquí deixarase a vista collida</translation>
    </message>
    <message>
        <source>Cogida. %1: Espacio o Intro la deja aquí; Escape la devuelve.</source>
        <translation>Collida. %1: Espazo ou Intro déixaa aquí; Escape devólvea.</translation>
    </message>
    <message>
        <source>Cogida: haz clic en un cuadro para dejarla; Escape la devuelve.</source>
        <translation>Collida: fai clic nun cadro para deixala; Escape devólvea.</translation>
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
Copyright © 2026 os autores de Revadiz Ivuvode.
Licenza GPLv3+: GNU GPL versión 3 ou posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
É software libre: pode modificalo e redistribuílo.
Non ten NINGUNHA GARANTÍA, na medida en que o permita a lei.
</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2. Se ha dejado como estaba.</source>
        <translation>Non se pode ler o ficheiro &quot;%1&quot;: %2. Deixouse como estaba.</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>non é un ficheiro normal</translation>
    </message>
</context>
<context>
    <name>RevadizNotas</name>
    <message>
        <source>aviso: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>no se ha encontrado ningún resultado; no se escribe nada</source>
        <translation>non se atopou ningún resultado; non se escribe nada</translation>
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
        <translation>Reúne nunha táboa da clase os resultados que o alumnado envía por correo
desde Revadiz Ivuvode.

  revadiz-notas [OPCIÓNS] ENTRADA...

Cada ENTRADA é un correo gardado (.eml, tamén o revadiz-resultados.eml que
algúns programas de correo levan adxunto), un ficheiro mbox coma os que garda
Thunderbird (por exemplo, Inbox), un rexistro resultados.csv ou croquis.csv (dos
debuxos), un result.txt ou un cartafol, que se percorre enteiro. Cada resultado
conta unha vez aínda que chegase en varios correos ou ficheiros. O que non se
pode ler avísase e sáltase.

Escribe notas.csv (para unha folla de cálculo) e notas.html (a táboa e un
gráfico dos erros) no cartafol actual, ou no de --salida, que se crea se non
existe. Con --lista escribe ademais moodle.csv (para importar as notas en
Moodle) e xapi.json (declaracións xAPI de cada folla corrixida).

Opcións:
  -o, --salida CARTAFOL    cartafol onde escribir os ficheiros
  -l, --lista CLASE.csv    lista da clase: alumno, grupo e correo ou número de
                           ID, cos nomes das columnas na primeira liña
  -p, --plataforma URL     enderezo da plataforma do centro, para xapi.json
                           cando a lista dá números de ID
  -h, --help               mostra esta axuda e remata
  -v, --version            mostra a versión e remata

Máis detalles na guía para o profesorado:
  %1
</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta &quot;%1&quot;.</source>
        <translation>Non se pode crear o cartafol «%1».</translation>
    </message>
    <message>
        <source>uso: revadiz-notas [-o CARPETA] [--lista CLASE.csv] ENTRADA... (--help para más)</source>
        <translation>uso: revadiz-notas [-o CARTAFOL] [--lista CLASE.csv] ENTRADA... (--help para máis)</translation>
    </message>
</context>
<context>
    <name>RevadizSheet</name>
    <message>
        <source>%1: no se puede leer: %2</source>
        <translation>%1: non se pode ler: %2</translation>
    </message>
    <message>
        <source>%1: pasa de %2 MB; %3</source>
        <translation>%1: pasa de %2 MB; %3</translation>
    </message>
    <message>
        <source>es demasiado grande para un modelo 3D de clase</source>
        <translation>é demasiado grande para un modelo 3D de clase</translation>
    </message>
    <message>
        <source>un modelo ocupa unos pocos cientos de bytes</source>
        <translation>un modelo ocupa uns poucos centos de bytes</translation>
    </message>
    <message>
        <source>aviso: %1 no está en UTF-8; se ha leído como Latin-1 (Windows-1252)</source>
        <translation>aviso: %1 non está en UTF-8; leuse como Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>opción descoñecida: %1</translation>
    </message>
    <message>
        <source>faltan el modelo y la carpeta</source>
        <translation>faltan o modelo e o cartafol</translation>
    </message>
    <message>
        <source>falta la carpeta de salida</source>
        <translation>falta o cartafol de saída</translation>
    </message>
    <message>
        <source>sobran argumentos</source>
        <translation>sobran argumentos</translation>
    </message>
    <message>
        <source>--nombre: el nombre de la hoja %1</source>
        <translation>--nombre: o nome da folla %1</translation>
    </message>
    <message>
        <source>%1: el nombre de la hoja, tomado de este archivo, %2; dé otro con --nombre</source>
        <translation>%1: o nome da folla, tomado deste ficheiro, %2; dea outro con --nombre</translation>
    </message>
    <message>
        <source>%1 y %2 llevan %3 objetos entre los dos; una hoja lleva uno o dos</source>
        <translation>%1 e %2 levan %3 obxectos entre os dous; unha folla leva un ou dous</translation>
    </message>
    <message>
        <source>%1: la hoja tendría un solo objeto, y sus dos cruces repetirían las mismas vistas (la segunda, el objeto girado un cuarto de vuelta): el alumnado no podría distinguirlas.
Dé un segundo objeto, en otro archivo o tras una línea «segundo objeto» en este, o use --un-objeto si quiere la hoja así.</source>
        <translation>%1: a folla tería un só obxecto, e as súas dúas cruces repetirían as mesmas vistas (a segunda, o obxecto xirado un cuarto de volta): o alumnado non as podería distinguir.
Dea un segundo obxecto, noutro ficheiro ou tras unha liña «segundo objeto» neste, ou use --un-objeto se quere a folla así.</translation>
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
        <translation>Crea unha folla de exercicios de Revadiz Ivuvode a partir de modelos de texto
ou de modelos 3D (STL ou OBJ).

  revadiz-sheet [OPCIÓNS] MODELO CARTAFOL
  revadiz-sheet [OPCIÓNS] MODELO1 MODELO2 CARTAFOL

Escribe NOME.bmp (as doce vistas), NOMEA.bmp e NOMEB.bmp (os debuxos) en
CARTAFOL, que se crea se non existe. O primeiro obxecto vai á primeira cruz
(sistema europeo) e ao debuxo A; o segundo, á segunda cruz (sistema americano)
e ao debuxo B. Un ficheiro pode levar os dous obxectos separados por unha liña
&quot;segundo objeto&quot;. Os modelos lense en UTF-8; un que non o estea lese como
Latin-1 (Windows-1252), cun aviso.

Un ficheiro .stl (binario ou ASCII) ou .obj é un obxecto exportado por un
programa de CAD: unha superficie pechada de 2000000 triángulos como moito, Z
cara a arriba e a cara de diante cara a -Y. Escálase para encher os cadros;
debúxanse as arestas onde as caras se dobran máis de 30 graos e o contorno das
superficies curvas en cada vista.

Unha folla leva dous obxectos: cun só, a segunda cruz mostraríao xirado un
cuarto de volta e repetiría vistas da primeira.

Opcións:
  --nombre NOME    nome da folla (por defecto, o do primeiro modelo); sen &quot;/&quot;
                   nin &quot;\&quot;: a folla escríbese sempre en CARTAFOL
  --estricto       trata as vistas idénticas como erro
  --un-objeto      admite unha folla dun só obxecto, avisando das vistas
                   repetidas (con --estricto non se escribe)
  --pdf            escribe tamén NOME.pdf, unha ficha para imprimir en A4: os
                   debuxos e as cruces baleiras sobre unha cuadrícula para o
                   alumnado e, na segunda páxina, as solucións
  --titulo TÍTULO  o título da ficha (por defecto, o do primeiro modelo de
                   texto que o teña ou o nome da folla)
  -h, --help       mostra esta axuda e remata
  -v, --version    mostra a versión e remata

Estado de saída:
  0  escribiuse a folla
  1  un modelo ten un erro ou non se pode ler, ou non se puido escribir a folla
  2  a orde non é válida: faltan ou sobran argumentos, ou non valen unha opción
     ou o nome da folla

O formato dos modelos explícase na guía para o profesorado:
  %1
</translation>
    </message>
    <message>
        <source>uso: revadiz-sheet [--nombre NOMBRE] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTULO] MODELO [MODELO2] CARPETA (--help para más)</source>
        <translation>uso: revadiz-sheet [--nombre NOME] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTULO] MODELO [MODELO2] CARTAFOL (--help para máis)</translation>
    </message>
    <message>
        <source>aviso: %1: %2</source>
        <translation>aviso: %1: %2</translation>
    </message>
    <message>
        <source>--nombre y --titulo necesitan un valor, y las demás opciones no llevan ninguno</source>
        <translation>--nombre e --titulo necesitan un valor, e as demais opcións non levan ningún</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>aviso: %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: %2.</source>
        <translation>Non se pode gardar o ficheiro &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>non queda espazo no disco</translation>
    </message>
    <message>
        <source>no tiene permiso para escribir en esa carpeta</source>
        <translation>non ten permiso para escribir nese cartafol</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>o disco é só de lectura</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>xa hai un cartafol con ese nome</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>o cartafol non existe</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>erro de lectura ou escritura no disco</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>erro do sistema %1 (%2)</translation>
    </message>
    <message>
        <source>no tiene permiso para leer ese archivo</source>
        <translation>non ten permiso para ler ese ficheiro</translation>
    </message>
    <message>
        <source>es una carpeta, no un archivo</source>
        <translation>é un cartafol, non un ficheiro</translation>
    </message>
    <message>
        <source>ya hay un archivo con ese nombre</source>
        <translation>xa hai un ficheiro con ese nome</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>o ficheiro non existe</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>unha parte da ruta non é un cartafol</translation>
    </message>
</context>
<context>
    <name>SheetDialog</name>
    <message>
        <source>Archivos de 12 imágenes (*.BMP)</source>
        <translation>Ficheiros de 12 imaxes (*.BMP)</translation>
    </message>
</context>
<context>
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Follas da clase</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Follas propias</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>Follas de %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>un espazo</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>o carácter de control U+%1</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>o obxecto</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>o primeiro obxecto</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>o segundo obxecto</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>hai máis de %1 capas</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>esta capa ten máis de %1 filas</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>esta fila ten máis de %1 celas</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>falta «:» tras «%1»: escriba «%1: %2»</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>nome do obxecto</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 non é unha cela; as celas son X (cubo), . (baleira) e &gt; &lt; v ^ (cuñas)</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 non é unha fila de celas nin unha palabra clave; esperábase unha fila de celas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» ou un comentario que empece por «#»</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>o ficheiro non é de texto: ten bytes nulos (está gardado en UTF-16?); gárdeo como UTF-8</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>outra liña «segundo objeto»: unha folla leva un ou dous obxectos, e o segundo xa empeza na liña %1</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>o primeiro obxecto está baleiro: non hai ningunha fila de celas antes de «segundo objeto»</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>o ficheiro está baleiro</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>o ficheiro remata sen ningunha fila de celas (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>o segundo obxecto está baleiro: non hai ningunha fila de celas despois de «segundo objeto»</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>esta capa ten %1 e a primeira ten %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>esta fila ten %1 e a primeira ten %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>cela</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>celas</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 está baleiro: todas as súas celas son «.»</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 mide %2 celas; nun cadro de 100 píxeles caben como moito %3 a unha escala lexible</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>aquí só cabe un obxecto, sen «segundo objeto»</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>o modelo é demasiado grande: máis de %1 triángulos</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 non é un número</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 non é un número finito</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>faltan coordenadas: espéranse x, y e z</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>sobran datos tras as tres coordenadas</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>a cara ten %1 vértices; en STL cada cara ten 3</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 non é unha palabra de STL</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>o triángulo %1 ten unha coordenada que non é un número finito (NaN ou infinito)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>non é un STL: nin empeza por «solid» nin chega aos 84 bytes da cabeceira dun STL binario</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>STL binario cortado ou danado: a cabeceira anuncia %1 triángulos (%2 bytes) e o ficheiro ten %3 bytes</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 non é un número de vértice</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>a cara usa o vértice %1 e hai %2: os índices van do 1 ao último vértice escrito antes, ou do -1 cara atrás</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>unha cara necesita polo menos 3 vértices</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>o modelo é dexenerado: todos os seus vértices están no mesmo punto</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>o modelo é dexenerado: todos os seus triángulos teñen área nula</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>a malla non está pechada: a aresta entre %1 é de %2, e nun sólido cada aresta é de 2 triángulos exactamente</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>un só triángulo</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triángulos</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>as caras non están orientadas de forma coherente: os dous triángulos da aresta entre %1 percórrena no mesmo sentido</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>o modelo está baleiro: non ten ningún triángulo</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>o modelo é dexenerado: non encerra ningún volume</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>liña %1: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>liña %1, columna %2: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>non se pode codificar %1 como BMP</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>non se pode crear o cartafol %1: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>a liña pasa de %1 KB: non é un ficheiro dun programa de CAD</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>a coordenada %1 sae do intervalo de ±%2 que admite un modelo</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>un vértice fóra dunha cara: cada «vertex» vai entre «outer loop» e «endloop»</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>a cara ten máis de 3 vértices; en STL cada cara ten 3</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>a cara ten %1 vértices, e unha cara dun modelo de clase non pasa de %2</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>non hai memoria dabondo para ler o modelo</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>o modelo ten %1 pezas separadas, e unha folla debuxa un só obxecto: úneas no programa de CAD ou expórtaas en ficheiros á parte</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>o burato cónico</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>o cono</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>o burato</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>o cilindro</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%1 de diámetro %2 con centro en %3 (eixo %4) só ten %5 caras e debúxase como un polígono: expórteo con máis segmentos por volta, de 32 a 48 (en OpenSCAD, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>non pode estar baleiro</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>non pode ser «.» nin «..»</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>non pode levar «/» nin «\»: a folla escríbese sempre no cartafol de saída, cun nome sen ruta</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>non pode levar caracteres de control</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>o obxecto é igual tras un cuarto de volta: dea un segundo obxecto distinto</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>os dous obxectos son iguais e están na mesma posición: as súas vistas repetiríanse nas dúas cruces</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>de fronte</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>desde detrás</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>desde arriba</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>desde abaixo</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>desde a esquerda</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>desde a dereita</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>as vistas %1 e %2 son idénticas (a vista %3 dos dous obxectos): cambie un dos obxectos onde se ve %3</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>as vistas %1 e %2 son idénticas (%3 e %4 do primeiro obxecto): engada algo que se vexa %3 e non %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>as vistas %1 e %2 son idénticas (%3 e %4 do segundo obxecto): engada algo que se vexa %3 e non %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>as vistas %1 e %2 son idénticas (%3 do primeiro obxecto e %4 do segundo): cambie un dos obxectos onde se ve así</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Catálogo da biblioteca de follas</translation>
    </message>
</context>
<context>
    <name>Squares</name>
    <message>
        <source>la vista desde arriba (planta)</source>
        <translation>a vista desde arriba (planta)</translation>
    </message>
    <message>
        <source>la vista desde abajo</source>
        <translation>a vista desde abaixo</translation>
    </message>
    <message>
        <source>la vista desde la izquierda</source>
        <translation>a vista desde a esquerda</translation>
    </message>
    <message>
        <source>la vista desde la derecha</source>
        <translation>a vista desde a dereita</translation>
    </message>
    <message>
        <source>el alzado</source>
        <translation>o alzado</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>a vista posterior</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Información</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Memoria física dispoñible:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode y Americano</source>
        <translation>Prácticas de Revadiz Ivuvode e Americano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Funcionamiento del programa:

Abre los archivos del tipo 12 imágenes BMP y arrastra cada vista a su posición 
correspondiente, según sea de Sistema Americano o Europeo (Indicada por el símbolo)

Pulsa sobre el botón Corregir para comprobar los aciertos. El contador indica el número total
de vistas corregidas y el porcentaje de aciertos.

Para enviar los resultados por correo electrónico pulsa sobre el botón y escribe la dirección.</source>
        <translation>Funcionamento do programa:

Abre os ficheiros do tipo 12 imaxes BMP e arrastra cada vista á súa posición
correspondente, segundo sexa do Sistema Americano ou Europeo (indicado polo símbolo)

Preme o botón Corrixir para comprobar os acertos. O contador indica o número total
de vistas corrixidas e a porcentaxe de acertos.

Para enviar os resultados por correo electrónico preme o botón e escribe o enderezo.</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Sentímolo, non se atopou o teu navegador</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Datos do alumno</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Introduce os teus datos persoais antes de enviar os resultados:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Prácticas de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Actividades de Educación Plástica e Visual</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Nome e apelidos:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Curso e grupo:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Nome e apelidos</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Curso e grupo</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Total aciertos</source>
        <translation>Total de acertos</translation>
    </message>
    <message>
        <source>Total aciertos:</source>
        <translation>Total de acertos:</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema americano</source>
        <translation>Debuxo do obxecto do sistema americano</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema europeo</source>
        <translation>Debuxo do obxecto do sistema europeo</translation>
    </message>
    <message>
        <source>Porcentaje de aciertos</source>
        <translation>Porcentaxe de acertos</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Corregir vistas</source>
        <translation>&amp;Corrixir vistas</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Datos</source>
        <translation>D&amp;atos</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>A&amp;xuda</translation>
    </message>
    <message>
        <source>La vista %1 no se pudo crear al arrancar</source>
        <translation>A vista %1 non se puido crear ao iniciar</translation>
    </message>
    <message>
        <source>Vista %1</source>
        <translation>Vista %1</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema europeo</source>
        <translation>Cadro %1 do sistema europeo</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema americano</source>
        <translation>Cadro %1 do sistema americano</translation>
    </message>
    <message>
        <source>Fuera de los cuadros</source>
        <translation>Fóra dos cadros</translation>
    </message>
    <message>
        <source>En su casilla</source>
        <translation>Na súa casela</translation>
    </message>
    <message>
        <source>Sobre el cuadro %1</source>
        <translation>Sobre o cadro %1</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Prácticas de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>Abrir una hoja de ejercicios</source>
        <translation>Abrir unha folla de exercicios</translation>
    </message>
    <message>
        <source>Corregir las vistas</source>
        <translation>Corrixir as vistas</translation>
    </message>
    <message>
        <source>Deshacer las colocaciones</source>
        <translation>Desfacer as colocacións</translation>
    </message>
    <message>
        <source>Datos del alumno</source>
        <translation>Datos do alumno</translation>
    </message>
    <message>
        <source>Enviar los resultados</source>
        <translation>Enviar os resultados</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Información e axuda</translation>
    </message>
</context>
<context>
    <name>Windows1252</name>
    <message>
        <source>No se puede convertir el texto a %1</source>
        <translation>Non se pode converter o texto a %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Soluciones</source>
        <translation>Solucións</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Debuxa en cada cadro a vista que lle toca, a escala: cada cadriño mide unha unidade do obxecto.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Debuxa en cada cadro a vista que lle toca.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>Medidas do debuxo %1, en unidades:
largo %2, fondo %3, alto %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>Debuxo A: sistema europeo (primeiro diedro)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>Debuxo B: sistema americano (terceiro diedro)</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>Non se pode gardar o ficheiro &quot;%1&quot;: outra copia do programa estao a usar. Téntao de novo.</translation>
    </message>
</context>
</TS>
