<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CroquisWindow</name>
    <message>
        <source>Croquis de Revadiz</source>
        <translation>Revadiz Sketches</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Visible</translation>
    </message>
    <message>
        <source>Línea continua gruesa: aristas que se ven (tecla V)</source>
        <translation>Thick continuous line: edges that are seen (V key)</translation>
    </message>
    <message>
        <source>&amp;Oculta</source>
        <translation>&amp;Hidden</translation>
    </message>
    <message>
        <source>Línea discontinua: aristas que no se ven (tecla O)</source>
        <translation>Dashed line: edges that are not seen (O key)</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Erase</translation>
    </message>
    <message>
        <source>Borra la línea que se pulse (tecla B)</source>
        <translation>Erases the line that is clicked (B key)</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>D&amp;atos</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Tu nombre y tu grupo para los resultados</source>
        <translation>Your name and group for the results</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>¡Correcto! Todas las líneas están bien.</source>
        <translation>Right! Every line is correct.</translation>
    </message>
    <message>
        <source>Las líneas que faltaban se ven discontinuas, en azul, con el signo «?».</source>
        <translation>The missing lines are shown dashed, in blue, with the sign “?”.</translation>
    </message>
    <message>
        <source>Corrige el dibujo y pulsa «Corregir» otra vez.</source>
        <translation>Correct the drawing and press “Check” again.</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Prepara un correo al profesor con los resultados de los ejercicios</source>
        <translation>Prepares a mail to the teacher with the exercises&apos; results</translation>
    </message>
    <message>
        <source>Aún no hay ningún ejercicio corregido que enviar.</source>
        <translation>There is no corrected exercise to send yet.</translation>
    </message>
    <message>
        <source>Resultados de Croquis de Revadiz: %1 / %2</source>
        <translation>Revadiz Sketches results: %1 / %2</translation>
    </message>
    <message>
        <source>Ejercicios de dibujo corregidos: %1.</source>
        <translation>Drawing exercises corrected: %1.</translation>
    </message>
    <message>
        <source>El programa de correo tiene el mensaje con los resultados: revísalo y envíalo.</source>
        <translation>The mail program has the message with the results: check it and send it.</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. Los resultados están en %1: entrégaselos a tu profesor.</source>
        <translation>No mail program was found. The results are in %1: hand them to your teacher.</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje. Los resultados están en %1.</source>
        <translation>The mail program could not prepare the message. The results are in %1.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>La vista que falta</source>
        <translation>The missing view</translation>
    </message>
    <message>
        <source>Las tres vistas</source>
        <translation>The three views</translation>
    </message>
    <message>
        <source>Las líneas que faltan</source>
        <translation>The missing lines</translation>
    </message>
    <message>
        <source>Dibuja %1 en su sitio (%2).</source>
        <translation>Draw %1 in its place (%2).</translation>
    </message>
    <message>
        <source>Dibuja el alzado, la planta y %1, cada una en su sitio (%2).</source>
        <translation>Draw the front view, the top view and %1, each in its place (%2).</translation>
    </message>
    <message>
        <source>Completa %1: le faltan líneas (%2).</source>
        <translation>Complete %1: it lacks some lines (%2).</translation>
    </message>
</context>
<context>
    <name>ExerciseGrade</name>
    <message>
        <source>Falta una arista visible %1</source>
        <translation>A visible edge is missing %1</translation>
    </message>
    <message>
        <source>Falta una arista oculta %1</source>
        <translation>A hidden edge is missing %1</translation>
    </message>
    <message>
        <source>Esta línea sobra: no es ninguna arista %1</source>
        <translation>This line is extra: it is no edge %1</translation>
    </message>
    <message>
        <source>Esta arista se ve: va con línea continua</source>
        <translation>This edge is seen: it takes a continuous line</translation>
    </message>
    <message>
        <source>Esta arista no se ve: va con línea discontinua</source>
        <translation>This edge is not seen: it takes a dashed line</translation>
    </message>
    <message>
        <source>Has dibujado %1 en el sitio del %2: en el %3 va %4</source>
        <translation>You drew %1 where the %2 puts it: in the %3 it goes %4</translation>
    </message>
    <message>
        <source>Este recuadro queda vacío en el %1</source>
        <translation>This box stays empty in the %1</translation>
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
        <translation>Usage: revadiz-croquis [--segundo] --solucion MODEL VIEW
     revadiz-croquis [--segundo] --corregir MODEL VIEW STROKES
     revadiz-croquis
