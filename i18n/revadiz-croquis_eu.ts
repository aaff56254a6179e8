<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>CroquisWindow</name>
    <message>
        <source>Croquis de Revadiz</source>
        <translation>Revadiz krokisak</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Hurrengoa</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Zuzendu</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Ikusgaia</translation>
    </message>
    <message>
        <source>Línea continua gruesa: aristas que se ven (tecla V)</source>
        <translation>Lerro jarraitu lodia: ikusten diren ertzak (V tekla)</translation>
    </message>
    <message>
        <source>&amp;Oculta</source>
        <translation>&amp;Ezkutua</translation>
    </message>
    <message>
        <source>Línea discontinua: aristas que no se ven (tecla O)</source>
        <translation>Lerro etena: ikusten ez diren ertzak (O tekla)</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>E&amp;zabatu</translation>
    </message>
    <message>
        <source>Borra la línea que se pulse (tecla B)</source>
        <translation>Sakatutako lerroa ezabatzen du (B tekla)</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>Be&amp;rregin</translation>
    </message>
    <message>
        <source>D&amp;atos</source>
        <translation>D&amp;atuak</translation>
    </message>
    <message>
        <source>Tu nombre y tu grupo para los resultados</source>
        <translation>Zure izena eta taldea emaitzetarako</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Zuzenketa</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>%1. maila</translation>
    </message>
    <message>
        <source>¡Correcto! Todas las líneas están bien.</source>
        <translation>Zuzena! Lerro guztiak ondo daude.</translation>
    </message>
    <message>
        <source>Las líneas que faltaban se ven discontinuas, en azul, con el signo «?».</source>
        <translation>Falta ziren lerroak etenak dira, urdinez, «?» ikurrarekin.</translation>
    </message>
    <message>
        <source>Corrige el dibujo y pulsa «Corregir» otra vez.</source>
        <translation>Zuzendu marrazkia eta sakatu «Zuzendu» berriro.</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Bidali</translation>
    </message>
    <message>
        <source>Prepara un correo al profesor con los resultados de los ejercicios</source>
        <translation>Irakaslearentzako mezu bat prestatzen du ariketen emaitzekin</translation>
    </message>
    <message>
        <source>Aún no hay ningún ejercicio corregido que enviar.</source>
        <translation>Oraindik ez dago bidaltzeko ariketa zuzendurik.</translation>
    </message>
    <message>
        <source>Resultados de Croquis de Revadiz: %1 / %2</source>
        <translation>Revadiz krokisen emaitzak: %1 / %2</translation>
    </message>
    <message>
        <source>Ejercicios de dibujo corregidos: %1.</source>
        <translation>Zuzendutako marrazketa-ariketak: %1.</translation>
    </message>
    <message>
        <source>El programa de correo tiene el mensaje con los resultados: revísalo y envíalo.</source>
        <translation>Posta-programak emaitzak dituen mezua du: berrikusi eta bidali.</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. Los resultados están en %1: entrégaselos a tu profesor.</source>
        <translation>Ez da posta-programarik aurkitu. Emaitzak hemen daude: %1; eman itzazu irakasleari.</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje. Los resultados están en %1.</source>
        <translation>Posta-programak ezin izan du mezua prestatu. Emaitzak hemen daude: %1.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>La vista que falta</source>
        <translation>Falta den bista</translation>
    </message>
    <message>
        <source>Las tres vistas</source>
        <translation>Hiru bistak</translation>
    </message>
    <message>
        <source>Las líneas que faltan</source>
        <translation>Falta diren lerroak</translation>
    </message>
    <message>
        <source>Dibuja %1 en su sitio (%2).</source>
        <translation>Marraztu %1 bere lekuan (%2).</translation>
    </message>
    <message>
        <source>Dibuja el alzado, la planta y %1, cada una en su sitio (%2).</source>
        <translation>Marraztu altxaera, oinplanoa eta %1, bakoitza bere lekuan (%2).</translation>
    </message>
    <message>
        <source>Completa %1: le faltan líneas (%2).</source>
        <translation>Osatu %1: lerroak falta zaizkio (%2).</translation>
    </message>
