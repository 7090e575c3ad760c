<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>The saved rate history %1 is damaged and is not used (%2).</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών %1 είναι κατεστραμμένο και δεν χρησιμοποιείται (%2).</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Το ιστορικό ισοτιμιών δεν μπορεί να αποθηκευτεί: ο φάκελος %1 δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Το ιστορικό ισοτιμιών δεν μπορεί να αποθηκευτεί στο %1: %2</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>Το «%1» δεν είναι διεύθυνση ιστού.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>Η διεύθυνση %1 δεν είναι ασφαλής. Επιτρέπονται μόνο διευθύνσεις https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>Το «%1» δεν είναι όνομα αρχείου.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file holds no rates</source>
        <translation>το αρχείο δεν περιέχει ισοτιμίες</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>η ημέρα %1 εμφανίζεται δύο φορές</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>το αρχείο δεν είναι αρχείο ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>η επικεφαλίδα «%1» δεν είναι κωδικός νομίσματος</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>το νόμισμα %1 έχει δύο στήλες</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>γραμμή %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 πεδία ενώ η επικεφαλίδα έχει %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>το «%1» δεν είναι ημερομηνία</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>το αρχείο δηλώνει τύπο εγγράφου, κάτι που τα αρχεία ισοτιμιών δεν κάνουν ποτέ</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>γραμμή %1: μια ημέρα μέσα σε μια ημέρα</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>γραμμή %1: το «%2» δεν είναι ημερομηνία</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>γραμμή %1: μια ισοτιμία έξω από κάθε ημέρα</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>το αρχείο δεν είναι σωστά μορφωμένο XML (γραμμή %1, στήλη %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>το αρχείο zip δεν μπορεί να ανοιχτεί (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>το αρχείο zip είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>το αρχείο zip περιέχει το «%1», μια διαδρομή έξω από τον φάκελό του</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>το αρχείο zip περιέχει περισσότερα από ένα αρχεία CSV (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>το %1 στο αρχείο zip δεν μπορεί να αποσυμπιεστεί</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>το %1 στο αρχείο zip αποσυμπιέζεται σε περισσότερα από %2 MB, πολύ περισσότερα από κάθε αρχείο ισοτιμιών</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>το αρχείο zip δεν περιέχει αρχείο CSV</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>το αρχείο είναι μεγαλύτερο από %1 MB, πολύ μεγαλύτερο από κάθε αρχείο ισοτιμιών</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>η ημέρα %1 δεν υπάρχει</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>«%1» δεν είναι κωδικός νομίσματος (στις %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>η ισοτιμία του %1 στις %2 είναι «%3», που δεν είναι θετικός δεκαδικός αριθμός</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>το %1 έχει δύο ισοτιμίες στις %2</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Το πρόγραμμα ανάγνωσης αρχείων ισοτιμιών δεν μπόρεσε να φορτωθεί από το %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>Το %1 δεν είναι το πρόγραμμα ανάγνωσης αρχείων ισοτιμιών που χρειάζεται αυτή η έκδοση του Coinwise.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>στη θέση του αρχείου ρυθμίσεων υπάρχει φάκελος</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>το αρχείο ρυθμίσεων δεν μπορεί να διαβαστεί</translation>
    </message>
</context>
<context>
    <name>coinwise::Cli</name>
    <message>
        <source>Coinwise on the command line.

Commands:
  convert AMOUNT CODE   the amount in the currencies of your buttons
  convert-list FILE     a CSV or tab-separated list of dates, amounts and
                        currencies, each at its day&apos;s rates
  rates                 the rates in use, or of a day (--date)
  update                fetch today&apos;s rates into the history held
  import FILE           read a rate file of the bank&apos;s into the history held

Exit status: 0 done, 1 bad input, 2 no rates held for the day.</source>
        <extracomment>The commands of coinwise-cli; their names and the words in capitals stay as they are.</extracomment>
        <translation>Το Coinwise από τη γραμμή εντολών.

Εντολές:
  convert AMOUNT CODE   το ποσό στα νομίσματα των κουμπιών σας
  convert-list FILE     λίστα CSV ή διαχωρισμένη με στηλοθέτες με ημερομηνίες,
                        ποσά και νομίσματα, κάθε γραμμή με τις ισοτιμίες της ημέρας της
  rates                 οι ισοτιμίες σε χρήση, ή αυτές μιας ημέρας (--date)
  update                φέρνει τις σημερινές ισοτιμίες στο αποθηκευμένο ιστορικό
  import FILE           διαβάζει ένα αρχείο ισοτιμιών της τράπεζας στο αποθηκευμένο ιστορικό

Κατάσταση εξόδου: 0 ολοκληρώθηκε, 1 λανθασμένα δεδομένα, 2 δεν υπάρχουν αποθηκευμένες ισοτιμίες για την ημέρα.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>Η εντολή και τα ορίσματά της.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>Η ημέρα της οποίας οι ισοτιμίες χρησιμοποιούνται: 2021-03-04, ή όπως γράφουν τις ημερομηνίες οι τοπικές σας ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Τα νομίσματα στα οποία γίνεται η μετατροπή, με κωδικό ή όνομα, χωρισμένα με κόμματα.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (προεπιλογή, με τους αριθμούς των τοπικών σας ρυθμίσεων), csv ή json (με τελεία ως υποδιαστολή).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: οι αριθμοί των στηλών ημερομηνίας, ποσού και νομίσματος, μετρώντας από το 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: οι ισοτιμίες της τράπεζας για κάθε εργάσιμη ημέρα από το 1999 (περίπου 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: θέτει σε χρήση τις πιο πρόσφατες ισοτιμίες που διαβάστηκαν, όπως κάνει το παράθυρο.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Δοκιμάστε «%1 --help».</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>Το «%1» δεν είναι μορφή: χρησιμοποιήστε table, csv ή json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Δώστε μια εντολή: convert, convert-list, rates, update ή import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Δεν υπάρχει εντολή «%1».</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Λανθασμένα ορίσματα για την εντολή %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Ισοτιμίες %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>Το «%1 update --history» κατεβάζει τις ισοτιμίες της τράπεζας για κάθε εργάσιμη ημέρα από το 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Οι δικές σας ισοτιμίες</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>Οι ισοτιμίες με τις οποίες ήρθε το Coinwise</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Ισοτιμίες %1 (Ευρωπαϊκή Κεντρική Τράπεζα)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Μονάδες ανά %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Το %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>Το --columns δέχεται τους αριθμούς των στηλών ημερομηνίας, ποσού και νομίσματος, π.χ. 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Το Coinwise δεν μπορεί να καταλάβει ποιες στήλες περιέχουν τις ημερομηνίες, τα ποσά και τα νομίσματα: δηλώστε τες με το --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Διαβάστηκαν ισοτιμίες από το %1. Το αποθηκευμένο ιστορικό καλύπτει από %2 έως %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει τις ισοτιμίες στο αρχείο ρυθμίσεών του %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Οι ισοτιμίες %1 χρησιμοποιούνται πλέον.</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Βοήθεια του Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου βοήθειας:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση των περιεχομένων της βοήθειας. Δεν υπάρχει βοήθεια για αυτό το πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Μετατροπή λίστας</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Άνοιγμα αρχείου...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>&amp;Επικόλληση γραμμών</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Γραμμές αντιγραμμένες από υπολογιστικό φύλλο, καθεμία με ημερομηνία, ποσό και νόμισμα</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Ημερομηνία:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Ποσό:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Νόμισμα:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>Η πρώτη γραμμή περιέχει επικεφα&amp;λίδες</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Μετατροπή &amp;σε:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Αποθήκευση ως &amp;CSV...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Οι γραμμές και τα σύνολα ως κείμενο διαχωρισμένο με στηλοθέτες, για υπολογιστικό φύλλο</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Λίστες ποσών (*.csv *.tsv *.txt);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Το %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Γραμμές που επικολλήθηκαν</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Ανάγνωση της λίστας...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Στήλη %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Επιλέξτε τις στήλες με τις ημερομηνίες, τα ποσά και τα νομίσματα.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Επιλέξτε τα νομίσματα στα οποία θα γίνει η μετατροπή.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Μετατροπή...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Ανοίξτε ένα αρχείο CSV ή διαχωρισμένο με στηλοθέτες, ή επικολλήστε γραμμές αντιγραμμένες από υπολογιστικό φύλλο.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών δεν καλύπτει ορισμένες ημέρες της λίστας.

Να γίνει λήψη των ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας για κάθε εργάσιμη ημέρα από το 1999 (περίπου 1 MB); Φυλάσσονται σε αυτόν τον υπολογιστή, ώστε στη συνέχεια οι λίστες να μετατρέπονται και χωρίς σύνδεση.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Αντιγραφή...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>μετατροπή</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Αποθήκευση ως CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Αρχεία CSV (*.csv);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει το %1: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>Η λίστα δεν περιέχει γραμμές.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Αυτό δεν είναι αρχείο κειμένου. Το Coinwise διαβάζει λίστες αποθηκευμένες ως CSV ή ως κείμενο διαχωρισμένο με στηλοθέτες.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Το αρχείο είναι μεγαλύτερο από %1 MB, περισσότερο από όσο διαβάζει το Coinwise με μία φορά. Χωρίστε το σε μικρότερα αρχεία.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>Η λίστα έχει περισσότερες από %1 γραμμές, περισσότερες από όσες διαβάζει το Coinwise με μία φορά. Χωρίστε τη σε μικρότερες λίστες.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Τα εισαγωγικά που ανοίγουν στη γραμμή %1 δεν κλείνουν ποτέ, οπότε οι γραμμές μετά από αυτά δεν μπορούν να διακριθούν.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Ακυρώθηκε.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Χωρίς ημερομηνία.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>Το %1 δεν είναι ημερομηνία που διαβάζει το Coinwise, όπως 2021-03-04 ή %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Η ημέρα %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>Το %1 μπορεί να είναι %2 ή %3: γράψτε την ημερομηνία ως %4 ή %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Το %1 μπορεί να διαβαστεί ως δύο διαφορετικές ημέρες.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Χωρίς ποσό.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>Το %1 δεν είναι ποσό γραμμένο σύμφωνα με τις τοπικές σας ρυθμίσεις, π.χ. %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Χωρίς νόμισμα.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Το %1 δεν είναι ούτε κωδικός νομίσματος ούτε όνομα νομίσματος.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Η Ευρωπαϊκή Κεντρική Τράπεζα δεν έχει δημοσιεύσει ποτέ ισοτιμία για το %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Δεν υπάρχουν ισοτιμίες πριν από %1, την πρώτη ημέρα της Ευρωπαϊκής Κεντρικής Τράπεζας.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών δεν καλύπτει αυτή την ημέρα.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>Η Ευρωπαϊκή Κεντρική Τράπεζα δεν δημοσίευσε ισοτιμία για το %1 στις %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Το αποτέλεσμα είναι υπερβολικά μεγάλος αριθμός.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Σαββατοκύριακο: οι ισοτιμίες της τελευταίας εργάσιμης ημέρας πριν από αυτό.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Αργία χωρίς ισοτιμίες: οι ισοτιμίες της τελευταίας εργάσιμης ημέρας πριν από αυτήν.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Δεν υπάρχουν αποθηκευμένες ισοτιμίες για αυτή την ημέρα: οι ισοτιμίες της τελευταίας αποθηκευμένης ημέρας πριν από αυτήν.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Μετά την πιο πρόσφατη αποθηκευμένη ημέρα: οι ισοτιμίες εκείνης της ημέρας.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Ισοτιμίες της</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Ισοτιμία %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Καμία ισοτιμία για το %1 εκείνη την ημέρα.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Γραμμές που μετατράπηκαν: %1 από %2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Ισοτιμίες περασμένης ημέρας</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Δεν υπάρχουν αποθηκευμένες ισοτιμίες για %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Οι ισοτιμίες αναφοράς για %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Για %1 δεν δημοσιεύτηκαν ισοτιμίες· ισχύουν εκείνες για %2, την τελευταία ημέρα πριν από αυτήν.</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Δωρεάν έκδοση %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Δημιουργοί Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download to an address that is refused. %1</source>
        <translation>Ο διακομιστής ανακατεύθυνε τη λήψη σε διεύθυνση που απορρίπτεται. %1</translation>
    </message>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Ο διακομιστής ανακατεύθυνε τη λήψη πάρα πολλές φορές.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Το αρχείο είναι μεγαλύτερο από %1, το μέγιστο για ένα αρχείο ισοτιμιών.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>Ο διακομιστής %1 έκλεισε τη σύνδεση πριν ολοκληρωθεί η λήψη.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Ο διακομιστής %1 δεν βρέθηκε. Ελέγξτε τη σύνδεση στο Διαδίκτυο.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Ο διακομιστής %1 απέρριψε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Ο διακομιστής %1 σταμάτησε να απαντά.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>Η λήψη από το %1 απέτυχε: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Ο διακομιστής απάντησε με κατάσταση HTTP %1.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateSources</name>
    <message>
        <source>Coinwise could not fetch the rates from the European Central Bank.
%1</source>
        <translation>Το Coinwise δεν μπόρεσε να λάβει τις ισοτιμίες από την Ευρωπαϊκή Κεντρική Τράπεζα.
%1</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates from the European Central Bank...</source>
        <translation>Λήψη των σημερινών ισοτιμιών από την Ευρωπαϊκή Κεντρική Τράπεζα...</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Εισαγωγή ισοτιμιών</translation>
    </message>
    <message>
        <source>Rate files of the European Central Bank (*.xml *.zip *.csv);;All files (*)</source>
        <translation>Αρχεία ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας (*.xml *.zip *.csv);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that past days work offline afterwards.</source>
        <translation>Το Coinwise δεν έχει ακόμη ιστορικό ισοτιμιών.

Να γίνει λήψη των ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας για κάθε εργάσιμη ημέρα από το 1999 (περίπου 1 MB); Φυλάσσονται σε αυτόν τον υπολογιστή, ώστε στη συνέχεια οι περασμένες ημέρες να λειτουργούν και χωρίς σύνδεση.</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Λήψη του ιστορικού ισοτιμιών...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Ανάγνωση των ισοτιμιών...</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <translation>Το Coinwise δεν μπόρεσε να διαβάσει τις ισοτιμίες από το %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <translation>Το Coinwise δεν μπόρεσε να φυλάξει το ιστορικό ισοτιμιών στο %1.
%2</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Για %1 δεν δημοσιεύτηκαν ισοτιμίες· αυτές είναι οι ισοτιμίες για %2, την τελευταία ημέρα πριν από αυτήν.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Εφαρμογή ισοτιμιών</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Καμία ισοτιμία δεν αλλάζει.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Αλλάζουν αυτές οι ισοτιμίες:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Πίνακας ισοτιμιών</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Παλιά ισοτιμία</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Νέα ισοτιμία</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>ανά ευρώ</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Η τράπεζα δεν δημοσίευσε ισοτιμία δολαρίου ΗΠΑ εκείνη την ημέρα: ο πίνακας του δολαρίου μένει ως έχει.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: you gave its button a name of your own, so it may stand for another currency.</source>
        <translation>Το %1 κρατά τις ισοτιμίες του: δώσατε στο κουμπί του δικό σας όνομα, άρα μπορεί να αντιστοιχεί σε άλλο νόμισμα.</translation>
    </message>
    <message>
        <source>%1 keeps its rates: the bank published none for it that day.</source>
        <translation>Το %1 κρατά τις ισοτιμίες του: η τράπεζα δεν δημοσίευσε καμία γι&apos; αυτό εκείνη την ημέρα.</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>el</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Με φροντίδα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Συμβουλή: κρατήστε πατημένο το F9 σε ποσό ή αποτέλεσμα για μεγέθυνση</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – δωρεάν έκδοση</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Λειτουργία &amp;επεξεργασίας</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Κανονική λειτουργία</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Μόνο &amp;ακέραιοι</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 δεκαδικό</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 δεκαδικά</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Μετάβαση σε βάση δολαρίου &amp;ΗΠΑ</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Βοήθεια του Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>&amp;Πληροφορίες για το Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>Το νόμισμα της τελευταίας μετατροπής</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Κάντε μια μετατροπή και μετά, με τον δρομέα σε ένα πλαίσιο κειμένου, κρατήστε πατημένο το {F9}</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Μεγάλη προβολή</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Λυπούμαστε, δεν είναι δυνατή η έξοδος σε λειτουργία επεξεργασίας</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Ένα δολάριο ΗΠΑ = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Ένα ΕΥΡΩ = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Εισαγάγετε έναν αριθμό</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Νέο νόμισμα</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Εισαγάγετε το νέο νόμισμα.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Εισαγάγετε το ποσό εδώ &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Ευρώ</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>Ποσό σε %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <translation>%1 ανά ευρώ</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <translation>%1 ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει αυτή την αλλαγή στο αρχείο ρυθμίσεών του
%1

Η αλλαγή ισχύει μέχρι να τερματιστεί το πρόγραμμα, αλλά ενδέχεται να χαθεί μετά.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Το Coinwise δεν μπορεί να διαβάσει το αρχείο ρυθμίσεών του (%1):
%2

Ξεκινά με τις αρχικές του ρυθμίσεις· οι αλλαγές ισχύουν μέχρι να τερματιστεί το πρόγραμμα, αλλά ενδέχεται να μην αποθηκευτούν.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>Ε&amp;ισαγωγή ισοτιμιών...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Α&amp;ντιγραφή αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>Ενη&amp;μέρωση ισοτιμιών</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Ενημέρωση ισοτιμιών κατά την έ&amp;ναρξη</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Ισοτιμίες &amp;περασμένης ημέρας...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Αναί&amp;ρεση ενημέρωσης ισοτιμιών</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Οι δικές σας ισοτιμίες</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (European Central Bank)</source>
        <translation>Ισοτιμίες %1, περασμένη ημέρα που επιλέξατε (Ευρωπαϊκή Κεντρική Τράπεζα)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (European Central Bank)</source>
        <translation>Ισοτιμίες %1, παλαιότερες της μίας εβδομάδας (Ευρωπαϊκή Κεντρική Τράπεζα)</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <translation>Ισοτιμίες %1 (Ευρωπαϊκή Κεντρική Τράπεζα)</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>οι ισοτιμίες με τις οποίες ήρθε το Coinwise</translation>
    </message>
    <message>
        <source>Reference rates of %1 from the European Central Bank, file %2.</source>
        <translation>Ισοτιμίες αναφοράς για %1 από την Ευρωπαϊκή Κεντρική Τράπεζα, αρχείο %2.</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Επαναφορά των ισοτιμιών που είχατε πριν από την τελευταία ενημέρωση;
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Μονάδες ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Μονάδες ανά ευρώ</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Ισοτιμίες</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Ισοτιμίες σε χρήση: %1</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Μετατροπή &amp;λίστας...</translation>
    </message>
</context>
</TS>
