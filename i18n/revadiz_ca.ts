<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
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
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Error desconegut</translation>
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
    <name>PictureLoader</name>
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
        <source>Sistema europeo</source>
        <translation>Sistema europeu</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>Sistema americà</translation>
    </message>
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
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>No es pot desar el fitxer &quot;%1&quot;: una altra còpia del programa l&apos;està fent servir. Torna-ho a provar.</translation>
    </message>
</context>
</TS>
