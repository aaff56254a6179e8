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
