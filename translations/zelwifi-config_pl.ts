<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ApPage</name>
    <message>
        <source> AP config </source>
        <translation> Konfiguracja AP </translation>
    </message>
    <message>
        <source>Work mode:</source>
        <translation>Tryb pracy:</translation>
    </message>
    <message>
        <source>WiFi mode:</source>
        <translation>Tryb WiFi:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>kanał:</translation>
    </message>
    <message>
        <source>Note: case sensitive</source>
        <translation>Ważna wielkość liter</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autoryzacja:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Szyfrowanie:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>Range start network prefix</source>
        <translation>Prefiks sieci początku zakresu</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Range end network prefix</source>
        <translation>Prefiks sieci końca zakresu</translation>
    </message>
    <message>
        <source>Wireless clients:</source>
        <translation>Klienci bezprzewodowi:</translation>
    </message>
    <message>
        <source>Wireless clients</source>
        <translation>Klienci bezprzewodowi</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>odśwież</translation>
    </message>
    <message>
        <source> Action </source>
        <translation> Akcja </translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation>&amp;ODCZYT konfiguracji</translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation>Odczytaj całą konfigurację modułu (F5)</translation>
    </message>
    <message>
        <source>&amp;WRITE config</source>
        <translation>&amp;ZAPIS konfiguracji</translation>
    </message>
    <message>
        <source>Write this tab&apos;s settings into the module</source>
        <translation>Zapisz ustawienia z tej zakładki w module</translation>
    </message>
</context>
<context>
    <name>ChangeListDialog</name>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source> Take these groups </source>
        <translation> Weź te grupy </translation>
    </message>
    <message>
        <source>Restart the module and reach it again</source>
        <translation>Zrestartuj moduł i połącz się z nim ponownie</translation>
    </message>
</context>
<context>
    <name>CommonPage</name>
    <message>
        <source> UART </source>
        <translation> UART </translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bity danych:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bity stopu:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parzystość:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Kontrola przepływu:</translation>
    </message>
    <message>
        <source>Auto-Frame:</source>
        <translation>Auto-ramka:</translation>
    </message>
    <message>
        <source>Trigger time:</source>
        <translation>Czas wyzwalania:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Trigger length:</source>
        <translation>Długość wyzwalania:</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
    </message>
    <message>
        <source>Time betw. bytes:</source>
        <translation>Czas między bajtami:</translation>
    </message>
    <message>
        <source> Internal webpage </source>
        <translation> Wewnętrzna strona WWW </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source> Module security </source>
        <translation> Zabezpieczenia modułu </translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation>ID modułu:</translation>
    </message>
    <message>
        <source>WiFi pass:</source>
        <translation>Hasło WiFi:</translation>
    </message>
    <message>
        <source> Transmission power </source>
        <translation> Moc nadawania </translation>
    </message>
    <message>
        <source>TX Power dBm:</source>
        <translation>Moc TX dBm:</translation>
    </message>
    <message>
        <source>        NTP time </source>
        <translation>        Czas NTP </translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Włączony:</translation>
    </message>
    <message>
        <source>NTP date</source>
        <translation>Data NTP</translation>
    </message>
    <message>
        <source>NTP time</source>
        <translation>Czas NTP</translation>
    </message>
    <message>
        <source>NTP day</source>
        <translation>Dzień NTP</translation>
    </message>
    <message>
        <source> GMT time </source>
        <translation> Czas GMT </translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <source>t i m e</source>
        <translation>c z a s</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Przesunięcie:</translation>
    </message>
    <message>
        <source>hour(-s)</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Refresh time</source>
        <translation>Odśwież czas</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>NTP server IP:</source>
        <translation>IP serwera NTP:</translation>
    </message>
    <message>
        <source>ntp server name</source>
        <translation>nazwa serwera ntp</translation>
    </message>
    <message>
        <source>PC time:</source>
        <translation>Czas PC:</translation>
    </message>
    <message>
        <source>signal level 0%</source>
        <translation>poziom sygnału 0%</translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation>Poziom sygnału</translation>
    </message>
    <message>
        <source>Refresh signal level</source>
        <translation>Odśwież poziom sygnału</translation>
    </message>
    <message>
        <source> Action </source>
        <translation> Akcja </translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation>&amp;ODCZYT konfiguracji</translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation>Odczytaj całą konfigurację modułu (F5)</translation>
    </message>
    <message>
        <source>&amp;WRITE config</source>
        <translation>&amp;ZAPIS konfiguracji</translation>
    </message>
    <message>
        <source>Write this tab&apos;s settings into the module</source>
        <translation>Zapisz ustawienia z tej zakładki w module</translation>
    </message>
</context>
<context>
    <name>GpioPage</name>
    <message>
        <source> GPIO &amp;&amp; PWM mode </source>
        <translation> Tryb GPIO &amp;&amp; PWM </translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source> GPIO OUT - ON / OFF </source>
        <translation> Wyjścia GPIO - WŁ. / WYŁ. </translation>
    </message>
    <message>
        <source>GPIO OUT - ON / OFF</source>
        <translation>Wyjścia GPIO - WŁ. / WYŁ.</translation>
    </message>
    <message>
        <source>GPIO 11 / pwm1</source>
        <translation>GPIO 11 / pwm1</translation>
    </message>
    <message>
        <source>gpio 11 out &lt;1/0&gt;</source>
        <translation>gpio 11 out &lt;1/0&gt;</translation>
    </message>
    <message>
        <source>GPIO 12 / pwm2</source>
        <translation>GPIO 12 / pwm2</translation>
    </message>
    <message>
        <source>gpio 12 out &lt;1/0&gt;</source>
        <translation>gpio 12 out &lt;1/0&gt;</translation>
    </message>
    <message>
        <source>GPIO 18 / pwm3</source>
        <translation>GPIO 18 / pwm3</translation>
    </message>
    <message>
        <source>gpio 18 out &lt;1/0&gt;</source>
        <translation>gpio 18 out &lt;1/0&gt;</translation>
    </message>
    <message>
        <source>read all</source>
        <translation>odczytaj wszystkie</translation>
    </message>
    <message>
        <source>save state</source>
        <translation>zapisz stan</translation>
    </message>
    <message>
        <source>        enable GPIO PWM </source>
        <translation>        włącz PWM GPIO </translation>
    </message>
    <message>
        <source>enable GPIO PWM</source>
        <translation>włącz PWM GPIO</translation>
    </message>
    <message>
        <source>gpio 11</source>
        <translation>gpio 11</translation>
    </message>
    <message>
        <source>PWM gpio 11</source>
        <translation>PWM gpio 11</translation>
    </message>
    <message>
        <source>gpio 12</source>
        <translation>gpio 12</translation>
    </message>
    <message>
        <source>PWM gpio 12</source>
        <translation>PWM gpio 12</translation>
    </message>
    <message>
        <source>gpio 18</source>
        <translation>gpio 18</translation>
    </message>
    <message>
        <source>PWM gpio 18</source>
        <translation>PWM gpio 18</translation>
    </message>
    <message>
        <source>reverse phase</source>
        <translation>odwrócona faza</translation>
    </message>
    <message>
        <source>pwm x y z</source>
        <translation>pwm x y z</translation>
    </message>
    <message>
        <source>PWM Freq</source>
        <translation>Częst. PWM</translation>
    </message>
</context>
<context>
    <name>ModuleListPanel</name>
    <message>
        <source>Fi&amp;lter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>name, address, MAC, state...</source>
        <translation>nazwa, adres, MAC, stan...</translation>
    </message>
    <message>
        <source>Filter the module list</source>
        <translation>Filtruj listę modułów</translation>
    </message>
    <message>
        <source>Select all shown</source>
        <translation>Zaznacz widoczne</translation>
    </message>
    <message>
        <source>Tick (or untick) every module the filter shows</source>
        <translation>Zaznacz (lub odznacz) każdy moduł, który pokazuje filtr</translation>
    </message>
    <message>
        <source>Modules found</source>
        <translation>Znalezione moduły</translation>
    </message>
    <message>
        <source>0 modules</source>
        <translation>0 modułów</translation>
    </message>
    <message>
        <source>Discovery status</source>
        <translation>Stan wyszukiwania</translation>
    </message>
    <message>
        <source>Find by &amp;address:</source>
        <translation>Pod &amp;adresami:</translation>
    </message>
    <message>
        <source>Ask these addresses directly, for modules behind a router: addresses, ranges (10.0.5.20-10.0.5.80 or 10.0.5.20-80) and networks (10.0.5.0/24)</source>
        <translation>Zapytaj bezpośrednio te adresy, dla modułów za routerem: adresy, zakresy (10.0.5.20-10.0.5.80 lub 10.0.5.20-80) i sieci (10.0.5.0/24)</translation>
    </message>
    <message>
        <source>Addresses to find modules at</source>
        <translation>Adresy, pod którymi szukać modułów</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Ask the listed addresses directly</source>
        <translation>Zapytaj bezpośrednio podane adresy</translation>
    </message>
    <message>
        <source>Apply &amp;profile to selected...</source>
        <translation>Zastosuj &amp;profil do zaznaczonych...</translation>
    </message>
    <message>
        <source>Write a profile to every ticked module, several at once, each read, backed up and verified</source>
        <translation>Zapisz profil w każdym zaznaczonym module, w kilku naraz; każdy zostaje odczytany, zarchiwizowany i sprawdzony</translation>
    </message>
</context>
<context>
    <name>StaPage</name>
    <message>
        <source> STA config </source>
        <translation> Konfiguracja STA </translation>
    </message>
    <message>
        <source>Work mode:</source>
        <translation>Tryb pracy:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>s&amp;can</source>
        <translation>ska&amp;nuj</translation>
    </message>
    <message>
        <source>Note: case sensitive</source>
        <translation>Ważna wielkość liter</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autoryzacja:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Szyfrowanie:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>show password</source>
        <translation>pokaż hasło</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>edytuj</translation>
    </message>
    <message>
        <source>Unlock the MAC address for editing</source>
        <translation>Odblokuj adres MAC do edycji</translation>
    </message>
    <message>
        <source>Get IP address from DHCP</source>
        <translation>Pobierz adres IP z DHCP</translation>
    </message>
    <message>
        <source>Use static IP address</source>
        <translation>Użyj stałego adresu IP</translation>
    </message>
    <message>
        <source>auto fill</source>
        <translation>uzupełniaj</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>DNS server:</source>
        <translation>Serwer DNS:</translation>
    </message>
    <message>
        <source>WiFi networks in reach</source>
        <translation>Sieci WiFi w zasięgu</translation>
    </message>
    <message>
        <source> Net protocol params </source>
        <translation> Parametry protokołu sieci </translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokół:</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Tryb sieci:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source> Action </source>
        <translation> Akcja </translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation>&amp;ODCZYT konfiguracji</translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation>Odczytaj całą konfigurację modułu (F5)</translation>
    </message>
    <message>
        <source>&amp;WRITE config</source>
        <translation>&amp;ZAPIS konfiguracji</translation>
    </message>
    <message>
        <source>Write this tab&apos;s settings into the module</source>
        <translation>Zapisz ustawienia z tej zakładki w module</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Timer RETRT AT = Disabled</source>
        <translation>Timer RETRT AT = wyłączony</translation>
    </message>
    <message>
        <source>Timer TimeOUT = Disabled</source>
        <translation>Timer TimeOUT = wyłączony</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>          RS232 </source>
        <translation>          RS232 </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Serial port: pick one from the list or type a device path</source>
        <translation>Port szeregowy: wybierz z listy lub wpisz ścieżkę urządzenia</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Baud:</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Open the port and enter AT mode when the program starts</source>
        <translation>Otwórz port i włącz tryb AT przy starcie programu</translation>
    </message>
    <message>
        <source>Auto CR</source>
        <translation>Auto CR</translation>
    </message>
    <message>
        <source>Line mode: cut received data at CR and end sent lines with CR</source>
        <translation>Tryb liniowy: dziel odebrane dane na CR i kończ wysyłane wiersze znakiem CR</translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>          UDP Server </source>
        <translation>          Serwer UDP </translation>
    </message>
    <message>
        <source>Local IP:</source>
        <translation>Lokalny IP:</translation>
    </message>
    <message>
        <source>RX port:</source>
        <translation>Port RX:</translation>
    </message>
    <message>
        <source>Start the UDP server when the program starts</source>
        <translation>Uruchom serwer UDP przy starcie programu</translation>
    </message>
    <message>
        <source>s&amp;tart</source>
        <translation>s&amp;tart</translation>
    </message>
    <message>
        <source>Maker&apos;s logo</source>
        <translation>Logo producenta</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Tools / settings</source>
        <translation>Narzędzia / ustawienia</translation>
    </message>