</context>
<context>
    <name>ExerciseGrade</name>
    <message>
        <source>Falta una arista visible %1</source>
        <translation>Ertz ikusgai bat falta da %1</translation>
    </message>
    <message>
        <source>Falta una arista oculta %1</source>
        <translation>Ertz ezkutu bat falta da %1</translation>
    </message>
    <message>
        <source>Esta línea sobra: no es ninguna arista %1</source>
        <translation>Lerro hau soberan dago: ez da ertzik %1</translation>
    </message>
    <message>
        <source>Esta arista se ve: va con línea continua</source>
        <translation>Ertz hau ikusten da: lerro jarraituz doa</translation>
    </message>
    <message>
        <source>Esta arista no se ve: va con línea discontinua</source>
        <translation>Ertz hau ez da ikusten: lerro etenez doa</translation>
    </message>
    <message>
        <source>Has dibujado %1 en el sitio del %2: en el %3 va %4</source>
        <translation>%1 %2ren lekuan marraztu duzu: %3n %4 doa</translation>
    </message>
    <message>
        <source>Este recuadro queda vacío en el %1</source>
        <translation>Lauki hau hutsik geratzen da %1n</translation>
    </message>
</context>
<context>
    <name>GraderCommand</name>
    <message>
        <source>Uso: revadiz-croquis [--segundo] --solucion MODELO VISTA
     revadiz-croquis [--segundo] --corregir MODELO VISTA TRAZOS
     revadiz-croquis