Revadiz Sketches: the pupil draws the views of an object on a grid and the
program grades every line, in the European and in the American system. With
no options it opens the exercise window.

  --solucion  writes the lines of the view, one per line:
                x1 y1 x2 y2 visible|oculta
              in cells of the model, from the lower left corner of the view&apos;s
              box as it is drawn on paper (x to the right, y up); each line
              whole from end to end, and visible over hidden
  --corregir  reads the drawing STROKES (&quot;-&quot;: standard input) in the same
              format (in any order and direction, split anywhere; blank lines
              and &quot;#&quot; comments allowed) and writes &quot;correcto&quot; or &quot;incorrecto&quot;
              and one line per difference:
                falta x1 y1 x2 y2 TIPO   a line that is not drawn
                sobra x1 y1 x2 y2 TIPO   a line that does not belong
                tipo x1 y1 x2 y2 TIPO    drawn with the other kind; TIPO is its own
  --segundo   takes the second object of a model of two
  -h, --help     display this help and exit
  -v, --version  output version information and exit

VIEW: alzado (front), planta (top), perfil-izquierdo (seen from the left),
perfil-derecho (right), inferior (bottom) or posterior (rear).

Exit status: 0 whatever the verdict; 2 when the model, the view, a line of
the drawing or the command is not valid. Verdicts and messages are in Spanish.

The format of the models is explained in the teachers&apos; guide:
  %1
</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>sistema europeo</source>
        <translation>European system</translation>
    </message>
    <message>
        <source>sistema americano</source>
        <translation>American system</translation>
    </message>
    <message>
        <source>encima del alzado</source>
        <translation>above the front view</translation>
    </message>
    <message>
        <source>a la izquierda del alzado</source>
        <translation>to the left of the front view</translation>
    </message>
    <message>
        <source>en el centro</source>
        <translation>in the centre</translation>
    </message>
    <message>
        <source>a la derecha del alzado</source>
        <translation>to the right of the front view</translation>
    </message>
    <message>
        <source>a la derecha del todo</source>
        <translation>furthest to the right</translation>
    </message>
    <message>
        <source>debajo del alzado</source>
        <translation>below the front view</translation>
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
Copyright © 2026 the authors of Revadiz Ivuvode.
Licence GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>SketchBoard</name>
    <message>
        <source>Papel de dibujo</source>
        <translation>Drawing paper</translation>
    </message>
    <message>
        <source>Las flechas mueven el cursor por los nudos de la cuadrícula, Tab pasa al recuadro siguiente y Espacio empieza y termina una línea; la corrección de cada línea se lee en la lista de abajo.</source>
        <translation>The arrows move the cursor over the grid&apos;s nodes, Tab goes to the next box and Space starts and ends a line; each line&apos;s marking is read in the list below.</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Pupil details</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Enter your personal details before sending the results:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Revadiz Ivuvode exercises</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Art and Design activities</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Year and class:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Year and class</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ViewName</name>
    <message>
        <source>el alzado</source>
        <translation>the front view</translation>
    </message>
    <message>
        <source>en el alzado</source>
        <translation>in the front view</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>the rear view</translation>
    </message>
    <message>
        <source>en la vista posterior</source>
        <translation>in the rear view</translation>
    </message>
    <message>
        <source>la planta</source>
        <translation>the top view</translation>
    </message>
    <message>
        <source>en la planta</source>
        <translation>in the top view</translation>
    </message>
    <message>
        <source>la vista inferior</source>
        <translation>the bottom view</translation>
    </message>
    <message>
        <source>en la vista inferior</source>
        <translation>in the bottom view</translation>
    </message>
    <message>
        <source>el perfil izquierdo</source>
        <translation>the left side view</translation>
    </message>
    <message>
        <source>en el perfil izquierdo</source>
        <translation>in the left side view</translation>
    </message>
    <message>
        <source>el perfil derecho</source>
        <translation>the right side view</translation>
    </message>
    <message>
        <source>en el perfil derecho</source>
        <translation>in the right side view</translation>
    </message>
</context>
</TS>