</context>
<context>
    <name>TerminalPage</name>
    <message>
        <source> Terminal </source>
        <translation> Terminal </translation>
    </message>
    <message>
        <source>Serial terminal</source>
        <translation>Terminal szeregowy</translation>
    </message>
    <message>
        <source>Set &amp;AT mode</source>
        <translation>Tryb &amp;AT</translation>
    </message>
    <message>
        <source>+++ then a: leave transparent mode for AT command mode</source>
        <translation>+++ i a: wyjście z trybu transparentnego do trybu komend AT</translation>
    </message>
    <message>
        <source>Set Transparent mode</source>
        <translation>Tryb transparentny</translation>
    </message>
    <message>
        <source>AT+ENTM: back to transparent data mode</source>
        <translation>AT+ENTM: powrót do transparentnego przesyłania danych</translation>
    </message>
    <message>
        <source>WIFI Restart</source>
        <translation>Restart WIFI</translation>
    </message>
    <message>
        <source>AT+Z: restart the module</source>
        <translation>AT+Z: restart modułu</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>AT+RELD: restore the module&apos;s factory settings</source>
        <translation>AT+RELD: przywróć ustawienia fabryczne modułu</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>Empty the log</source>
        <translation>Wyczyść log</translation>
    </message>
    <message>
        <source>&amp;READ config</source>
        <translation>&amp;ODCZYT konfiguracji</translation>
    </message>
    <message>
        <source>Read the whole configuration of the module (F5)</source>
        <translation>Odczytaj całą konfigurację modułu (F5)</translation>
    </message>
    <message>
        <source>AT command</source>
        <translation>Komenda AT</translation>
    </message>
    <message>
        <source>Up and Down: the commands typed before; AT commands are completed as they are typed</source>
        <translation>Góra i Dół: wcześniej wpisane komendy; komendy AT są uzupełniane w trakcie pisania</translation>
    </message>
    <message>
        <source>send</source>
        <translation>wyślij</translation>
    </message>
    <message>
        <source>Send the command as typed, with CR</source>
        <translation>Wyślij komendę tak, jak wpisano, z CR</translation>
    </message>
    <message>
        <source>Syntax of the command typed</source>
        <translation>Składnia wpisanej komendy</translation>
    </message>
    <message>
        <source>Raw text to send</source>
        <translation>Surowy tekst do wysłania</translation>
    </message>
    <message>
        <source>send string</source>
        <translation>wyślij tekst</translation>
    </message>
    <message>
        <source>Send the text as typed, without CR</source>
        <translation>Wyślij tekst tak, jak wpisano, bez CR</translation>
    </message>
    <message>
        <source> Common AT commands </source>
        <translation> Ogólne komendy AT </translation>
    </message>
    <message>
        <source> STA commands </source>
        <translation> Komendy STA </translation>
    </message>
    <message>
        <source> AP commands </source>
        <translation> Komendy AP </translation>
    </message>
</context>
<context>
    <name>TfrmHtml2c</name>
    <message>
        <source>html2c converter</source>
        <translation>Konwerter html2c</translation>
    </message>
    <message>
        <source>Load HTML file</source>
        <translation>Wczytaj plik HTML</translation>
    </message>
    <message>
        <source>Load an HTML page into the upper pane</source>
        <translation>Wczytaj stronę HTML do górnego panelu</translation>
    </message>
    <message>
        <source>convert</source>
        <translation>konwertuj</translation>
    </message>
    <message>
        <source>Turn the page into C in the lower pane</source>
        <translation>Zamień stronę na kod C w dolnym panelu</translation>
    </message>
    <message>
        <source>Load and convert the page as UTF-8; unticked, the page is read and sent in the 8-bit code page</source>
        <translation>Wczytuj i konwertuj stronę jako UTF-8; bez zaznaczenia strona jest czytana i wysyłana w 8-bitowej stronie kodowej</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Strona kodowa:</translation>
    </message>
    <message>
        <source>The 8-bit code page of pages loaded without UTF8, of the bytes the chip sends and of the saved C files</source>
        <translation>8-bitowa strona kodowa stron wczytanych bez UTF8, bajtów wysyłanych przez układ i zapisanych plików C</translation>
    </message>
    <message>
        <source>Remove spaces</source>
        <translation>Usuń spacje</translation>
    </message>
    <message>
        <source>Join the page into one line with single blanks; untick to get the text back</source>
        <translation>Złącz stronę w jeden wiersz z pojedynczymi odstępami; odznacz, aby przywrócić tekst</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Open the user guide in the web browser</source>
        <translation>Otwórz instrukcję w przeglądarce</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Zmienna:</translation>
    </message>
    <message>
        <source>Name of the C array that holds the page</source>
        <translation>Nazwa tablicy C, która przechowuje stronę</translation>
    </message>
    <message>
        <source>Create *.h header file</source>
        <translation>Utwórz plik nagłówkowy *.h</translation>
    </message>
    <message>
        <source>&quot;save as&quot; also writes a header beside the C file</source>
        <translation>„zapisz jako” zapisuje też nagłówek obok pliku C</translation>
    </message>
    <message>
        <source>html preview</source>
        <translation>podgląd html</translation>
    </message>
    <message>
        <source>Show the page as a web browser renders it (empties the C pane)</source>
        <translation>Pokaż stronę tak, jak wyświetla ją przeglądarka (opróżnia panel C)</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>zapisz jako</translation>
    </message>
    <message>
        <source>Save the C source under a new name</source>
        <translation>Zapisz kod C pod nową nazwą</translation>
    </message>
    <message>
        <source>quick save</source>
        <translation>szybki zapis</translation>
    </message>
    <message>
        <source>Save the C source again to the last file</source>
        <translation>Zapisz kod C ponownie do ostatniego pliku</translation>
    </message>
    <message>
        <source>html source</source>
        <translation>kod html</translation>
    </message>
    <message>
        <source>c source</source>
        <translation>kod c</translation>
    </message>
</context>
<context>
    <name>TfrmProgressBar</name>
    <message>
        <source>Reading module configuration</source>
        <translation>Odczyt konfiguracji modułu</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Please wait, progress ...</source>
        <translation>Proszę czekać, trwa ...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>0 error(-s)</source>
        <translation>0 błędów</translation>
    </message>
    <message>
        <source>Failed commands</source>
        <translation>Nieudane komendy</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <source>Verdict of the write</source>
        <translation>Wynik zapisu</translation>
    </message>
</context>
<context>
    <name>TfrmService</name>
    <message>
        <source>ZEL-WIFI Service mode</source>
        <translation>ZEL-WIFI Tryb serwisowy</translation>
    </message>
    <message>
        <source>at mode</source>
        <translation>tryb at</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Odczyt konfiguracji</translation>
    </message>
    <message>
        <source>Write VORAN STA Config</source>
        <translation>Zapisz STA VORAN</translation>
    </message>
    <message>
        <source> Voran STA profile </source>
        <translation> Profil STA Voran </translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>restart</translation>
    </message>
    <message>
        <source> Firmware UPGRADE </source>
        <translation> AKTUALIZACJA firmware </translation>
    </message>
    <message>
        <source>IP addr:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>up cfg</source>
        <translation>up cfg</translation>
    </message>
    <message>
        <source>up start</source>
        <translation>up start</translation>
    </message>
    <message>
        <source>check firmware</source>
        <translation>sprawdź firmware</translation>
    </message>
    <message>
        <source>Date &amp; Time must be:</source>
        <translation>Data i czas muszą być:</translation>
    </message>
    <message>
        <source>Load DEFAULT profile</source>
        <translation>Wczytaj profil DOMYŚLNY</translation>
    </message>
    <message>
        <source> Save CUSTOMER profiles </source>
        <translation> Zapisz profile KLIENTA </translation>
    </message>
    <message>
        <source>SET AS FACTROY DEFAULTS</source>
        <translation>USTAW JAKO FABRYCZNE</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source> Options </source>
        <translation> Opcje </translation>
    </message>
    <message>
        <source>Win tabs style</source>
        <translation>Zakładki w stylu systemu</translation>
    </message>
    <message>
        <source>Tabs drawn by the system; untick to have the window draw them</source>
        <translation>Zakładki rysowane przez system; odznacz, aby rysowało je okno</translation>
    </message>
    <message>
        <source>Auto Restart after UDP config write</source>
        <translation>Autorestart po zapisie konfiguracji przez UDP</translation>
    </message>
    <message>
        <source>Restart the module after its configuration was written over UDP</source>
        <translation>Zrestartuj moduł po zapisaniu jego konfiguracji przez UDP</translation>
    </message>
    <message>
        <source>Classic pacing of reads and writes</source>
        <translation>Klasyczne tempo odczytu i zapisu</translation>
    </message>
    <message>
        <source>Send each command of a read or write on a fixed rhythm instead of as soon as the module has answered the previous one, for modules or adapters that need it</source>
        <translation>Wysyłaj każdą komendę odczytu lub zapisu w stałym rytmie zamiast zaraz po odpowiedzi modułu na poprzednią, dla modułów lub adapterów, które tego wymagają</translation>
    </message>
    <message>
        <source>Ping target:</source>
        <translation>Cel pinga:</translation>
    </message>
    <message>
        <source>Host or address the module pings for AT+PING</source>
        <translation>Host lub adres, który moduł pinguje dla AT+PING</translation>
    </message>
    <message>
        <source> Profiles Backup </source>
        <translation> Kopia profili </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the configuration in the tabs to a profile file</source>
        <translation>Zapisz konfigurację z zakładek do pliku profilu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Load a profile file into the tabs; write it to the module with &quot;WRITE config&quot;</source>
        <translation>Wczytaj plik profilu do zakładek; zapisz go w module przyciskiem „ZAPIS konfiguracji”</translation>
    </message>
    <message>
        <source> tools </source>
        <translation> narzędzia </translation>
    </message>
    <message>
        <source>html2c</source>
        <translation>html2c</translation>
    </message>
    <message>
        <source>Turn an HTML page into C for an AVR microcontroller</source>
        <translation>Zamień stronę HTML na kod C dla mikrokontrolera AVR</translation>
    </message>
    <message>
        <source>The module</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>WiFi to RS232 serial module</source>
        <translation>Moduł szeregowy WiFi–RS232</translation>
    </message>
    <message>
        <source>Web shop</source>
        <translation>Sklep internetowy</translation>
    </message>
    <message>
        <source>Video guide</source>
        <translation>Poradnik wideo</translation>
    </message>
    <message>
        <source>Show the changes before writing</source>
        <translation>Pokazuj zmiany przed zapisem</translation>
    </message>
    <message>
        <source>A write first lists what it changes in the module and asks; untick for bench work (fields not read from the module and writes that cut the link are still asked about)</source>
        <translation>Zapis najpierw pokazuje, co zmieni w module, i pyta; odznacz do pracy na stanowisku (o pola nieodczytane z modułu i zapisy zrywające połączenie pyta nadal)</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Przywróć...</translation>
    </message>
    <message>
        <source>Load one of the backups taken before each write into the tabs; write it to the module with &quot;WRITE config&quot;</source>
        <translation>Wczytaj do zakładek jedną z kopii zapasowych robionych przed każdym zapisem; zapisz ją w module przyciskiem „ZAPIS konfiguracji”</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>The language of the window; the system&apos;s language follows the locale (Polish for a Polish locale, English otherwise). Taken at the next start.</source>
        <translation>Język okna; język systemu wynika z ustawień regionalnych (polski dla polskich, angielski dla pozostałych). Zmiana działa od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Load one of the profiles saved or loaded last</source>
        <translation>Wczytaj jeden z ostatnio zapisanych lub wczytanych profili</translation>
    </message>
    <message>
        <source>Recent profiles</source>
        <translation>Ostatnie profile</translation>
    </message>
</context>
<context>
    <name>UdpPage</name>
    <message>
        <source>UDP Modules List</source>
        <translation>Lista modułów UDP</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>&amp;Read config</source>
        <translation>Od&amp;czyt konfiguracji</translation>
    </message>
    <message>
        <source>Read the whole configuration of the selected module over UDP</source>
        <translation>Odczytaj przez UDP całą konfigurację wybranego modułu</translation>
    </message>
    <message>
        <source>&amp;Write config</source>
        <translation>&amp;Zapis konfiguracji</translation>
    </message>
    <message>
        <source>Write the ticked groups of the STA, AP and Common tabs into the selected module over UDP</source>
        <translation>Zapisz przez UDP zaznaczone grupy z zakładek STA, AP i Ogólne w wybranym module</translation>
    </message>
    <message>
        <source>GPIO &amp;&amp; PWM mode</source>
        <translation>Tryb GPIO &amp;&amp; PWM</translation>
    </message>
    <message>
        <source>Act Name:</source>
        <translation>Nazwa akt.:</translation>
    </message>
    <message>
        <source>Active IP:</source>
        <translation>Aktywny IP:</translation>
    </message>
    <message>
        <source>Active IP</source>
        <translation>Aktywny IP</translation>
    </message>
    <message>
        <source>Net Port:</source>
        <translation>Net Port:</translation>
    </message>
    <message>
        <source>Net Port</source>
        <translation>Net Port</translation>
    </message>
    <message>
        <source>UDP pass:</source>
        <translation>Hasło UDP:</translation>
    </message>
    <message>
        <source>UDP password</source>
        <translation>Hasło UDP</translation>
    </message>
    <message>
        <source>default pass</source>
        <translation>hasło domyślne</translation>
    </message>
    <message>
        <source>Put the module&apos;s factory UDP password back</source>
        <translation>Przywróć fabryczne hasło UDP modułu</translation>
    </message>
    <message>
        <source>UDP link time-out</source>
        <translation>Limit czasu połączenia UDP</translation>
    </message>
    <message>
        <source>0 sec</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>Time OUT</source>
        <translation>Limit czasu</translation>
    </message>
    <message>
        <source>Maintain UDP</source>
        <translation>Podtrzymuj UDP</translation>
    </message>
    <message>
        <source>Send AT+ every 85 seconds of silence so that the module stays in UDP command mode</source>
        <translation>Wysyłaj AT+ po każdych 85 sekundach ciszy, aby moduł pozostał w trybie komend UDP</translation>
    </message>
    <message>
        <source>Terminal UDP</source>
        <translation>Terminal UDP</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>Empty the UDP terminal</source>
        <translation>Wyczyść terminal UDP</translation>
    </message>
    <message>
        <source>UDP terminal</source>
        <translation>Terminal UDP</translation>
    </message>
    <message>
        <source>UDP AT command</source>
        <translation>Komenda AT przez UDP</translation>
    </message>
    <message>
        <source>Up and Down: the commands typed before; AT commands are completed as they are typed</source>
        <translation>Góra i Dół: wcześniej wpisane komendy; komendy AT są uzupełniane w trakcie pisania</translation>
    </message>
    <message>
        <source>send</source>
        <translation>wyślij</translation>
    </message>
    <message>
        <source>Syntax of the UDP command typed</source>
        <translation>Składnia wpisanej komendy UDP</translation>
    </message>
    <message>
        <source>send to: </source>
        <translation>wyślij do: </translation>
    </message>
