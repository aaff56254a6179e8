<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Diagnosis</name>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz europea.</source>
        <translation>This square was left empty: it takes %1 of the European cross.</translation>
    </message>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz americana.</source>
        <translation>This square was left empty: it takes %1 of the American cross.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz europea.</source>
        <translation>You placed %2 of the other cross&apos;s object; this square takes %1 of the European cross.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz americana.</source>
        <translation>You placed %2 of the other cross&apos;s object; this square takes %1 of the American cross.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: es la colocación del sistema americano.</source>
        <translation>This square takes %1 of the European cross; you placed %2: that is where the American system puts it.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: es la colocación del sistema europeo.</source>
        <translation>This square takes %1 of the American cross; you placed %2: that is where the European system puts it.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>This square takes %1 of the European cross; you placed %2: the front view goes in the centre of the cross and the rear view at the end of the row.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>This square takes %1 of the American cross; you placed %2: the front view goes in the centre of the cross and the rear view at the end of the row.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>This square takes %1 of the European cross; you placed %2, which goes in another square of this cross.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>This square takes %1 of the American cross; you placed %2, which goes in another square of this cross.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>MailBundle</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MailNotices</name>
    <message>
        <source>Envío de correo</source>
        <translation>Sending mail</translation>
    </message>
    <message>
        <source> Escribe la dirección de correo electrónico y pulsa<byte value="xd"/>      CONTROL + INTRO para enviar el mensaje<byte value="xd"/>Para separar varias direcciones de correo usa el carácter &lt; ; &gt;<byte value="xd"/>       y la tecla &lt;ESC&gt; para anular el envío </source>
        <translation> Type the e-mail address and press<byte value="xd"/>      CONTROL + ENTER to send the message<byte value="xd"/>To separate several addresses use the character &lt; ; &gt;<byte value="xd"/>       and the &lt;ESC&gt; key to cancel sending </translation>
    </message>
    <message>
        <source>Envio de correo</source>
        <translation>Sending mail</translation>
    </message>
    <message>
        <source>Mensaje de correo finalizado</source>
        <translation>Mail message finished</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. El informe se ha guardado en %1</source>
        <translation>No mail program was found. The report has been saved in %1</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje: %1
El informe se ha guardado en %2</source>
        <translation>The mail program could not prepare the message: %1
The report has been saved in %2</translation>
    </message>
    <message>
        <source>Puede que el programa de correo no lleve adjuntos los resultados. Antes de enviar el mensaje, comprueba que lleva result.txt y resultados.csv; si no, adjúntalos tú desde la carpeta %1</source>
        <translation>The mail program may not have attached the results. Before sending the message, check that it carries result.txt and resultados.csv; if not, attach them yourself from the folder %1</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>It is a link to a file that does not exist.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>It is a named pipe, not a file.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>It is a device, not a file.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>It is not a regular file.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2. Se ha dejado como estaba.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2. It has been left as it was.</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: %2.</source>
        <translation>The file &quot;%1&quot; cannot be saved: %2.</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>no tiene permiso para escribir en esa carpeta</source>
        <translation>there is no permission to write in that folder</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>no tiene permiso para leer ese archivo</source>
        <translation>there is no permission to read that file</translation>
    </message>
    <message>
        <source>es una carpeta, no un archivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>ya hay un archivo con ese nombre</source>
        <translation>there is already a file with that name</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
</context>
<context>
    <name>SheetDialog</name>
    <message>
        <source>Archivos de 12 imágenes (*.BMP)</source>
        <translation>12-picture files (*.BMP)</translation>
    </message>
</context>
<context>
    <name>Squares</name>
    <message>
        <source>la vista desde arriba (planta)</source>
        <translation>the view from above (plan)</translation>
    </message>
    <message>
        <source>la vista desde abajo</source>
        <translation>the view from below</translation>
    </message>
    <message>
        <source>la vista desde la izquierda</source>
        <translation>the view from the left</translation>
    </message>
    <message>
        <source>la vista desde la derecha</source>
        <translation>the view from the right</translation>
    </message>
    <message>
        <source>el alzado</source>
        <translation>the front view</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>the rear view</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Available physical memory:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memory in use:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode y Americano</source>
        <translation>Revadiz Ivuvode and American exercises</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Funcionamiento del programa:

Abre los archivos del tipo 12 imágenes BMP y arrastra cada vista a su posición 
correspondiente, según sea de Sistema Americano o Europeo (Indicada por el símbolo)

Pulsa sobre el botón Corregir para comprobar los aciertos. El contador indica el número total
de vistas corregidas y el porcentaje de aciertos.

Para enviar los resultados por correo electrónico pulsa sobre el botón y escribe la dirección.</source>
        <translation>How the program works:

Open the files of the 12-picture BMP type and drag each view to its matching
place, according to whether it belongs to the American or the European system (shown by the symbol)

Press the Check button to count the right answers. The counter shows the total number
of views checked and the percentage of right answers.

To send the results by e-mail, press the button and type the address.</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Sorry, your web browser was not found</translation>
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
    <name>TForm1</name>
    <message>
        <source>Total aciertos</source>
        <translation>Total correct</translation>
    </message>
    <message>
        <source>Total aciertos:</source>
        <translation>Total correct:</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema americano</source>
        <translation>Drawing of the object in the American system</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema europeo</source>
        <translation>Drawing of the object in the European system</translation>
    </message>
    <message>
        <source>Porcentaje de aciertos</source>
        <translation>Percentage correct</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Corregir vistas</source>
        <translation>&amp;Check views</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Datos</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>La vista %1 no se pudo crear al arrancar</source>
        <translation>View %1 could not be created at start-up</translation>
    </message>
    <message>
        <source>Vista %1</source>
        <translation>View %1</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema europeo</source>
        <translation>Square %1 of the European system</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema americano</source>
        <translation>Square %1 of the American system</translation>
    </message>
    <message>
        <source>Fuera de los cuadros</source>
        <translation>Off the squares</translation>
    </message>
    <message>
        <source>En su casilla</source>
        <translation>In its home slot</translation>
    </message>
    <message>
        <source>Sobre el cuadro %1</source>
        <translation>On square %1</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Revadiz Ivuvode exercises</translation>
    </message>
    <message>
        <source>Abrir una hoja de ejercicios</source>
        <translation>Open an exercise sheet</translation>
    </message>
    <message>
        <source>Corregir las vistas</source>
        <translation>Check the views</translation>
    </message>
    <message>
        <source>Deshacer las colocaciones</source>
        <translation>Undo the placements</translation>
    </message>
    <message>
        <source>Datos del alumno</source>
        <translation>Pupil details</translation>
    </message>
    <message>
        <source>Enviar los resultados</source>
        <translation>Send the results</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Information and help</translation>
    </message>
</context>
<context>
    <name>Windows1252</name>
    <message>
        <source>No se puede convertir el texto a %1</source>
        <translation>The text cannot be converted to %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Sistema europeo</source>
        <translation>European system</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>American system</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>The file &quot;%1&quot; cannot be saved: another copy of the program is using it. Try again.</translation>
    </message>
</context>
</TS>