Croquis de Revadiz: el alumno dibuja las vistas de un objeto sobre una cuadrícula
y el programa corrige cada línea, en el sistema europeo y en el americano. Sin
opciones abre la ventana de ejercicios.

  --solucion  escribe las líneas de la vista, una por línea:
                x1 y1 x2 y2 visible|oculta
              en celdas del modelo, con el origen en la esquina inferior izquierda
              del recuadro de la vista tal como se dibuja en el papel (x hacia la
              derecha, y hacia arriba); cada línea, entera de punta a punta, y lo
              visible por encima de lo oculto
  --corregir  lee el dibujo TRAZOS (&quot;-&quot;: la entrada estándar) en el mismo formato
              (en cualquier orden y sentido, partido donde sea; se admiten líneas
              en blanco y comentarios con &quot;#&quot;) y escribe &quot;correcto&quot; o
              &quot;incorrecto&quot; y una línea por diferencia:
                falta x1 y1 x2 y2 TIPO   una línea que no está dibujada
                sobra x1 y1 x2 y2 TIPO   una línea que no va
                tipo x1 y1 x2 y2 TIPO    dibujada con el otro tipo; TIPO es el suyo
  --segundo   toma el segundo objeto de un modelo de dos
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

VISTA: alzado, planta, perfil-izquierdo (visto desde la izquierda),
perfil-derecho, inferior o posterior.

Estado de salida: 0 con cualquier veredicto; 2 si el modelo, la vista, una línea
del dibujo o la orden no son válidos.

El formato de los modelos se explica en la guía para el profesorado:
  %1
</source>
        <translation>Erabilera: revadiz-croquis [--segundo] --solucion EREDUA BISTA
           revadiz-croquis [--segundo] --corregir EREDUA BISTA TRAZUAK
           revadiz-croquis
Revadiz krokisak: ikasleak objektu baten bistak sare batean marrazten ditu
eta programak lerro bakoitza zuzentzen du, Europako sisteman eta Amerikakoan.
Aukerarik gabe, ariketen leihoa irekitzen du.

  --solucion  bistaren lerroak idazten ditu, bat lerro bakoitzeko:
                x1 y1 x2 y2 visible|oculta
              ereduaren gelaxketan, jatorria bistaren laukiaren beheko ezkerreko
              izkinan dela, paperean marrazten den bezala (x eskuinera, y gora);
              lerro bakoitza muturretik muturrera osorik, eta ikusgaia
              ezkutuaren gainetik
  --corregir  TRAZUAK marrazkia irakurtzen du (&quot;-&quot;: sarrera estandarra)
              formatu berean (edozein ordenatan eta noranzkotan, edonon
              zatituta; lerro hutsak eta &quot;#&quot; iruzkinak onartzen dira) eta
              &quot;correcto&quot; edo &quot;incorrecto&quot; idazten du, eta lerro bat alde
              bakoitzeko:
                falta x1 y1 x2 y2 TIPO   marraztu gabeko lerro bat
                sobra x1 y1 x2 y2 TIPO   soberan dagoen lerro bat
                tipo x1 y1 x2 y2 TIPO    beste motarekin marraztua; TIPO berea da
  --segundo   bi objektuko eredu baten bigarren objektua hartzen du
  -h, --help     laguntza hau erakutsi eta irten
  -v, --version  bertsioa erakutsi eta irten

BISTA: alzado (altxaera), planta (oinplanoa), perfil-izquierdo (ezkerretik
ikusia), perfil-derecho, inferior edo posterior.

Irteera-egoera: 0 edozein epairekin; 2 eredua, bista, marrazkiaren lerro bat
edo agindua baliozkoak ez direnean. Epaiak eta mezuak gaztelaniaz daude.

Ereduen formatua irakasleentzako gidan azaltzen da:
  %1
</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>sistema europeo</source>
        <translation>Europako sistema</translation>
    </message>
    <message>
        <source>sistema americano</source>
        <translation>Amerikako sistema</translation>
    </message>
    <message>
        <source>encima del alzado</source>
        <translation>altxaeraren gainean</translation>
    </message>
    <message>
        <source>a la izquierda del alzado</source>
        <translation>altxaeraren ezkerrean</translation>
    </message>
    <message>
        <source>en el centro</source>
        <translation>erdian</translation>
    </message>
    <message>
        <source>a la derecha del alzado</source>
        <translation>altxaeraren eskuinean</translation>
    </message>
    <message>
        <source>a la derecha del todo</source>
        <translation>guztien eskuinean</translation>
    </message>
    <message>
        <source>debajo del alzado</source>
        <translation>altxaeraren azpian</translation>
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
    <name>SketchBoard</name>
    <message>
        <source>Papel de dibujo</source>
        <translation>Marrazketa-papera</translation>
    </message>
    <message>
        <source>Las flechas mueven el cursor por los nudos de la cuadrícula, Tab pasa al recuadro siguiente y Espacio empieza y termina una línea; la corrección de cada línea se lee en la lista de abajo.</source>
        <translation>Geziek kurtsorea sarearen korapiloetatik mugitzen dute, Tab-ek hurrengo laukira pasatzen du eta Zuriuneak lerro bat hasi eta amaitzen du; lerro bakoitzaren zuzenketa beheko zerrendan irakurtzen da.</translation>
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
    <name>ViewName</name>
    <message>
        <source>el alzado</source>
        <translation>altxaera</translation>
    </message>
    <message>
        <source>en el alzado</source>
        <translation>altxaeran</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>atzeko bista</translation>
    </message>
    <message>
        <source>en la vista posterior</source>
        <translation>atzeko bistan</translation>
    </message>
    <message>
        <source>la planta</source>
        <translation>oinplanoa</translation>
    </message>
    <message>
        <source>en la planta</source>
        <translation>oinplanoan</translation>
    </message>
    <message>
        <source>la vista inferior</source>
        <translation>beheko bista</translation>
    </message>
    <message>
        <source>en la vista inferior</source>
        <translation>beheko bistan</translation>
    </message>
    <message>
        <source>el perfil izquierdo</source>
        <translation>ezkerreko profila</translation>
    </message>
    <message>
        <source>en el perfil izquierdo</source>
        <translation>ezkerreko profilean</translation>
    </message>
    <message>
        <source>el perfil derecho</source>
        <translation>eskuineko profila</translation>
    </message>
    <message>
        <source>en el perfil derecho</source>
        <translation>eskuineko profilean</translation>
    </message>
</context>
</TS>