</context>
<context>
    <name>zel::AddressList</name>
    <message>
        <source>&quot;%1&quot; is not a network (as 10.0.5.0/24)</source>
        <translation>„%1” nie jest siecią (jak 10.0.5.0/24)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range (as 10.0.5.20-10.0.5.80 or 10.0.5.20-80)</source>
        <translation>„%1” nie jest zakresem (jak 10.0.5.20-10.0.5.80 lub 10.0.5.20-80)</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; runs backwards</source>
        <translation>zakres „%1” biegnie wstecz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv4 address</source>
        <translation>„%1” nie jest adresem IPv4</translation>
    </message>
    <message>
        <source>more than %1 addresses</source>
        <translation>więcej niż %1 adresów</translation>
    </message>
    <message>
        <source>%1 is not the address of a module</source>
        <translation>%1 nie jest adresem modułu</translation>
    </message>
    <message>
        <source>no address given</source>
        <translation>nie podano adresu</translation>
    </message>
</context>
<context>
    <name>zel::AtCatalogue</name>
    <message>
        <source>work mode</source>
        <translation>tryb pracy</translation>
    </message>
    <message>
        <source>STA: network to join</source>
        <translation>STA: sieć do połączenia</translation>
    </message>
    <message>
        <source>STA security</source>
        <translation>zabezpieczenia STA</translation>
    </message>
    <message>
        <source>STA IP settings</source>
        <translation>ustawienia IP STA</translation>
    </message>
    <message>
        <source>network protocol parameters</source>
        <translation>parametry protokołu sieci</translation>
    </message>
    <message>
        <source>STA DNS server</source>
        <translation>serwer DNS STA</translation>
    </message>
    <message>
        <source>STA MAC address</source>
        <translation>adres MAC STA</translation>
    </message>
    <message>
        <source>access point</source>
        <translation>punkt dostępowy</translation>
    </message>
    <message>
        <source>access point&apos;s IP address and mask</source>
        <translation>adres IP i maska punktu dostępowego</translation>
    </message>
    <message>
        <source>access point DHCP server</source>
        <translation>serwer DHCP punktu dostępowego</translation>
    </message>
    <message>
        <source>access point security</source>
        <translation>zabezpieczenia punktu dostępowego</translation>
    </message>
    <message>
        <source>access point MAC address</source>
        <translation>adres MAC punktu dostępowego</translation>
    </message>
    <message>
        <source>scan for networks in reach</source>
        <translation>wyszukaj sieci w zasięgu</translation>
    </message>
    <message>
        <source>stations connected to the access point</source>
        <translation>stacje połączone z punktem dostępowym</translation>
    </message>
    <message>
        <source>NTP time function</source>
        <translation>funkcja czasu NTP</translation>
    </message>
    <message>
        <source>the module&apos;s NTP date, time and day</source>
        <translation>data, czas i dzień NTP modułu</translation>
    </message>
    <message>
        <source>transmit power step</source>
        <translation>stopień mocy nadawania</translation>
    </message>
    <message>
        <source>STA link quality</source>
        <translation>jakość połączenia STA</translation>
    </message>
    <message>
        <source>serial port of the module</source>
        <translation>port szeregowy modułu</translation>
    </message>
    <message>
        <source>UART auto-frame</source>
        <translation>auto-ramka UART</translation>
    </message>
    <message>
        <source>auto-frame trigger time</source>
        <translation>czas wyzwalania auto-ramki</translation>
    </message>
    <message>
        <source>auto-frame trigger length</source>
        <translation>długość wyzwalania auto-ramki</translation>
    </message>
    <message>
        <source>time between bytes</source>
        <translation>czas między bajtami</translation>
    </message>
    <message>
        <source>language of the internal web page</source>
        <translation>język wewnętrznej strony WWW</translation>
    </message>
    <message>
        <source>login of the internal web page</source>
        <translation>login wewnętrznej strony WWW</translation>
    </message>
    <message>
        <source>module ID</source>
        <translation>ID modułu</translation>
    </message>
    <message>
        <source>writes the module ID</source>
        <translation>zapisuje ID modułu</translation>
    </message>
    <message>
        <source>the module&apos;s UDP password</source>
        <translation>hasło UDP modułu</translation>
    </message>
    <message>
        <source>NTP server address</source>
        <translation>adres serwera NTP</translation>
    </message>
    <message>
        <source>date and time for an hour shift</source>
        <translation>data i czas dla przesunięcia godzin</translation>
    </message>
    <message>
        <source>is the module in AT command mode? (+ok)</source>
        <translation>czy moduł jest w trybie komend AT? (+ok)</translation>
    </message>
    <message>
        <source>leave AT mode for transparent data mode</source>
        <translation>wyjdź z trybu AT do transparentnego przesyłania danych</translation>
    </message>
    <message>
        <source>restart the module</source>
        <translation>zrestartuj moduł</translation>
    </message>
    <message>
        <source>restore the factory defaults</source>
        <translation>przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <source>data transfer mode</source>
        <translation>tryb przesyłania danych</translation>
    </message>
    <message>
        <source>GPIO low-power mode</source>
        <translation>tryb niskiego poboru mocy GPIO</translation>
    </message>
    <message>
        <source>ping a host from the module</source>
        <translation>pinguj host z modułu</translation>
    </message>
    <message>
        <source>echo the commands received</source>
        <translation>echo odebranych komend</translation>
    </message>
    <message>
        <source>firmware version check</source>
        <translation>sprawdzenie wersji firmware</translation>
    </message>
    <message>
        <source>firmware upgrade address</source>
        <translation>adres aktualizacji firmware</translation>
    </message>
    <message>
        <source>start the firmware upgrade</source>
        <translation>rozpocznij aktualizację firmware</translation>
    </message>
    <message>
        <source>keep the configuration as the factory defaults</source>
        <translation>zachowaj konfigurację jako fabryczną</translation>
    </message>
    <message>
        <source>   query: %1</source>
        <translation>   zapytanie: %1</translation>
    </message>
</context>
<context>
    <name>zel::BatchDialog</name>
    <message>
        <source>Apply profile to selected modules</source>
        <translation>Zastosuj profil do zaznaczonych modułów</translation>
    </message>
    <message>
        <source>&amp;Template profile:</source>
        <translation>Profil-&amp;wzorzec:</translation>
    </message>
    <message>
        <source>Profile ( *.ini )</source>
        <translation>Profil ( *.ini )</translation>
    </message>
    <message>
        <source>Template profile file</source>
        <translation>Plik profilu-wzorca</translation>
    </message>
    <message>
        <source>Browse for the template profile file</source>
        <translation>Wskaż plik profilu-wzorca</translation>
    </message>
    <message>
        <source>Per-module va&amp;lues (CSV):</source>
        <translation>Wartości &amp;modułów (CSV):</translation>
    </message>
    <message>
        <source>CSV ( *.csv )</source>
        <translation>CSV ( *.csv )</translation>
    </message>
    <message>
        <source>CSV of per-module values</source>
        <translation>CSV z wartościami modułów</translation>
    </message>
    <message>
        <source>Browse for the CSV of per-module values</source>
        <translation>Wskaż CSV z wartościami modułów</translation>
    </message>
    <message>
        <source>optional: MAC,COMMON moduleid,STA IPaddr ...</source>
        <translation>opcjonalnie: MAC,COMMON moduleid,STA IPaddr ...</translation>
    </message>
    <message>
        <source>&amp;Resume from report:</source>
        <translation>Wznów z &amp;raportu:</translation>
    </message>
    <message>
        <source>Report to resume from</source>
        <translation>Raport, od którego wznowić</translation>
    </message>
    <message>
        <source>Browse for the report to resume from</source>
        <translation>Wskaż raport, od którego wznowić</translation>
    </message>
    <message>
        <source>optional: modules it lists as done are skipped</source>
        <translation>opcjonalnie: moduły, które podaje jako gotowe, są pomijane</translation>
    </message>
    <message>
        <source>ST&amp;A</source>
        <translation>ST&amp;A</translation>
    </message>
    <message>
        <source>A&amp;P</source>
        <translation>A&amp;P</translation>
    </message>
    <message>
        <source>CO&amp;MMON</source>
        <translation>C&amp;OMMON</translation>
    </message>
    <message>
        <source>Groups to write:</source>
        <translation>Grupy do zapisu:</translation>
    </message>
    <message>
        <source>At &amp;once:</source>
        <translation>&amp;Naraz:</translation>
    </message>
    <message>
        <source>Restart each module after its write and find it again by its MAC</source>
        <translation>Uruchom każdy moduł ponownie po zapisie i odnajdź go po adresie MAC</translation>
    </message>
    <message>
        <source>Batch notes</source>
        <translation>Uwagi do partii</translation>
    </message>
    <message>
        <source>Batch summary</source>
        <translation>Podsumowanie partii</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Ca&amp;ncel batch</source>
        <translation>Prz&amp;erwij partię</translation>
    </message>
    <message>
        <source>Retry &amp;failed</source>
        <translation>Ponów nie&amp;udane</translation>
    </message>
    <message>
        <source>Sa&amp;ve report...</source>
        <translation>Zap&amp;isz raport...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message numerus="yes">
        <source>%n module ticked in the list.</source>
        <translation>
            <numerusform>%n moduł zaznaczony na liście.</numerusform>
            <numerusform>%n moduły zaznaczone na liście.</numerusform>
            <numerusform>%n modułów zaznaczonych na liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modules ticked in the list.</source>
        <translation>
            <numerusform>%n moduł zaznaczony na liście.</numerusform>
            <numerusform>%n moduły zaznaczone na liście.</numerusform>
            <numerusform>%n modułów zaznaczonych na liście.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zel::BatchJob</name>
    <message>
        <source>%1 (no answer)</source>
        <translation>%1 (brak odpowiedzi)</translation>
    </message>
    <message>
        <source>gave up after %1 s while writing: the module may hold a part of the new values (a backup was saved before)</source>
        <translation>przerwano po %1 s w trakcie zapisu: moduł może mieć część nowych wartości (wcześniej zapisano kopię zapasową)</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <source>not found on the network (it did not answer the search)</source>
        <translation>nie znaleziono w sieci (nie odpowiedział na wyszukiwanie)</translation>
    </message>
    <message>
        <source>another module of the batch is linked at %1</source>
        <translation>inny moduł partii jest połączony pod adresem %1</translation>
    </message>
    <message>
        <source>cancelled before anything was written</source>
        <translation>przerwano, zanim cokolwiek zapisano</translation>
    </message>
    <message>
        <source>%1 (%2 attempts)</source>
        <translation>%1 (prób: %2)</translation>
    </message>
    <message>
        <source>the module&apos;s link did not open</source>
        <translation>nie udało się otworzyć połączenia z modułem</translation>
    </message>
    <message>
        <source>did not answer on its link (%1)</source>
        <translation>nie odpowiedział na połączeniu (%1)</translation>
    </message>
    <message>
        <source>the read was incomplete, nothing was written: %1</source>
        <translation>odczyt był niepełny, nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>another module answers at %1 (MAC %2)</source>
        <translation>pod adresem %1 odpowiada inny moduł (MAC %2)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>refused before sending: %1</source>
        <translation>odrzucono przed wysłaniem: %1</translation>
    </message>
    <message>
        <source>nothing to change: the module holds these values</source>
        <translation>nic do zmiany: moduł ma już te wartości</translation>
    </message>
    <message>
        <source>the write did not start</source>
        <translation>zapis się nie rozpoczął</translation>
    </message>
    <message>
        <source>restarted; found again at %1</source>
        <translation>uruchomiony ponownie; odnaleziony pod adresem %1</translation>
    </message>
    <message>
        <source>did not answer on the network after its restart</source>
        <translation>nie odpowiedział w sieci po ponownym uruchomieniu</translation>
    </message>
