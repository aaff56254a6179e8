<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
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
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Erro descoñecido</translation>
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
    <name>PictureLoader</name>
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
        <source>Sistema europeo</source>
        <translation>Sistema europeo</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>Sistema americano</translation>
    </message>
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
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>Non se pode gardar o ficheiro &quot;%1&quot;: outra copia do programa estao a usar. Téntao de novo.</translation>
    </message>
</context>
</TS>