</context>
<context>
    <name>zel::BatchPresenter</name>
    <message>
        <source>choose the template profile.</source>
        <translation>wybierz profil-wzorzec.</translation>
    </message>
    <message>
        <source>Cannot start: %1</source>
        <translation>Nie można rozpocząć: %1</translation>
    </message>
    <message>
        <source>Cannot start: %1.</source>
        <translation>Nie można rozpocząć: %1.</translation>
    </message>
    <message>
        <source>The report is kept in %1.</source>
        <translation>Raport jest zapisywany w %1.</translation>
    </message>
    <message>
        <source>Save the batch report</source>
        <translation>Zapisz raport partii</translation>
    </message>
    <message>
        <source>CSV ( *.csv )</source>
        <translation>CSV ( *.csv )</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Raport zapisano w %1.</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Nie udało się zapisać raportu: %1</translation>
    </message>
</context>
<context>
    <name>zel::BatchProvisioner</name>
    <message>
        <source>a batch is running</source>
        <translation>trwa inna partia</translation>
    </message>
    <message>
        <source>no module is chosen</source>
        <translation>nie wybrano żadnego modułu</translation>
    </message>
    <message>
        <source>no group is chosen (sta, ap, common)</source>
        <translation>nie wybrano żadnej grupy (sta, ap, common)</translation>
    </message>
    <message>
        <source>cancelled before it started</source>
        <translation>przerwano przed rozpoczęciem</translation>
    </message>
    <message>
        <source>%1 of %2 done and verified</source>
        <translation>gotowe i sprawdzone: %1 z %2</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>nieudane: %1</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>bez odpowiedzi: %1</translation>
    </message>
    <message>
        <source>%1 cancelled</source>
        <translation>przerwane: %1</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>pozostało: %1</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w czasie %2</translation>
    </message>
    <message>
        <source>Not copied from the template (each module keeps its own unless the CSV gives it): %1.</source>
        <translation>Nie kopiowane ze wzorca (każdy moduł zachowuje własne, chyba że poda je CSV): %1.</translation>
    </message>
    <message>
        <source>CSV columns left out, their groups are not written: %1.</source>
        <translation>Pominięte kolumny CSV (ich grupy nie są zapisywane): %1.</translation>
    </message>
</context>
<context>
    <name>zel::BatchReport</name>
    <message>
        <source>queued</source>
        <translation>w kolejce</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>odczyt</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>zapis</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>sprawdzanie</translation>
    </message>
    <message>
        <source>restarting</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>nieudane</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>przerwane</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>not a batch report (its first line is not &quot;%1&quot;)</source>
        <translation>to nie jest raport partii (jego pierwszy wiersz nie brzmi &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a MAC address</source>
        <translation>wiersz %1: &quot;%2&quot; nie jest adresem MAC</translation>
    </message>
</context>
<context>
    <name>zel::BatchTemplate</name>
    <message>
        <source>the profile sets nothing a batch could write</source>
        <translation>profil nie ustawia niczego, co partia mogłaby zapisać</translation>
    </message>
    <message>
        <source>the CSV has no header line</source>
        <translation>CSV nie ma wiersza nagłówka</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot;: named twice</source>
        <translation>kolumna %1 &quot;%2&quot;: podana dwukrotnie</translation>
    </message>
    <message>
        <source>column %1 &quot;%2&quot;: not a profile key (as &quot;STA SSID&quot; or &quot;COMMON.moduleid&quot;)</source>
        <translation>kolumna %1 &quot;%2&quot;: to nie jest klucz profilu (np. &quot;STA SSID&quot; lub &quot;COMMON.moduleid&quot;)</translation>
    </message>
    <message>
        <source>the header has no &quot;MAC&quot; column</source>
        <translation>nagłówek nie ma kolumny &quot;MAC&quot;</translation>
    </message>
    <message>
        <source>line %1: more cells than the header names</source>
        <translation>wiersz %1: więcej komórek, niż podaje nagłówek</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a MAC address</source>
        <translation>wiersz %1: &quot;%2&quot; nie jest adresem MAC</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; comes twice</source>
        <translation>wiersz %1: &quot;%2&quot; występuje dwukrotnie</translation>
    </message>
</context>
<context>
    <name>zel::ChangeListDialog</name>
    <message>
        <source>Write all lines</source>
        <translation>Zapisz wszystkie wiersze</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Write changed lines only</source>
        <translation>Zapisz tylko zmienione wiersze</translation>
    </message>
</context>
<context>
    <name>zel::ConfigBackups</name>
    <message>
        <source>Cannot make the backup folder %1</source>
        <translation>Nie można utworzyć folderu kopii zapasowych %1</translation>
    </message>
</context>
<context>
    <name>zel::ConfigBinder</name>
    <message>
        <source>gave no answer</source>
        <translation>nie odpowiedział</translation>
    </message>
    <message>
        <source>answered &quot;%1&quot;</source>
        <translation>odpowiedział „%1”</translation>
    </message>
    <message>
        <source>Not read from this module: %1 %2.</source>
        <translation>Nieodczytane z tego modułu: %1 %2.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nieodczytane</translation>
    </message>
</context>
<context>
    <name>zel::ConfigDiff</name>
    <message>
        <source>(not read)</source>
        <translation>(nieodczytane)</translation>
    </message>
</context>
<context>
    <name>zel::ConfigSequencer</name>
    <message>
        <source>Module isn&apos;t in AT command mode, please set it on RS232 config tab.   </source>
        <translation>Moduł nie jest w trybie komend AT, włącz go w konfiguracji RS232.   </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>zel::CsvText</name>
    <message>
        <source>line %1: a quoted value is not closed where it should be</source>
        <translation>wiersz %1: wartość w cudzysłowie nie jest zamknięta tam, gdzie powinna</translation>
    </message>
</context>
<context>
    <name>zel::DestructiveActions</name>
    <message>
        <source>Reset WIFI module to factory defaults</source>
        <translation>Przywróć ustawienia fabryczne modułu WIFI</translation>
    </message>
    <message>
        <source>The module forgets its whole configuration (WiFi networks, addresses, passwords, the serial port&apos;s settings) and restarts with its factory settings. Its serial port may come back at another baud rate, and a link over UDP ends.

Reset it to factory defaults?</source>
        <translation>Moduł zapomni całą konfigurację (sieci WiFi, adresy, hasła, ustawienia portu szeregowego) i uruchomi się ponownie z ustawieniami fabrycznymi. Jego port szeregowy może wrócić z inną prędkością, a połączenie przez UDP zostanie zerwane.

Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>Switch ON GPIO &amp; PWM mode</source>
        <translation>Włącz tryb GPIO i PWM</translation>
    </message>
    <message>
        <source>The module is put into GPIO &amp; PWM mode and restarts: its Net Port then takes GPIO and PWM commands instead of passing data to its serial port, and the UDP link ends until it is back.

Switch it on and restart the module?</source>
        <translation>Moduł przejdzie w tryb GPIO i PWM i uruchomi się ponownie: jego Net Port będzie wtedy przyjmował komendy GPIO i PWM zamiast przekazywać dane do portu szeregowego, a połączenie UDP zostanie zerwane do czasu jego powrotu.

Włączyć tryb i zrestartować moduł?</translation>
    </message>
    <message>
        <source>Switch OFF GPIO &amp; PWM mode</source>
        <translation>Wyłącz tryb GPIO i PWM</translation>
    </message>
    <message>
        <source>The module goes back to passing data between its serial port and the network, and restarts; the UDP link ends until it is back.

Switch it off and restart the module?</source>
        <translation>Moduł wróci do przekazywania danych między portem szeregowym a siecią i uruchomi się ponownie; połączenie UDP zostanie zerwane do czasu jego powrotu.

Wyłączyć tryb i zrestartować moduł?</translation>
    </message>
    <message>
        <source>Restart the module</source>
        <translation>Zrestartuj moduł</translation>
    </message>
    <message>
        <source>The module restarts (AT+Z): it leaves AT command mode and takes every setting written since its last start, its serial port&apos;s included.

Restart it now?</source>
        <translation>Moduł uruchomi się ponownie (AT+Z): wyjdzie z trybu komend AT i przyjmie każde ustawienie zapisane od ostatniego startu, łącznie z ustawieniami portu szeregowego.

Zrestartować go teraz?</translation>
    </message>
    <message>
        <source>Set as factory defaults</source>
        <translation>Ustaw jako fabryczne</translation>
    </message>
    <message>
        <source>The module&apos;s present configuration becomes what a factory reset restores; the settings it left the factory with are gone for good.

Store it as the factory defaults?</source>
        <translation>Obecna konfiguracja modułu stanie się tą, którą przywraca reset fabryczny; ustawienia, z którymi moduł opuścił fabrykę, zostaną utracone na zawsze.

Zapisać ją jako fabryczną?</translation>
    </message>
    <message>
        <source>Start the firmware upgrade</source>
        <translation>Rozpocznij aktualizację firmware</translation>
    </message>
    <message>
        <source>The module fetches the firmware from the upgrade address and restarts with it; it must not lose power until it is back.

Start the upgrade now?</source>
        <translation>Moduł pobierze firmware z adresu aktualizacji i uruchomi się z nim ponownie; do czasu jego powrotu nie może stracić zasilania.

Rozpocząć aktualizację teraz?</translation>
    </message>
</context>
<context>
    <name>zel::DiscoveryNote</name>
    <message>
        <source>... (%1 addresses)</source>
        <translation>... (adresów: %1)</translation>
    </message>
    <message>
        <source>Asked %1 at port %2, from %3 port %4.</source>
        <translation>Zapytano %1 na porcie %2, z %3 port %4.</translation>
    </message>
    <message>
        <source>This PC has no IPv4 address on an interface that is up.</source>
        <translation>Ten komputer nie ma adresu IPv4 na żadnym aktywnym interfejsie.</translation>
    </message>
    <message>
        <source>This PC&apos;s addresses: %1.</source>
        <translation>Adresy tego komputera: %1.</translation>
    </message>
    <message>
        <source>%1 answered (%2 new), %3 listed</source>
        <translation>Odpowiedziało: %1 (nowych: %2), na liście: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n module</source>
        <translation>
            <numerusform>%n moduł</numerusform>
            <numerusform>%n moduł</numerusform>
            <numerusform>%n moduł</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modules</source>
        <translation>
            <numerusform>%n moduł</numerusform>
            <numerusform>%n moduły</numerusform>
            <numerusform>%n modułów</numerusform>
        </translation>
    </message>
    <message>
        <source>; the list is full at %1 modules: %2 not listed</source>
        <translation>; lista jest pełna przy %1 modułach: poza listą %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reply</source>
        <translation>
            <numerusform>%n odpowiedź</numerusform>
            <numerusform>%n odpowiedź</numerusform>
            <numerusform>%n odpowiedź</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replies</source>
        <translation>
            <numerusform>%n odpowiedź</numerusform>
            <numerusform>%n odpowiedzi</numerusform>
            <numerusform>%n odpowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>; the system dropped %1 (receive buffer %2 KB): Refresh again</source>
        <translation>; system odrzucił %1 (bufor odbioru %2 KB): odśwież ponownie</translation>
    </message>
    <message>
        <source>No module answered: the UDP server is not running (see the status bar for why it did not start).</source>
        <translation>Żaden moduł nie odpowiedział: serwer UDP nie działa (przyczynę podaje pasek stanu).</translation>
    </message>
    <message>
        <source>No module answered.</source>
        <translation>Żaden moduł nie odpowiedział.</translation>
    </message>
    <message>
        <source>The server is bound to %1: only modules simulated on this PC can answer. Choose the address of the adapter the modules are on as Local IP.</source>
        <translation>Serwer jest powiązany z %1: odpowiedzieć mogą tylko moduły symulowane na tym komputerze. Jako Lokalny IP wybierz adres karty sieciowej, przy której są moduły.</translation>
    </message>
    <message>
        <source>What usually keeps replies away:</source>
        <translation>Co zwykle blokuje odpowiedzi:</translation>
    </message>
    <message>
        <source>- the Local IP is not on the modules&apos; network (choose &quot;%1&quot; to ask on every adapter);</source>
        <translation>- Lokalny IP nie jest w sieci modułów (wybierz „%1”, aby pytać na każdej karcie);</translation>
    </message>
    <message>
        <source>- a firewall on this PC drops the UDP replies to port %1 (the RX port): allow UDP to it;</source>
        <translation>- zapora na tym komputerze odrzuca odpowiedzi UDP na port %1 (port RX): zezwól na UDP do niego;</translation>
    </message>
    <message>
        <source>- no module has these addresses, or a router on the way blocks UDP port %1;</source>
        <translation>- żaden moduł nie ma tych adresów lub router po drodze blokuje port UDP %1;</translation>
    </message>
    <message>
        <source>- the modules are on another subnet, behind a router that passes no broadcast: use Find by address;</source>
        <translation>- moduły są w innej podsieci, za routerem, który nie przepuszcza rozgłoszeń: użyj szukania pod adresami;</translation>
    </message>
    <message>
        <source>- the modules&apos; UDP password is not the one in &quot;UDP pass&quot;.</source>
        <translation>- hasło UDP modułów jest inne niż w polu „Hasło UDP”.</translation>
    </message>
</context>
<context>
    <name>zel::FieldRules</name>
    <message>
        <source>Work mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>STA SSID</source>
        <translation>SSID STA</translation>
    </message>
    <message>
        <source>STA authentication</source>
        <translation>Autoryzacja STA</translation>
    </message>
    <message>
        <source>STA encryption</source>
        <translation>Szyfrowanie STA</translation>
    </message>
    <message>
        <source>STA password</source>
        <translation>Hasło STA</translation>
    </message>
    <message>
        <source>STA MAC address</source>
        <translation>adres MAC STA</translation>
    </message>
    <message>
        <source>IP address mode</source>
        <translation>Tryb adresu IP</translation>
    </message>
    <message>
        <source>STA IP address</source>
        <translation>Adres IP STA</translation>
    </message>
    <message>
        <source>STA subnet mask</source>
        <translation>Maska podsieci STA</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>Serwer DNS</translation>
    </message>
    <message>
        <source>Net protocol</source>
        <translation>Protokół sieci</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Tryb sieci</translation>
    </message>
    <message>
        <source>Net port</source>
        <translation>Port sieci</translation>
    </message>
    <message>
        <source>Destination IP address</source>
        <translation>Docelowy adres IP</translation>
    </message>
    <message>
        <source>AP WiFi mode</source>
        <translation>Tryb WiFi AP</translation>
    </message>
    <message>
        <source>AP channel</source>
        <translation>Kanał AP</translation>
    </message>
    <message>
        <source>AP SSID</source>
        <translation>SSID AP</translation>
    </message>
    <message>
        <source>AP authentication</source>
        <translation>Autoryzacja AP</translation>
    </message>
    <message>
        <source>AP encryption</source>
        <translation>Szyfrowanie AP</translation>
    </message>
    <message>
        <source>AP password</source>
        <translation>Hasło AP</translation>
    </message>
    <message>
        <source>AP IP address</source>
        <translation>Adres IP AP</translation>
    </message>
    <message>
        <source>AP subnet mask</source>
        <translation>Maska podsieci AP</translation>
    </message>
    <message>
        <source>AP MAC address</source>
        <translation>Adres MAC AP</translation>
    </message>
    <message>
        <source>AP DHCP server</source>
        <translation>Serwer DHCP AP</translation>
    </message>
    <message>
        <source>DHCP range from</source>
        <translation>Zakres DHCP od</translation>
    </message>
    <message>
        <source>DHCP range to</source>
        <translation>Zakres DHCP do</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bity danych</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bity stopu</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parzystość</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Kontrola przepływu</translation>
    </message>
    <message>
        <source>Auto-frame</source>
        <translation>Auto-ramka</translation>
    </message>
    <message>
        <source>Trigger time</source>
        <translation>Czas wyzwalania</translation>
    </message>
    <message>
        <source>Trigger length</source>
        <translation>Długość wyzwalania</translation>
    </message>
    <message>
        <source>Time between bytes</source>
        <translation>Czas między bajtami</translation>
    </message>
    <message>
        <source>Web page language</source>
        <translation>Język strony WWW</translation>
    </message>
    <message>
        <source>Web page user name</source>
        <translation>Użytkownik strony WWW</translation>
    </message>
    <message>
        <source>Web page password</source>
        <translation>Hasło strony WWW</translation>
    </message>
    <message>
        <source>Module ID</source>
        <translation>ID modułu</translation>
    </message>
    <message>
        <source>UDP password</source>
        <translation>Hasło UDP</translation>
    </message>
    <message>
        <source>TX power</source>
        <translation>Moc TX</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Serwer NTP</translation>
    </message>
    <message>
        <source>a WPA key needs 8 to 63 characters or 64 hex digits (it has %1)</source>
        <translation>klucz WPA wymaga od 8 do 63 znaków lub 64 cyfr szesnastkowych (ma %1)</translation>
    </message>
    <message>
        <source>a WEP-H key needs 10 or 26 hex digits (it has %1)</source>
        <translation>klucz WEP-H wymaga 10 lub 26 cyfr szesnastkowych (ma %1)</translation>
    </message>
    <message>
        <source>a WEP-A key needs 5 or 13 characters (it has %1)</source>
        <translation>klucz WEP-A wymaga 5 lub 13 znaków (ma %1)</translation>
    </message>
    <message>
        <source>a WEP key needs 5 or 13 characters, or 10 or 26 hex digits (it has %1)</source>
        <translation>klucz WEP wymaga 5 lub 13 znaków albo 10 lub 26 cyfr szesnastkowych (ma %1)</translation>
    </message>
    <message>
        <source>empty; it needs %1 to %2 characters</source>
        <translation>puste; wymaga od %1 do %2 znaków</translation>
    </message>
    <message>
        <source>%1 characters; it takes %2 to %3</source>
        <translation>znaków: %1; przyjmuje od %2 do %3</translation>
    </message>
    <message>
        <source>%1 is not a port number (0 to 65535)</source>
        <translation>%1 nie jest numerem portu (od 0 do 65535)</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 nie jest liczbą od %2 do %3</translation>
    </message>
    <message>
        <source>%1 is not a subnet mask (ones first, as in 255.255.255.0)</source>
        <translation>%1 nie jest maską podsieci (najpierw jedynki, jak w 255.255.255.0)</translation>
    </message>
    <message>
        <source>%1 is neither an IPv4 address nor a host name</source>
        <translation>%1 nie jest ani adresem IPv4, ani nazwą hosta</translation>
    </message>
    <message>
        <source>empty; the module needs an IPv4 address here</source>
        <translation>puste; moduł wymaga tu adresu IPv4</translation>
    </message>
    <message>
        <source>%1 is not a complete IPv4 address (four numbers from 0 to 255)</source>
        <translation>%1 nie jest pełnym adresem IPv4 (cztery liczby od 0 do 255)</translation>
    </message>
    <message>
        <source>choose DHCP or a static address</source>
        <translation>wybierz DHCP lub stały adres</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nie wybrano</translation>
    </message>
    <message>
        <source>%1 is not a MAC address (12 hex digits, as AC:CF:23:00:11:22)</source>
        <translation>%1 nie jest adresem MAC (12 cyfr szesnastkowych, jak AC:CF:23:00:11:22)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(puste)</translation>
    </message>
</context>
<context>
    <name>zel::GpioAnswerWatch</name>
    <message>
        <source>The module refused &quot;%1&quot; (%2).</source>
        <translation>Moduł odrzucił „%1” (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came back, not &quot;%2&quot;: switch to GPIO mode first (&quot;Switch ON&quot;).</source>
        <translation>Wróciło „%1”, a nie „%2”: najpierw przełącz moduł w tryb GPIO („Włącz”).</translation>
    </message>
    <message>
        <source>&quot;read all&quot; got no answer: switch to GPIO mode first (&quot;Switch ON&quot;).</source>
        <translation>„odczytaj wszystkie” bez odpowiedzi: najpierw przełącz moduł w tryb GPIO („Włącz”).</translation>
    </message>
    <message>
        <source>No answer: switch the module to GPIO mode first (&quot;Switch ON&quot;).</source>
        <translation>Brak odpowiedzi: najpierw przełącz moduł w tryb GPIO („Włącz”).</translation>
    </message>
    <message>
        <source>No link is open, so the module ignored &quot;%1&quot;: double-click it first.</source>
        <translation>Połączenie nie jest otwarte, więc moduł pominął „%1”: najpierw kliknij go dwukrotnie.</translation>
    </message>
    <message>
        <source>&quot;Switch ON&quot; sent: the module restarts in GPIO mode.</source>
        <translation>Wysłano „Włącz”: moduł uruchamia się ponownie w trybie GPIO.</translation>
    </message>
    <message>
        <source>&quot;Switch OFF&quot; sent: the module restarts in its serial mode.</source>
        <translation>Wysłano „Wyłącz”: moduł uruchamia się ponownie w trybie portu szeregowego.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Net Port field is empty.</source>
        <translation>Nic nie wysłano: pole Net Port jest puste.</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>zel::GpioPage</name>
    <message>
        <source>Module should be in &quot;UDP Server mode&quot;</source>
        <translation>Moduł powinien być w „trybie serwera UDP”</translation>
    </message>
    <message>
        <source>enable GPIO PWM</source>
        <translation>włącz PWM GPIO</translation>
    </message>
</context>
<context>
    <name>zel::GroupChoiceBox</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ticked: %1</source>
        <translation>Zaznaczone: %1</translation>
    </message>
</context>
<context>
    <name>zel::HtmlPreview</name>
    <message>
        <source>HTML Preview</source>
        <translation>Podgląd HTML</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>brak prywatnego folderu tymczasowego</translation>
    </message>
</context>
<context>
    <name>zel::LinkImpact</name>
    <message>
        <source>no parity</source>
        <translation>bez parzystości</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>parzystość parzysta</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parzystość nieparzysta</translation>
    </message>
    <message>
        <source>%1 parity</source>
        <translation>parzystość %1</translation>
    </message>
    <message>
        <source>hardware flow control</source>
        <translation>sprzętowa kontrola przepływu</translation>
    </message>
    <message>
        <source>no flow control</source>
        <translation>bez kontroli przepływu</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4, %5</source>
        <translation>%1 bodów, %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit</source>
        <translation>
            <numerusform>%n bit danych</numerusform>
            <numerusform>%n bit danych</numerusform>
            <numerusform>%n bit danych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data bits</source>
        <translation>
            <numerusform>%n bit danych</numerusform>
            <numerusform>%n bity danych</numerusform>
            <numerusform>%n bitów danych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stop bit</source>
        <translation>
            <numerusform>%n bit stopu</numerusform>
            <numerusform>%n bit stopu</numerusform>
            <numerusform>%n bit stopu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stop bits</source>
        <translation>
            <numerusform>%n bit stopu</numerusform>
            <numerusform>%n bity stopu</numerusform>
            <numerusform>%n bitów stopu</numerusform>
        </translation>
    </message>
    <message>
        <source>This write changes the module&apos;s serial port (%1). The module takes the new settings when it restarts, and until then it keeps %2. The program can restart it now, reopen the port with %3 and enter AT command mode again.</source>
        <translation>Ten zapis zmienia port szeregowy modułu (%1). Moduł przyjmie nowe ustawienia po restarcie, a do tego czasu zachowa %2. Program może go teraz zrestartować, otworzyć port ponownie z %3 i znów włączyć tryb komend AT.</translation>
    </message>
    <message>
        <source>This write changes what the UDP link relies on (%1). The module takes it when it restarts, and this link ends then. The program can restart it, find it again on the network by its MAC %2 and open the link where it is then.</source>
        <translation>Ten zapis zmienia to, na czym opiera się połączenie UDP (%1). Moduł przyjmie zmianę po restarcie i wtedy to połączenie zostanie zerwane. Program może go zrestartować, odnaleźć w sieci po adresie MAC %2 i otworzyć połączenie tam, gdzie wtedy będzie.</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(nieznany)</translation>
    </message>
</context>
<context>
    <name>zel::LinkNoticeBar</name>
    <message>
        <source>Find baud rate</source>
        <translation>Znajdź prędkość</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Reconnect by itself</source>
        <translation>Łącz ponownie samoczynnie</translation>
    </message>
    <message>
        <source>Open an adapter again as soon as it is back, without asking (the setting ComAutoReconnect)</source>
        <translation>Otwieraj adapter ponownie, gdy tylko wróci, bez pytania (ustawienie ComAutoReconnect)</translation>
    </message>
</context>
<context>
    <name>zel::LinkView</name>
    <message>
        <source>Enabled</source>
        <translation>włączony</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>RS232 connection closed</source>
        <translation>Połączenie RS232 zamknięte</translation>
    </message>
    <message>
        <source>RS232 connection closed - error %1</source>
        <translation>Połączenie RS232 zamknięte - błąd %1</translation>
    </message>
    <message>
        <source>Timer RETRT AT = %1</source>
        <translation>Timer RETRT AT = %1</translation>
    </message>
    <message>
        <source>Timer TimeOUT = %1</source>
        <translation>Timer TimeOUT = %1</translation>
    </message>
</context>
<context>
    <name>zel::ModuleConfig</name>
    <message>
        <source>Work mode:</source>
        <translation>Tryb pracy:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autoryzacja:</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Szyfrowanie:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>Get IP address from DHCP</source>
        <translation>Pobierz adres IP z DHCP</translation>
    </message>
    <message>
        <source>Use static IP address</source>
        <translation>Użyj stałego adresu IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>DNS server:</source>
        <translation>Serwer DNS:</translation>
    </message>
    <message>
        <source>auto fill</source>
        <translation>uzupełniaj</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokół:</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Tryb sieci:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>WiFi mode:</source>
        <translation>Tryb WiFi:</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>kanał:</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bity danych:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bity stopu:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parzystość:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Kontrola przepływu:</translation>
    </message>
    <message>
        <source>Auto-Frame:</source>
        <translation>Auto-ramka:</translation>
    </message>
    <message>
        <source>Trigger time:</source>
        <translation>Czas wyzwalania:</translation>
    </message>
    <message>
        <source>Trigger length:</source>
        <translation>Długość wyzwalania:</translation>
    </message>
    <message>
        <source>Time betw. bytes:</source>
        <translation>Czas między bajtami:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation>ID modułu:</translation>
    </message>
    <message>
        <source>WiFi pass:</source>
        <translation>Hasło WiFi:</translation>
    </message>
    <message>
        <source>TX Power dBm:</source>
        <translation>Moc TX dBm:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Włączony:</translation>
    </message>
    <message>
        <source>NTP server IP:</source>
        <translation>IP serwera NTP:</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Przesunięcie:</translation>
    </message>
    <message>
        <source>signal level 0%</source>
        <translation>poziom sygnału 0%</translation>
    </message>
    <message>
        <source>signal level %1 %</source>
        <translation>poziom sygnału %1 %</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
</context>
<context>
    <name>zel::ModuleCore</name>
    <message>
        <source>Set AT command mode, first!</source>
        <translation>Najpierw włącz tryb komend AT!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Module isn&apos;t in AT command mode or not connected    </source>
        <translation>Moduł nie jest w trybie komend AT lub nie jest podłączony    </translation>
    </message>
    <message>
        <source>Module isn&apos;t in AT command mode or not connected   </source>
        <translation>Moduł nie jest w trybie komend AT lub nie jest podłączony   </translation>
    </message>
    <message>
        <source>You have to read the configuration at least once    </source>
        <translation>Musisz co najmniej raz odczytać konfigurację    </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>zel::ModuleListModel</name>
    <message>
        <source>answered</source>
        <translation>odpowiedział</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>zapytany</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>The module of the link (Active IP)</source>
        <translation>Moduł połączenia (Aktywny IP)</translation>
    </message>
    <message>
        <source>First seen %1</source>
        <translation>Pierwszy raz widziany %1</translation>
    </message>
    <message>
        <source>act</source>
        <translation>akt</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>MID / Name</source>
        <translation>MID / nazwa</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Ostatnio widziany</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Ticked modules; the arrow marks the module of the link</source>
        <translation>Zaznaczone moduły; strzałka wskazuje moduł połączenia</translation>
    </message>
</context>
<context>
    <name>zel::ModuleListPanel</name>
    <message numerus="yes">
        <source>%n module, %1 shown, %2 selected</source>
        <translation>
            <numerusform>%n moduł, widoczne: %1, wybrane: %2</numerusform>
            <numerusform>%n moduł, widoczne: %1, wybrane: %2</numerusform>
            <numerusform>%n moduł, widoczne: %1, wybrane: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modules, %1 shown, %2 selected</source>
        <translation>
            <numerusform>%n moduł, widoczne: %1, wybrane: %2</numerusform>
            <numerusform>%n moduły, widoczne: %1, wybrane: %2</numerusform>
            <numerusform>%n modułów, widoczne: %1, wybrane: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Asking for modules... %1 answered so far.</source>
        <translation>Szukanie modułów... dotąd odpowiedziało: %1.</translation>
    </message>
    <message>
        <source>Send AT+RST?</source>
        <translation>Wyślij AT+RST?</translation>
    </message>
</context>
<context>
    <name>zel::ModuleSession</name>
    <message>
        <source>Please wait until the configuration read or write in progress has ended.</source>
        <translation>Poczekaj, aż zakończy się trwający odczyt lub zapis konfiguracji.</translation>
    </message>
</context>
<context>
    <name>zel::ModuleWriter</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Please wait: the module is being reached again after its restart.</source>
        <translation>Proszę czekać: trwa ponowne łączenie z modułem po jego restarcie.</translation>
    </message>
</context>
<context>
    <name>zel::NetworkCore</name>
    <message>
        <source>UDP #err: %1 - %2</source>
        <translation>UDP #błąd: %1 - %2</translation>
    </message>
    <message>
        <source>UDP started properly</source>
        <translation>UDP uruchomiony poprawnie</translation>
    </message>
    <message>
        <source>UDP stopped</source>
        <translation>UDP zatrzymany</translation>
    </message>
    <message>
        <source>Find by address: %1.</source>
        <translation>Szukanie pod adresami: %1.</translation>
    </message>
    <message>
        <source>UDP link ended: %1 over RS232 (%2).</source>
        <translation>Połączenie UDP zakończone: %1 przez RS232 (%2).</translation>
    </message>
    <message>
        <source>Double-click the module in the list to open it again.</source>
        <translation>Kliknij dwukrotnie moduł na liście, aby otworzyć je ponownie.</translation>
    </message>
</context>
<context>
    <name>zel::NetworkTime</name>
    <message>
        <source>ntp server name</source>
        <translation>nazwa serwera ntp</translation>
    </message>
</context>
<context>
    <name>zel::NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Zamknij komunikat</translation>
    </message>
</context>
<context>
    <name>zel::PageTabBar</name>
    <message>
        <source>Tools
settings</source>
        <translation>Narzędzia
ustawienia</translation>
    </message>
</context>
<context>
    <name>zel::PasswordReveal</name>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
</context>
<context>
    <name>zel::PortOpenAdvice</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Held by %1: close it (or its connection to the port), then press START again.</source>
        <translation>Zajęty przez %1: zamknij go (lub jego połączenie z portem), a potem naciśnij ponownie START.</translation>
    </message>
    <message>
        <source>Another program holds it, often ModemManager, which probes new serial ports with AT commands: close that program or make it leave the port alone (sudo systemctl stop ModemManager), then press START again.</source>
        <translation>Zajmuje go inny program, często ModemManager, który sprawdza nowe porty szeregowe komendami AT: zamknij ten program lub każ mu zostawić port w spokoju (sudo systemctl stop ModemManager), a potem naciśnij ponownie START.</translation>
    </message>
    <message>
        <source>Another program holds it: close that program, then press START again.</source>
        <translation>Zajmuje go inny program: zamknij ten program, a potem naciśnij ponownie START.</translation>
    </message>
    <message>
        <source>No serial port is present: plug the adapter in, then press START.</source>
        <translation>Brak portu szeregowego: podłącz adapter, a potem naciśnij START.</translation>
    </message>
    <message>
        <source>Is the adapter plugged in? Ports present now: %1.</source>
        <translation>Czy adapter jest podłączony? Obecne porty: %1.</translation>
    </message>
    <message>
        <source>No port chosen.</source>
        <translation>Nie wybrano portu.</translation>
    </message>
    <message>
        <source>Pick the adapter&apos;s port from the list, or type its device path.</source>
        <translation>Wybierz port adaptera z listy lub wpisz ścieżkę urządzenia.</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>nie ma takiego urządzenia</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>Your user may not use serial ports: join the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Twój użytkownik nie może używać portów szeregowych: dołącz do grupy dialout (sudo usermod -aG dialout $USER), a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>jest używany</translation>
    </message>
    <message>
        <source>it is not a serial port</source>
        <translation>to nie jest port szeregowy</translation>
    </message>
    <message>
        <source>Pick the adapter&apos;s device, for example /dev/ttyUSB0 or one under /dev/serial/by-id.</source>
        <translation>Wybierz urządzenie adaptera, na przykład /dev/ttyUSB0 lub jedno z /dev/serial/by-id.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
</context>
<context>
    <name>zel::ProfileBackup</name>
    <message>
        <source>You have to read the configuration at least once    </source>
        <translation>Musisz co najmniej raz odczytać konfigurację    </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Profile ( *.ini )</source>
        <translation>Profil ( *.ini )</translation>
    </message>
</context>
<context>
    <name>zel::ProfileFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>The profile was not saved: %1 of %2. Correct that line and try again.</source>
        <translation>Profil nie został zapisany: %1 w %2. Popraw ten wiersz i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The profile was not loaded: %1 of %2. Correct that line and try again.</source>
        <translation>Profil nie został wczytany: %1 w %2. Popraw ten wiersz i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The profile was not saved: a line break in %1 would break the file. Remove it and save again.</source>
        <translation>Profil nie został zapisany: znak nowego wiersza w %1 uszkodziłby plik. Usuń go i zapisz ponownie.</translation>
    </message>
</context>
<context>
    <name>zel::ProfileLines</name>
    <message>
        <source>line %1 (&quot;%2&quot;) opens a section without closing it</source>
        <translation>wiersz %1 („%2”) otwiera sekcję bez jej zamknięcia</translation>
    </message>
</context>
<context>
    <name>zel::ProfilePreview</name>
    <message>
        <source>%1: the profile leaves it empty, and a write of %2 needs it (%3)</source>
        <translation>%1: profil pozostawia to pole puste, a zapis %2 go wymaga (%3)</translation>
    </message>
</context>
<context>
    <name>zel::ProfilesPanel</name>
    <message>
        <source>Save profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>The profile holds what the tabs show already.</source>
        <translation>Profil zawiera to, co zakładki już pokazują.</translation>
    </message>
    <message>
        <source>Loading changes these settings in the tabs (nothing is written to the module until &quot;WRITE config&quot;):</source>
        <translation>Wczytanie zmieni te ustawienia w zakładkach (nic nie trafi do modułu przed „ZAPIS konfiguracji”):</translation>
    </message>
    <message>
        <source>No backup yet: one is taken before every write.</source>
        <translation>Nie ma jeszcze kopii zapasowej: jest robiona przed każdym zapisem.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Restore backup %1</source>
        <translation>Przywróć kopię %1</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Backups by module (MAC) and time, newest first:</source>
        <translation>Kopie zapasowe według modułu (MAC) i czasu, najnowsze najpierw:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Profile not saved: %1</source>
        <translation>Profil nie został zapisany: %1</translation>
    </message>
    <message>
        <source>Profile saved: %1</source>
        <translation>Zapisano profil: %1</translation>
    </message>
    <message>
        <source>Profile not loaded: %1</source>
        <translation>Profil nie został wczytany: %1</translation>
    </message>
    <message>
        <source>Profile loaded: %1</source>
        <translation>Wczytano profil: %1</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation>Przywrócono kopię: %1</translation>
    </message>
    <message>
        <source>Backup not restored: %1</source>
        <translation>Kopia nie została przywrócona: %1</translation>
    </message>
    <message>
        <source>no group was chosen</source>
        <translation>nie wybrano żadnej grupy</translation>
    </message>
    <message>
        <source>%1 (%2 only)</source>
        <translation>%1 (tylko %2)</translation>
    </message>
    <message>
        <source>the configuration has not been read yet</source>
        <translation>konfiguracja nie została jeszcze odczytana</translation>
    </message>
</context>
<context>
    <name>zel::ProgressPresenter</name>
    <message>
        <source>Write ended: %1 of %2 lines failed</source>
        <translation>Zapis zakończony: nieudane wiersze: %1 z %2</translation>
    </message>
    <message>
        <source>Read ended: %1 of %2 commands failed</source>
        <translation>Odczyt zakończony: nieudane komendy: %1 z %2</translation>
    </message>
</context>
<context>
    <name>zel::QuickCommand</name>
    <message>
        <source>WIFI mode</source>
        <translation>Tryb WIFI</translation>
    </message>
    <message>
        <source>Set/Query module data transfer mode.</source>
        <translation>Ustaw/sprawdź tryb przesyłania danych modułu.</translation>
    </message>
    <message>
        <source>Check if NTP time function is enabled</source>
        <translation>Sprawdź, czy funkcja czasu NTP jest włączona</translation>
    </message>
    <message>
        <source>Module ID</source>
        <translation>ID modułu</translation>
    </message>
    <message>
        <source>Ping %1</source>
        <translation>Ping %1</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Siła sygnału</translation>
    </message>
    <message>
        <source>UART parameters</source>
        <translation>Parametry UART</translation>
    </message>
    <message>
        <source>SCAN WiFi</source>
        <translation>SKANUJ WiFi</translation>
    </message>
    <message>
        <source>Scan WIFI</source>
        <translation>Skanuj WIFI</translation>
    </message>
    <message>
        <source>STA IP settings</source>
        <translation>ustawienia IP STA</translation>
    </message>
    <message>
        <source>STA IP config</source>
        <translation>Konfiguracja IP STA</translation>
    </message>
    <message>
        <source>STA encryption</source>
        <translation>Szyfrowanie STA</translation>
    </message>
    <message>
        <source>STA SSID</source>
        <translation>SSID STA</translation>
    </message>
    <message>
        <source>STA DNS </source>
        <translation>DNS STA </translation>
    </message>
    <message>
        <source>AP params</source>
        <translation>Parametry AP</translation>
    </message>
    <message>
        <source>AP IP config</source>
        <translation>Konfiguracja IP AP</translation>
    </message>
    <message>
        <source>AP DHCP settings</source>
        <translation>Ustawienia DHCP AP</translation>
    </message>
    <message>
        <source>AP encryption</source>
        <translation>Szyfrowanie AP</translation>
    </message>
</context>
<context>
    <name>zel::ReplyWatch</name>
    <message>
        <source>%1: no answer from the module in %2 s</source>
        <translation>%1: brak odpowiedzi modułu w ciągu %2 s</translation>
    </message>
    <message>
        <source>%1: a late answer, %2 s after it was sent</source>
        <translation>%1: spóźniona odpowiedź, %2 s po wysłaniu</translation>
    </message>
    <message>
        <source>%1: refused by the module (%2)</source>
        <translation>%1: odrzucone przez moduł (%2)</translation>
    </message>
</context>
<context>
    <name>zel::Rs232Link</name>
    <message>
        <source>RS232 connection error: %1</source>
        <translation>Błąd połączenia RS232: %1</translation>
    </message>
</context>
<context>
    <name>zel::Rs232Panel</name>
    <message>
        <source>port open</source>
        <translation>port otwarty</translation>
    </message>
    <message>
        <source>AT command mode</source>
        <translation>tryb komend AT</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>zel::ScanListView</name>
    <message>
        <source>chn</source>
        <translation>kan</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>sygnał</translation>
    </message>
</context>
<context>
    <name>zel::SequenceRun</name>
    <message>
        <source> after repeated time-outs</source>
        <translation> po powtarzających się przekroczeniach czasu</translation>
    </message>
    <message>
        <source>Write stopped%1: %2 of %3 lines went out</source>
        <translation>Zapis zatrzymany%1: wysłano %2 z %3 wierszy</translation>
    </message>
    <message>
        <source>Read stopped%1: %2 of %3 commands went out</source>
        <translation>Odczyt zatrzymany%1: wysłano %2 z %3 komend</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 lines in %3 s</source>
        <translation>Zapisano %1 z %2 wierszy w %3 s</translation>
    </message>
    <message>
        <source>Read %1 of %2 commands in %3 s</source>
        <translation>Odczytano %1 z %2 komend w %3 s</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, nieudanych: %1</translation>
    </message>
    <message>
        <source>Reading module configuration</source>
        <translation>Odczyt konfiguracji modułu</translation>
    </message>
    <message>
        <source>Reading stopped!</source>
        <translation>Odczyt zatrzymany!</translation>
    </message>
    <message>
        <source>by the user</source>
        <translation>przez użytkownika</translation>
    </message>
</context>
<context>
    <name>zel::SerialDevices</name>
    <message>
        <source>a program</source>
        <translation>program</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
</context>
<context>
    <name>zel::SerialFollow</name>
    <message>
        <source>Restarting the module (AT+Z) ...</source>
        <translation>Restart modułu (AT+Z) ...</translation>
    </message>
    <message>
        <source>Waiting for the module to restart ...</source>
        <translation>Oczekiwanie na restart modułu ...</translation>
    </message>
    <message>
        <source>Reopening the port at %1 ...</source>
        <translation>Ponowne otwieranie portu z %1 ...</translation>
    </message>
    <message>
        <source>The module is in AT command mode again, at %1.</source>
        <translation>Moduł jest znów w trybie komend AT, przy %1.</translation>
    </message>
    <message>
        <source>The module did not answer at %1. The port stays open with these settings; check the module, or set its old settings and press START.</source>
        <translation>Moduł nie odpowiedział przy %1. Port pozostaje otwarty z tymi ustawieniami; sprawdź moduł lub ustaw jego stare ustawienia i naciśnij START.</translation>
    </message>
</context>
<context>
    <name>zel::SerialLinkAdvisor</name>
    <message>
        <source>Looking for the module&apos;s baud rate on %1: trying %2 baud (%3 of %4)...</source>
        <translation>Szukanie prędkości modułu na %1: próba %2 bodów (%3 z %4)...</translation>
    </message>
    <message>
        <source>The module answers at %1 baud on %2.</source>
        <translation>Moduł odpowiada przy %1 bodów na %2.</translation>
    </message>
    <message>
        <source>The baud rate box is set to %1.</source>
        <translation>Pole prędkości ustawiono na %1.</translation>
    </message>
    <message>
        <source>No module answered on %1 at any of the %2 baud rates.</source>
        <translation>Żaden moduł nie odpowiedział na %1 przy żadnej z %2 prędkości.</translation>
    </message>
    <message>
        <source>Check its power and wiring (its TX to the adapter&apos;s RX, RX to TX, a common ground), and that nothing else drives its serial line.</source>
        <translation>Sprawdź zasilanie i połączenia (jego TX do RX adaptera, RX do TX, wspólna masa) oraz czy nic innego nie steruje jego linią szeregową.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 zniknął (odłączony?).</translation>
    </message>
    <message>
        <source>When it is back the link opens again by itself.</source>
        <translation>Gdy wróci, połączenie otworzy się samo.</translation>
    </message>
    <message>
        <source>When it is back, it is offered for reconnecting.</source>
        <translation>Gdy wróci, zostanie zaproponowane ponowne połączenie.</translation>
    </message>
    <message>
        <source>Watching for %1</source>
        <translation>Oczekiwanie na %1</translation>
    </message>
    <message>
        <source>No module answered at %1 baud on %2.</source>
        <translation>Żaden moduł nie odpowiedział przy %1 bodów na %2.</translation>
    </message>
    <message>
        <source>Is it powered and wired? It may be set to another baud rate.</source>
        <translation>Czy jest zasilany i podłączony? Może mieć ustawioną inną prędkość.</translation>
    </message>
    <message>
        <source>%1 is back: reconnecting...</source>
        <translation>%1 wrócił: ponowne łączenie...</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 wrócił.</translation>
    </message>
    <message>
        <source>Reconnect to open it again at %1 baud and enter AT mode.</source>
        <translation>Połącz ponownie, aby otworzyć go znów przy %1 bodów i włączyć tryb AT.</translation>
    </message>
</context>
<context>
    <name>zel::SerialRestarts</name>
    <message>
        <source>Not in AT mode: the module was restarted over UDP</source>
        <translation>Poza trybem AT: moduł uruchomiono ponownie przez UDP</translation>
    </message>
    <message>
        <source>AT mode ended: %1 over UDP to %2.</source>
        <translation>Koniec trybu AT: %1 przez UDP do %2.</translation>
    </message>
    <message>
        <source>Press &quot;Set AT mode&quot; once the module is back.</source>
        <translation>Gdy moduł wróci, naciśnij „Tryb AT”.</translation>
    </message>
</context>
<context>
    <name>zel::SerialTerminalFeed</name>
    <message>
        <source>%1 open, %2 baud</source>
        <translation>%1 otwarty, %2 bodów</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 zamknięty</translation>
    </message>
    <message>
        <source>%1 closed: %2</source>
        <translation>%1 zamknięty: %2</translation>
    </message>
    <message>
        <source>Not in AT mode: sent as data. &quot;Set AT mode&quot; first.</source>
        <translation>Poza trybem AT: wysłano jako dane. Najpierw „Tryb AT”.</translation>
    </message>
</context>
<context>
    <name>zel::ServiceGate</name>
    <message>
        <source>Service mode</source>
        <translation>Tryb serwisowy</translation>
    </message>
    <message>
        <source>ZEL-WIFI Service mode</source>
        <translation>ZEL-WIFI Tryb serwisowy</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>Hasło serwisowe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The service mode is not set up on this computer.

Whoever installs the program sets its password on the command line:

    zelwifi-config --set-service-password</source>
        <translation>Tryb serwisowy nie jest skonfigurowany na tym komputerze.

Osoba instalująca program ustawia jego hasło w wierszu poleceń:

    zelwifi-config --set-service-password</translation>
    </message>
</context>
<context>
    <name>zel::TForm1</name>
    <message>
        <source>ZEL-WIFI Config %1</source>
        <translation>ZEL-WIFI Config %1</translation>
    </message>
    <message>
        <source>running</source>
        <translation>działa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>COM1 or /dev/ttyUSB0</source>
        <translation>COM1 lub /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>UDP Server</source>
        <translation>Serwer UDP</translation>
    </message>
    <message>
        <source>Start or stop the UDP server</source>
        <translation>Uruchom lub zatrzymaj serwer UDP</translation>
    </message>
</context>
<context>
    <name>zel::TerminalBar</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Show when each line was sent or received (to the millisecond)</source>
        <translation>Pokaż, kiedy każdy wiersz wysłano lub odebrano (co do milisekundy)</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Show the bytes of each line in hex (a sent line with its CR)</source>
        <translation>Pokaż bajty każdego wiersza szesnastkowo (wysłany wiersz z jego CR)</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Zapisz log...</translation>
    </message>
    <message>
        <source>Save the lines shown, with date and time, to a text file</source>
        <translation>Zapisz widoczne wiersze z datą i czasem do pliku tekstowego</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Plik logu</translation>
    </message>
    <message>
        <source>Also write every line to a log file of the day</source>
        <translation>Zapisuj też każdy wiersz do dziennego pliku logu</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Copy the whole log as shown</source>
        <translation>Kopiuj cały log tak, jak jest pokazany</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter)</source>
        <translation>Poprzednie trafienie (Shift+Enter)</translation>
    </message>
    <message>
        <source>Next match (Enter)</source>
        <translation>Następne trafienie (Enter)</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Szukaj (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in the log</source>
        <translation>Szukaj w logu</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>brak trafień</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>znaleziono: %1</translation>
    </message>
</context>
<context>
    <name>zel::TerminalBinding</name>
    <message>
        <source>Also write every line, passwords left out, to a log file of the day:
%1</source>
        <translation>Zapisuj też każdy wiersz, bez haseł, do dziennego pliku logu:
%1</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Zapisz log</translation>
    </message>
    <message>
        <source>Log ( *.log *.txt )</source>
        <translation>Log ( *.log *.txt )</translation>
    </message>
    <message>
        <source>The log was not saved to %1: %2</source>
        <translation>Log nie został zapisany do %1: %2</translation>
    </message>
</context>
<context>
    <name>zel::TerminalLogFile</name>
    <message>
        <source>The log file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku logu %1: %2</translation>
    </message>
</context>
<context>
    <name>zel::TerminalView</name>
    <message>
        <source>waiting ...</source>
        <translation>oczekiwanie ...</translation>
    </message>
</context>
<context>
    <name>zel::TfrmAds</name>
    <message>
        <source>Ads by Google (ZEL WIFI config)</source>
        <translation>Reklamy Google (ZEL WIFI config)</translation>
    </message>
</context>
<context>
    <name>zel::TfrmHtml2c</name>
    <message>
        <source>resize</source>
        <translation>zmień rozmiar</translation>
    </message>
    <message>
        <source>Load HTML file</source>
        <translation>Wczytaj plik HTML</translation>
    </message>
    <message>
        <source>Source file (*.htm *.html)</source>
        <translation>Plik źródłowy (*.htm *.html)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>zapisz jako</translation>
    </message>
    <message>
        <source>Source file (*.c)</source>
        <translation>Plik źródłowy (*.c)</translation>
    </message>
    <message>
        <source>The C file %1 would overwrite its own header. Give the C file the extension .c.</source>
        <translation>Plik C %1 nadpisałby własny nagłówek. Nadaj plikowi C rozszerzenie .c.</translation>
    </message>
    <message>
        <source>There is no C source to save: convert a page first.</source>
        <translation>Nie ma kodu C do zapisania: najpierw przekonwertuj stronę.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>zel::TfrmProgressBar</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop the sequence: what was read stays in the tabs</source>
        <translation>Zatrzymaj sekwencję: to, co odczytano, zostaje w zakładkach</translation>
    </message>
    <message numerus="yes">
        <source>%n error(-s)</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt to solve connection problems ... </source>
        <translation>Próba rozwiązania problemów z połączeniem ... </translation>
    </message>
    <message>
        <source>Reading stopped!</source>
        <translation>Odczyt zatrzymany!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i jeszcze %1</translation>
    </message>
</context>
<context>
    <name>zel::TfrmService</name>
    <message>
        <source>The firmware server address holds a line break or another control character.</source>
        <translation>Adres serwera firmware zawiera znak nowego wiersza lub inny znak sterujący.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>zel::ToolsPage</name>
    <message>
        <source>html2c</source>
        <translation>html2c</translation>
    </message>
    <message>
        <source>The html2c converter could not be loaded: %1</source>
        <translation>Nie udało się wczytać konwertera html2c: %1</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>zel::UdpConfigUploader</name>
    <message>
        <source>You have to read the configuration at least once    </source>
        <translation>Musisz co najmniej raz odczytać konfigurację    </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>You must select at least one profile AP/STA/COMMON     </source>
        <translation>Musisz wybrać co najmniej jeden profil AP/STA/COMMON     </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>---- UDP Config upload end -----</source>
        <translation>---- Koniec wysyłania konfiguracji UDP -----</translation>
    </message>
    <message>
        <source>---- UDP Config upload error -----</source>
        <translation>---- Błąd wysyłania konfiguracji UDP -----</translation>
    </message>
    <message>
        <source>REMOTE RESTART AT+Z</source>
        <translation>ZDALNY RESTART AT+Z</translation>
    </message>
    <message>
        <source>Write UDP config</source>
        <translation>Zapis konfiguracji UDP</translation>
    </message>
</context>
<context>
    <name>zel::UdpFollow</name>
    <message>
        <source>The module&apos;s MAC is not known: find it with &quot;Refresh&quot;.</source>
        <translation>Adres MAC modułu jest nieznany: znajdź go przyciskiem „Odśwież”.</translation>
    </message>
    <message>
        <source>Waiting for the module to restart ...</source>
        <translation>Oczekiwanie na restart modułu ...</translation>
    </message>
    <message>
        <source>Looking for the module %1 on the network ...</source>
        <translation>Szukanie modułu %1 w sieci ...</translation>
    </message>
    <message>
        <source>The module %1 is now at %2; the link to it is open.</source>
        <translation>Moduł %1 jest teraz pod adresem %2; połączenie z nim jest otwarte.</translation>
    </message>
    <message>
        <source>The module %1 did not answer on the network after its restart.</source>
        <translation>Moduł %1 nie odpowiedział w sieci po swoim restarcie.</translation>
    </message>
</context>
<context>
    <name>zel::UdpPage</name>
    <message>
        <source>Groups to write</source>
        <translation>Grupy do zapisu</translation>
    </message>
    <message>
        <source>Tick the groups that &quot;Write config&quot; sends</source>
        <translation>Zaznacz grupy, które wysyła „Zapis konfiguracji”</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>send to: %1</source>
        <translation>wyślij do: %1</translation>
    </message>
</context>
<context>
    <name>zel::UdpPanel</name>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Bad UDP port (Net Port) </source>
        <translation>Błędny port UDP (Net Port) </translation>
    </message>
    <message>
        <source> Error   </source>
        <translation> Błąd   </translation>
    </message>
</context>
<context>
    <name>zel::UdpTerminalFeed</name>
    <message>
        <source>keep-alive</source>
        <translation>podtrzymanie</translation>
    </message>
    <message>
        <source>UDP server listening on %1 port %2</source>
        <translation>Serwer UDP nasłuchuje na %1 port %2</translation>
    </message>
    <message>
        <source>UDP server stopped</source>
        <translation>Serwer UDP zatrzymany</translation>
    </message>
</context>
<context>
    <name>zel::WriteBuilders</name>
    <message>
        <source>Please set &quot;AP Work mode&quot;  </source>
        <translation>Ustaw „Tryb pracy AP”  </translation>
    </message>
    <message>
        <source>Please set &quot;AP WiFi mode&quot;  </source>
        <translation>Ustaw „Tryb WiFi AP”  </translation>
    </message>
    <message>
        <source>Please set &quot;AP Channel&quot;  </source>
        <translation>Ustaw „Kanał AP”  </translation>
    </message>
    <message>
        <source>Please set right &quot;AP Authentication&quot; and/or &quot;Encryption&quot;  </source>
        <translation>Ustaw poprawnie „Autoryzację AP” i/lub „Szyfrowanie”  </translation>
    </message>
    <message>
        <source>Please set &quot;AP DHCP mode&quot;  </source>
        <translation>Ustaw „Tryb DHCP AP”  </translation>
    </message>
    <message>
        <source>Please set right &quot;STA Authentication&quot; and/or &quot;Encryption&quot;  </source>
        <translation>Ustaw poprawnie „Autoryzację STA” i/lub „Szyfrowanie”  </translation>
    </message>
    <message>
        <source>Please right network &quot;Protocol&quot; and/or &quot;Mode&quot;  </source>
        <translation>Ustaw poprawnie „Protokół” i/lub „Tryb” sieci  </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a line break or another control character, which would cut the command short. Please remove it.  </source>
        <translation>„%1” zawiera znak nowego wiersza lub inny znak sterujący, który skróciłby komendę. Usuń go.  </translation>
    </message>
</context>
<context>
    <name>zel::WriteCheck</name>
    <message>
        <source>holds a line break or another control character, which would cut the command short</source>
        <translation>zawiera znak nowego wiersza lub inny znak sterujący, który skróciłby komendę</translation>
    </message>
    <message>
        <source>empty; the module needs a DNS server address, with DHCP as well</source>
        <translation>puste; moduł wymaga adresu serwera DNS, także przy DHCP</translation>
    </message>
    <message>
        <source>the range ends before it begins (%1 to %2)</source>
        <translation>zakres kończy się przed początkiem (od %1 do %2)</translation>
    </message>
    <message>
        <source>Nothing was sent: the module would refuse this value.</source>
        <translation>Nic nie wysłano: moduł odrzuciłby tę wartość.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the module would refuse these %n values.</source>
        <translation>
            <numerusform>Nic nie wysłano: moduł odrzuciłby %n wartość.</numerusform>
            <numerusform>Nic nie wysłano: moduł odrzuciłby te %n wartości.</numerusform>
            <numerusform>Nic nie wysłano: moduł odrzuciłby tych %n wartości.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>zel::WritePlanner</name>
    <message>
        <source>The %1 group could not be built.</source>
        <translation>Nie udało się zbudować grupy %1.</translation>
    </message>
    <message>
        <source>Write UDP config</source>
        <translation>Zapis konfiguracji UDP</translation>
    </message>
    <message>
        <source>Write %1 config</source>
        <translation>Zapis konfiguracji %1</translation>
    </message>
</context>
<context>
    <name>zel::WritePresenter</name>
    <message>
        <source>(not read)</source>
        <translation>(nieodczytane)</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>odpowiedział %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>Not read from this module: %1. What these fields show did not come from the module; write them only if they are what you want.</source>
        <translation>Nieodczytane z tego modułu: %1. To, co pokazują te pola, nie pochodzi z modułu; zapisz je tylko wtedy, gdy są tym, czego chcesz.</translation>
    </message>
    <message>
        <source>Nothing changes: the module already holds every value of these %1 lines. Write them again anyway?</source>
        <translation>Nic się nie zmieni: moduł ma już każdą wartość z tych wierszy (%1). Zapisać je mimo to ponownie?</translation>
    </message>
    <message>
        <source>%1 of the %2 lines change the module. Write all lines of the group, or only those that change:</source>
        <translation>Moduł zmieniają wiersze: %1 z %2. Zapisz wszystkie wiersze grupy lub tylko te, które zmieniają:</translation>
    </message>
    <message>
        <source>The configuration was last read from the module %1, but this link talks to %2: &quot;Now&quot; is the other module&apos;s.</source>
        <translation>Konfigurację ostatnio odczytano z modułu %1, ale to połączenie prowadzi do %2: „Teraz” dotyczy tamtego modułu.</translation>
    </message>
    <message>
        <source>Restart the module afterwards and reopen the port at the new settings</source>
        <translation>Potem zrestartuj moduł i otwórz port ponownie z nowymi ustawieniami</translation>
    </message>
    <message>
        <source>Restart the module afterwards and find it again by its MAC</source>
        <translation>Potem zrestartuj moduł i odnajdź go ponownie po adresie MAC</translation>
    </message>
</context>
<context>
    <name>zel::WriteRunner</name>
    <message>
        <source>Nothing to write: the module already holds these values.</source>
        <translation>Nie ma czego zapisać: moduł ma już te wartości.</translation>
    </message>
    <message>
        <source>Nothing was written: the backup of the module&apos;s configuration could not be saved (%1).</source>
        <translation>Nic nie zapisano: nie udało się zapisać kopii zapasowej konfiguracji modułu (%1).</translation>
    </message>
</context>
<context>
    <name>zel::WriteVerdict</name>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>the module answered %1</source>
        <translation>moduł odpowiedział %1</translation>
    </message>
    <message>
        <source>Written and verified: %1, %2</source>
        <translation>Zapisano i sprawdzono: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting</source>
        <translation>
            <numerusform>%n ustawienie</numerusform>
            <numerusform>%n ustawienie</numerusform>
            <numerusform>%n ustawienie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n ustawienie</numerusform>
            <numerusform>%n ustawienia</numerusform>
            <numerusform>%n ustawień</numerusform>
        </translation>
    </message>
    <message>
        <source>Not verified: the module did not answer</source>
        <translation>Niesprawdzone: moduł nie odpowiedział</translation>
    </message>
    <message numerus="yes">
        <source>%n difference</source>
        <translation>
            <numerusform>%n różnica</numerusform>
            <numerusform>%n różnica</numerusform>
            <numerusform>%n różnica</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <translation>
            <numerusform>%n różnica</numerusform>
            <numerusform>%n różnice</numerusform>
            <numerusform>%n różnic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line not taken</source>
        <translation>
            <numerusform>%n wiersz nieprzyjęty</numerusform>
            <numerusform>%n wiersz nieprzyjęty</numerusform>
            <numerusform>%n wiersz nieprzyjęty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines not taken</source>
        <translation>
            <numerusform>%n wiersz nieprzyjęty</numerusform>
            <numerusform>%n wiersze nieprzyjęte</numerusform>
            <numerusform>%n wierszy nieprzyjętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n query unanswered</source>
        <translation>
            <numerusform>%n zapytanie bez odpowiedzi</numerusform>
            <numerusform>%n zapytanie bez odpowiedzi</numerusform>
            <numerusform>%n zapytanie bez odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queries unanswered</source>
        <translation>
            <numerusform>%n zapytanie bez odpowiedzi</numerusform>
            <numerusform>%n zapytania bez odpowiedzi</numerusform>
            <numerusform>%n zapytań bez odpowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>Not verified: %1</source>
        <translation>Niesprawdzone: %1</translation>
    </message>
    <message>
        <source>%1: the module reports another value than written</source>
        <translation>%1: moduł zgłasza inną wartość niż zapisana</translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, the module reports &quot;%3&quot;</source>
        <translation>%1: zapisano „%2”, moduł zgłasza „%3”</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>bez odpowiedzi</translation>
    </message>
    <message>
        <source>refused, %1</source>
        <translation>odrzucone, %1</translation>
    </message>
    <message>
        <source>%1: not read back (%2: %3)</source>
        <translation>%1: nieodczytane ponownie (%2: %3)</translation>
    </message>
</context>
<context>
    <name>zel::comerror</name>
    <message>
        <source>Thread exception</source>
        <translation>Wyjątek wątku</translation>
    </message>
    <message>
        <source>%1. Your user may not use %2: join the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>%1. Twój użytkownik nie może używać %2: dołącz do grupy dialout (sudo usermod -aG dialout $USER), a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>%1. Another program holds %2 (often ModemManager, which probes new serial ports with AT commands): close it or make it leave the port alone, then try again.</source>
        <translation>%1. Inny program zajmuje %2 (często ModemManager, który sprawdza nowe porty szeregowe komendami AT): zamknij go lub każ mu zostawić port w spokoju, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1. %2 is not a serial port: pick the adapter&apos;s device (for example /dev/ttyUSB0 or one under /dev/serial/by-id).</source>
        <translation>%1. %2 nie jest portem szeregowym: wybierz urządzenie adaptera (na przykład /dev/ttyUSB0 lub jedno z /dev/serial/by-id).</translation>
    </message>
    <message>
        <source>The device is gone (unplugged or closed): %1</source>
        <translation>Urządzenie zniknęło (odłączone lub zamknięte): %1</translation>
    </message>
</context>
<context>
    <name>zel::html2c::Conversion</name>
    <message>
        <source>The page has %1 data bytes, more than the %2 that one array in AVR program memory can hold with its terminator. Shorten the page (&quot;Remove spaces&quot; helps) or split it into several pages.</source>
        <translation>Strona ma %1 bajtów danych, więcej niż %2, które mieści jedna tablica w pamięci programu AVR razem z terminatorem. Skróć stronę (pomaga „Usuń spacje”) lub podziel ją na kilka stron.</translation>
    </message>
    <message>
        <source>The page has %1 parameter markers #@...@#. SendParamWeb numbers them with one byte (uint8_t), so a page can hold at most %2 (0 to %3).</source>
        <translation>Strona ma %1 znaczników parametrów #@...@#. SendParamWeb numeruje je jednym bajtem (uint8_t), więc strona może mieć ich co najwyżej %2 (od 0 do %3).</translation>
    </message>
    <message>
        <source>The page holds the byte 0x00 (data byte %1), which would end the page early on the chip. Remove it from the page.</source>
        <translation>Strona zawiera bajt 0x00 (bajt danych %1), który zakończyłby stronę przedwcześnie w układzie. Usuń go ze strony.</translation>
    </message>
    <message>
        <source>The page holds the byte 0x01 (data byte %1) outside any #@...@# marker; on the chip it would call the callback. Remove it from the page.</source>
        <translation>Strona zawiera bajt 0x01 (bajt danych %1) poza znacznikiem #@...@#; w układzie wywołałby on funkcję zwrotną. Usuń go ze strony.</translation>
    </message>
</context>
<context>
    <name>zel::loadModule</name>
    <message>
        <source>%1 was not found in %2</source>
        <translation>Nie znaleziono %1 w %2</translation>
    </message>
    <message>
        <source>%1 is not the expected module</source>
        <translation>%1 nie jest oczekiwanym modułem</translation>
    </message>
</context>
</TS>
